// skyring-cli keys: a saved game is loaded, the typed keys move player 1's unit and run its
// orders, and the game is saved; bad key text and a missing game exit with a reason. Runs the
// built tool, which sits beside this test program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "persist/saved_game.h"
#include "support/rule_files.h"
#include "world/rule_tables.h"
#include "cli/run_tool.h"
#include "support/temp_folder.h"

using namespace skyring;
using namespace skyring::testing;

namespace {

// The small rule set on disk: unit type 1 is a builder that walks on terrain 1, where fields
// (and no cities) may be laid.
class KeysCommand : public ::testing::Test {
protected:
    // Builds the world that every test loads back: the small rule set is written and loaded first,
    // because the map, unit and save below all read world.Rules.
    void SetUp() override {
        for (const auto& [name, bytes] : SmallRuleSet()) folder.Write("Data/Game data/" + name, bytes);
        ASSERT_TRUE(LoadRuleTables(world.Rules, folder.Path().string()).Complete);
        world.RulesComplete = true;
        // A 6 by 6 map filled with terrain 1 over indices 1 to 6, so the builder can walk and lay
        // fields anywhere but may found no city.
        world.MapSizeX = world.MapSizeY = 6;
        AllocateMap(world);
        for (int x = 1; x <= 6; ++x)
            for (int y = 1; y <= 6; ++y) world.Map[x][y].Terrain = 1;
        // Two player slots for one player: the code fills index 1 and leaves slot 0 untouched.
        world.Players.resize(2);
        world.PlayerCount = 1;
        world.Players[1].Number = 1;
        world.Players[1].Name = "Hráč";
        world.Units.resize(1);
        world.Cities.resize(1);
        world.MonthCounter = 5;
        unit = CreateUnit(world, 2, 2, 0, 1, 1);
        // The saved current unit is the one the typed keys act on.
        world.CurrentUnit = unit;
        SaveGame(world, folder / "in.sav", folder / "LOG.txt");
    }
    // A fixed --seed makes each run repeat; each test appends its own --keys.
    std::string Common() { return "--root '" + folder.Path().string() + "' --in '" + (folder / "in.sav") + "' --out '" + (folder / "out.sav") + "' --seed 4"; }

    TempFolder folder;
    GameWorld world;
    int unit = 0;
};

TEST_F(KeysCommand, TypedKeysMoveAndBuildAndTheGameIsSaved) {
    ASSERT_TRUE(std::filesystem::exists(ToolPath())) << ToolPath();
    // Read before the run, from the in-memory world that was saved to in.sav.
    const int moves = world.Units[unit].Moves;
    const ToolRun run = RunTool("keys " + Common() + " --keys 'dpbX'");
    ASSERT_EQ(run.status, 0) << run.output;
    // The "b" key asks for a city on terrain 1, which the rules refuse with this message.
    EXPECT_NE(run.output.find("INFO: Nevhodny povrch pro tuto budovu"), std::string::npos) << run.output;

    GameWorld after;
    // Rules must be set before LoadGame, as in SetUp.
    after.Rules = world.Rules;
    after.RulesComplete = true;
    LoadGame(after, folder / "out.sav");
    const jednotka& u = after.Units[unit];
    EXPECT_EQ(u.X, 3);
    EXPECT_EQ(u.Y, 3);
    // Example: with 3 moves at the start, one step and one field leave 1.
    EXPECT_EQ(u.Moves, moves - 2) << "a step and a field; the refused city and \"X\" cost nothing";
    EXPECT_EQ(after.Map[3][3].Building, BuildingField);
    // One square from the unit's new square is seen (255), two squares away is still unseen (0).
    EXPECT_EQ(after.Map[4][4].Visibility, 255);
    EXPECT_EQ(after.Map[5][5].Visibility, 0);
}

TEST_F(KeysCommand, EscapesTypeSpaceAndEnter) {
    // The C++ text "\\n" reaches the tool as backslash and n, which it types as Enter; "\\s" types
    // a space.
    const ToolRun run = RunTool("keys " + Common() + " --keys 'd\\n\\s'");
    ASSERT_EQ(run.status, 0) << run.output;
    GameWorld after;
    after.Rules = world.Rules;
    after.RulesComplete = true;
    LoadGame(after, folder / "out.sav");
    EXPECT_EQ(after.Units[unit].Moves, 0) << "space ends the unit's month";
    EXPECT_EQ(after.CurrentUnit, 0);
}

TEST_F(KeysCommand, BadKeyTextAndAMissingGameExitWithAReason) {
    // In "d\q" the key d is position 1 and the pair \q is position 2; the refusal exits 2 before
    // out.sav is written.
    ToolRun run = RunTool("keys " + Common() + " --keys 'd\\q'");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--keys: pozice 2 textu kláves: neznámá dvojice \\q"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.sav"));

    // A missing input game exits 1, not 2, and names the file.
    run = RunTool("keys --root '" + folder.Path().string() + "' --in '" + (folder / "nothing.sav") + "' --out '" +
                  (folder / "out.sav") + "' --keys d");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("nothing.sav"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.sav"));

    run = RunTool("keys " + Common());
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("--keys je povinná volba"), std::string::npos) << run.output;
}

}  // namespace
