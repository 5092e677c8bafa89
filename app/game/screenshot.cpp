// One frame for a PNG. Nobody is there to answer a message box, so the engine's messages go to
// the console for this run; any error that stops the frame from showing what was asked for
// ends the run with status 1.
#include "app/game/screenshot.h"

#include <cstdio>

#include "play/headless_ui.h"
#include "session/perform_action.h"
#include "world/language.h"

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
    if (!world.RulesComplete) return Fail(Format(Tr("pravidla hry se nepodařilo načíst ({1})"), world.RulesFailure));
    if (!line.SaveFile.empty()) {
        if (!mainWindow.LoadGameFrom(line.SaveFile)) return Fail(Format(Tr("{1} se nepodařilo otevřít"), line.SaveFile));
        if (line.ViewX) {
            if (!world.OnMap(*line.ViewX, *line.ViewY))
                return Fail(Format(Tr("--view {1} {2} leží mimo mapu (její čtverce jsou 1 až {3}, 1 až {4})"), *line.ViewX,
                                   *line.ViewY, world.MapSizeX, world.MapSizeY));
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
    if (!window.LastScreenshotOk()) return Fail(Format(Tr("{1} se nepodařilo zapsat"), line.Screenshot));
    return 0;
}

}  // namespace skyring::game
