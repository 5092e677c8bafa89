// The game's command line:
//   skyring [--root DIR] [--windowed | --fullscreen] [--screenshot FILE.png [--view X Y]] [SAVE]
// plus --help and --version. One table of options (command_line.cpp) gives the parser, the
// usage line and the help text. Its messages are in the player's language: choose it before
// parsing (UseLanguage).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace skyring::game {

struct CommandLine {
    std::string Root;                 // --root DIR: portable on that folder
    std::optional<bool> FullScreen;   // --fullscreen / --windowed, for this run only
    std::string Screenshot;           // --screenshot FILE.png: draw one frame, write it, exit
    std::optional<int> ViewX, ViewY;  // --view X Y: the square the screenshot centres on
    std::string SaveFile;             // SAVE: the saved game to open
    bool Help = false;
    bool Version = false;
};

// Throws CommandLineError (one line, without the program's name) for an unknown option, a
// missing or bad value, or options that do not go together.
CommandLine ParseCommandLine(int argc, const char* const* argv);

struct CommandLineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Usage();     // "použití: skyring ..." on one line
std::string HelpText();  // the usage, every option, and where the player's files live

}  // namespace skyring::game
