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

std::string NewGameBytes(uint64_t seed, int64_t computers, int columns = 48, int rows = 40) {
    GameWorld world;
    testing::UseSmallRules(world);
    world.Rng.Seed(seed);
    NewGameSettings s = PrepareNewGame(world);
    std::string error;
    EXPECT_TRUE(ChangeComputerCount(world, s, computers, &error)) << error;
    s.MapSizeXField = columns;
    s.MapSizeYField = rows;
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

TEST(NewGameSave, AFileOfManyReadAndWritePiecesComesBackByteForByte) {
    // Several megabytes: the reader refills its piece and the writer hands on its buffer many
    // times, and values straddle every boundary between them.
    testing::TempFolder folder;
    const std::string bytes = NewGameBytes(5, 12, 400, 380);
    ASSERT_GT(bytes.size(), size_t(3) << 20);
    const std::string path = folder.Write("big.sav", bytes);
    GameWorld world;
    testing::UseSmallRules(world);
    LoadGame(world, path);
    EXPECT_EQ(int64_t(world.MapSizeX) * world.MapSizeY, 400 * 380);
    SaveGame(world, folder / "again.sav");
    EXPECT_TRUE(folder.Read("again.sav") == bytes) << "the streamed save differs from the file it loaded";
}

}  // namespace
}  // namespace skyring
