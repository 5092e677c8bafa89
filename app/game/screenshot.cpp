// One frame for a PNG. Nobody is there to answer a message box, so the engine's messages go to
// the console for this run; any error that stops the frame from showing what was asked for
// ends the run with status 1.
#include "app/game/screenshot.h"

#include <cstdio>

#include "play/headless_ui.h"
#include "session/perform_action.h"

namespace skyring::game {

namespace {

// ImGui lays out its windows in the first frames; the picture is taken after them.
constexpr int SettlingFrames = 2;

int Fail(const std::string& why) {
    std::fprintf(stderr, "skyring: --screenshot: %s\n", why.c_str());
    return 1;
}

}  // namespace

int TakeScreenshot(screen::MainWindow& mainWindow, const screen::GameStartOptions& options, const CommandLine& line) {
    GameWorld& world = mainWindow.World();
    HeadlessUserInterface console;
    console.Echo = stderr;
    UserInterface* before = world.Ui;
    world.Ui = &console;
    struct Restore {
        GameWorld& world;
        UserInterface* ui;
        ~Restore() { world.Ui = ui; }
    } restore{world, before};

    mainWindow.Create(options);
    if (!world.RulesComplete) return Fail("the rule set could not be read (" + world.RulesFailure + ")");
    if (!line.SaveFile.empty()) {
        if (!mainWindow.LoadGameFrom(line.SaveFile)) return Fail(line.SaveFile + " could not be opened");
        if (line.ViewX) {
            if (!world.OnMap(*line.ViewX, *line.ViewY))
                return Fail("--view " + std::to_string(*line.ViewX) + " " + std::to_string(*line.ViewY) +
                            " is off the map (its squares are 1 to " + std::to_string(world.MapSizeX) + ", 1 to " +
                            std::to_string(world.MapSizeY) + ")");
            PerformAction(world, action::CentreView{*line.ViewX, *line.ViewY});
        } else if (world.CurrentUnit >= 1 && world.CurrentUnit < int(world.Units.size())) {
            const jednotka& unit = world.Units[world.CurrentUnit];
            PerformAction(world, action::CentreView{unit.X, unit.Y});
        }
        mainWindow.RenderMapNow();
    }
    screen::Screen& window = mainWindow.GetScreen();
    for (int i = 0; i < SettlingFrames; ++i) window.RunFrame();
    window.RequestScreenshot(line.Screenshot);
    window.RunFrame();
    if (!window.LastScreenshotOk()) return Fail(line.Screenshot + " could not be written");
    return 0;
}

}  // namespace skyring::game
