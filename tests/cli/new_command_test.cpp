// skyring-cli new: a new game on the game's rule set is written and loads back; a rule set whose
// military groups file is empty starts no game (every player's race would name no group, and
// the loader would refuse the file). Runs the built tool, which sits beside this test program.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/run_tool.h"
#include "persist/saved_game.h"
#include "world/rule_tables.h"
#include "support/temp_folder.h"

using namespace skyring;
using namespace skyring::testing;

namespace {

class NewCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path() / "Data");
        std::filesystem::copy("game/Data/Game data", folder.Path() / "Data" / "Game data",
                              std::filesystem::copy_options::recursive);
    }
    ToolRun New() {
        return RunTool("new --root '" + folder.Path().string() + "' --out '" + (folder / "new.sav") +
                       "' --seed 3 --size 20 16 --computers 2");
    }
    TempFolder folder;
};

TEST_F(NewCommand, WritesAGameThatLoadsBack) {
    const ToolRun run = New();
    ASSERT_EQ(run.status, 0) << run.output;
    GameWorld world;
    ASSERT_TRUE(LoadRuleTables(world.Rules, folder.Path().string()).Complete);
    world.RulesComplete = true;
    EXPECT_NO_THROW(LoadGame(world, folder / "new.sav"));
    EXPECT_EQ(world.PlayerCount, 3);
}

TEST_F(NewCommand, AnEmptyMilitaryGroupsFileStartsNoGame) {
    folder.Write("Data/Game data/vojenskeskupiny.vlk", "");
    const ToolRun run = New();
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("vojenskeskupiny.vlk"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "new.sav"));
}

}  // namespace
