// A new game written as a saved game: the same seed gives the same bytes, and loading and
// saving it again gives the file back byte for byte (what "skyring-cli new" then
// "skyring-cli turn --turns 0" rely on).
#include <gtest/gtest.h>

#include "persist/saved_game.h"
#include "persist/small_world.h"
#include "setup/new_game.h"
#include "support/temp_folder.h"

namespace skyring {
namespace {

std::string NewGameBytes(uint64_t seed, int64_t computers) {
    GameWorld world;
    testing::UseSmallRules(world);
    world.Rng.Seed(seed);
    NewGameSettings s = PrepareNewGame(world);
    std::string error;
    EXPECT_TRUE(ChangeComputerCount(world, s, computers, &error)) << error;
    s.MapSizeXField = 48;
    s.MapSizeYField = 40;
    EXPECT_TRUE(StartNewGame(world, s, &error)) << error;
    return SavedGameBytes(world);
}

TEST(NewGameSave, TheSameSeedGivesTheSameFile) {
    EXPECT_EQ(NewGameBytes(11, 7), NewGameBytes(11, 7));
    EXPECT_NE(NewGameBytes(11, 7), NewGameBytes(12, 7));
    EXPECT_NE(NewGameBytes(11, 7), NewGameBytes(11, 6));
}

TEST(NewGameSave, LoadingAndSavingANewGameGivesItBackByteForByte) {
    testing::TempFolder folder;
    const std::string bytes = NewGameBytes(3, 20);
    const std::string path = folder.Write("new.sav", bytes);
    GameWorld world;
    testing::UseSmallRules(world);
    LoadGame(world, path);
    EXPECT_EQ(world.LiveUnitCount, 42);
    EXPECT_EQ(world.MonthCounter, 1);
    SaveGame(world, folder / "again.sav");
    EXPECT_EQ(folder.Read("again.sav"), bytes);
}

}  // namespace
}  // namespace skyring
