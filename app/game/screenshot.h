// --screenshot: one frame of the game drawn without a player, written as a PNG.
#pragma once

#include "app/game/command_line.h"
#include "screen/main_window.h"

namespace skyring::game {

// Starts the game as usual, opens the saved game of the command line (if any) with the view
// centred on --view X Y or on the current unit, draws the frame and writes it. Returns the
// exit status: 0 when the file was written, 1 (with the reason on stderr) when not.
int TakeScreenshot(screen::MainWindow& mainWindow, const screen::GameStartOptions& options, const CommandLine& line);

}  // namespace skyring::game
