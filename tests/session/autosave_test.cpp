// Autosave: the newest three are kept (the fourth end of turn removes the oldest), names show
// the game's month and year and sort by time, the saves load back, and a save that cannot be
// written is said once in the message log without stopping anything.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "persist/saved_game.h"
#include "session/autosave.h"
#include "session_fixture.h"

namespace skyring {
namespace {

namespace fs = std::filesystem;

class AutosaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("skyring-autosave-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        testing::BuildSmallGame(world_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path folder_;
    GameWorld world_;
};

TEST_F(AutosaveTest, KeepsTheNewestThreeAndTheFourthRemovesTheOldest) {
    std::vector<std::string> written;
    for (int turn = 0; turn < 4; ++turn) {
        world_.MonthCounter = 12 * 3 + 5 + turn;  // month 5 of year 3 onwards
        written.push_back(Autosave(world_, folder_.string()));
        ASSERT_FALSE(written.back().empty());
    }
    const std::vector<std::string> listed = ListAutosaves(folder_.string());
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed, (std::vector<std::string>{written[3], written[2], written[1]}));
    EXPECT_FALSE(fs::exists(written[0]));
    EXPECT_NE(fs::path(written[0]).filename().string().find("rok 3 mesic 5"), std::string::npos);
    EXPECT_NE(fs::path(written[3]).filename().string().find("rok 3 mesic 8"), std::string::npos);
    EXPECT_EQ(fs::path(written[3]).parent_path().filename(), "Autosave");

    // Each one is an ordinary saved game of the month it was written in.
    GameWorld loaded;
    testing::BuildSmallRules(loaded);
    LoadGame(loaded, listed.front());
    EXPECT_EQ(loaded.MonthCounter, 12 * 3 + 8);
    EXPECT_EQ(SavedGameBytes(loaded), SavedGameBytes(world_));
}

TEST_F(AutosaveTest, LeavesOtherFilesOfTheFolderAlone) {
    fs::create_directories(folder_ / "Autosave");
    std::ofstream(folder_ / "Autosave" / "moje hra.sav") << "x";
    for (int turn = 0; turn < 5; ++turn) Autosave(world_, folder_.string());
    EXPECT_TRUE(fs::exists(folder_ / "Autosave" / "moje hra.sav"));
    EXPECT_EQ(ListAutosaves(folder_.string()).size(), 3u);
}

TEST_F(AutosaveTest, AFailedSaveIsLoggedOnceAndStopsNothing) {
    // A file where the folder should be: nothing can be written there, even as root.
    std::ofstream(folder_ / "Autosave") << "not a folder";
    const int32_t month = world_.MonthCounter;
    EXPECT_EQ(Autosave(world_, folder_.string()), "");
    EXPECT_EQ(Autosave(world_, folder_.string()), "");
    EXPECT_EQ(world_.MonthCounter, month);
    ASSERT_EQ(world_.Log.Size(), 1u);
    EXPECT_EQ(world_.Log.Entries()[0].Kind, LogKind::Error);
    EXPECT_NE(world_.Log.Entries()[0].Text.find("Autosave"), std::string::npos);

    // Once it works again, a later failure is said again.
    fs::remove(folder_ / "Autosave");
    EXPECT_NE(Autosave(world_, folder_.string()), "");
    fs::remove_all(folder_ / "Autosave");
    std::ofstream(folder_ / "Autosave") << "not a folder";
    EXPECT_EQ(Autosave(world_, folder_.string()), "");
    EXPECT_EQ(world_.Log.Size(), 2u);
}

TEST_F(AutosaveTest, ATruncatedWriteLeavesThePreviousAutosaveReadable) {
    const std::string first = Autosave(world_, folder_.string());
    ASSERT_FALSE(first.empty());
    // A save killed half way leaves only its temporary file behind; the autosave before it
    // loads as it was.
    std::ofstream(folder_ / "Autosave" / "000002 x.sav.tmp") << "12\n";
    GameWorld loaded;
    testing::BuildSmallRules(loaded);
    LoadGame(loaded, ListAutosaves(folder_.string()).front());
    EXPECT_EQ(SavedGameBytes(loaded), SavedGameBytes(world_));
}

}  // namespace
}  // namespace skyring
