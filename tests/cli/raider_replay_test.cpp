// A bug report of a game in which the raiders came replays with skyring-cli to its end.sav byte
// for byte: the tool starts the world as the game does, counting the flag pictures, so the
// raiders fly the same flag (21) in the replay as in the game that was recorded.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "cli/run_tool.h"
#include "play/headless_ui.h"
#include "session/logging_user_interface.h"
#include "session/perform_action.h"
#include "session/play_session.h"
#include "session/replay.h"
#include "setup/new_game.h"
#include "setup/start_up.h"
#include "turn/raiders.h"

namespace skyring {
namespace {

namespace fs = std::filesystem;

int RaiderPlayer(const GameWorld& world) {
    for (int p = 1; p <= world.PlayerCount; ++p)
        if (world.Players[p].Race == RaiderGroup && world.Players[p].Name == "Kharun") return p;
    return 0;
}

TEST(RaiderReplay, ARecordedGameWithARaiderEventReplaysWithTheToolToItsEnd) {
    GameWorld world;
    HeadlessUserInterface screen;
    LoggingUserInterface ui(world, screen);
    world.Ui = &ui;
    StartUpOptions start;
    start.Root = "game";
    start.Seed = 3;
    const StartUpResult started = StartUp(world, start);
    ASSERT_TRUE(started.RulesError.empty()) << started.RulesError;
    ASSERT_GE(world.Assets.FlagPictures, RaiderFlag) << "the game's pictures hold the raiders' flag";
    world.Options = Settings{};  // quiet, but with the random event
    world.Options.Switches[SwitchRandomEvents] = 1;

    NewGameSettings settings = PrepareNewGame(world);
    std::string error;
    ASSERT_TRUE(ChangeComputerCount(world, settings, 1, &error)) << error;
    settings.MapSizeXField = settings.MapSizeYField = 20;
    ASSERT_TRUE(StartNewGame(world, settings, &error)) << error;
    world.Options.Switches[SwitchHelpInGame] = 0;
    StartRecording(world);
    for (int month = 0; month < 1200 && RaiderPlayer(world) == 0; ++month) PerformAction(world, action::EndTurns{1});
    const int raiders = RaiderPlayer(world);
    ASSERT_NE(raiders, 0) << "no raiders came in a hundred years";
    EXPECT_EQ(world.Players[raiders].Flag, RaiderFlag);
    PerformAction(world, action::EndTurns{1});

    const fs::path folder = fs::temp_directory_path() / ("skyring-raiders-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    ASSERT_NO_THROW(WriteBugReport(world, (folder / "report").string()));
    const testing::ToolRun run = testing::RunTool("replay '" + (folder / "report").string() + "' --root game --out '" +
                                                  (folder / "replayed.sav").string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("přehrání došlo přesně ke hře z end.sav"), std::string::npos) << run.output;
    fs::remove_all(folder);
}

}  // namespace
}  // namespace skyring
