// Autosave: the newest three are kept (the fourth end of turn removes the oldest), names show
// the game's month and year and sort by time, the saves load back, and a save that cannot be
// written is said once in the message log without stopping anything.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ai/end_month.h"
#include "persist/saved_game.h"
#include "session/autosave.h"
#include "session/perform_action.h"
#include "session_fixture.h"
#include "support/english.h"
#include "support/file_faults.h"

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

// The log keeps the Czech sentence in any language; an English player reads it in English.
TEST_F(AutosaveTest, AFailureIsLoggedInCzechAndShownInTheLanguageOfThePlayer) {
    skyring::testing::EnglishTexts english;
    std::ofstream(folder_ / "Autosave") << "not a folder";
    EXPECT_EQ(Autosave(world_, folder_.string()), "");
    ASSERT_EQ(world_.Log.Size(), 1u);
    const LogEntry& entry = world_.Log.Entries()[0];
    const std::string where = (folder_ / "Autosave").string();
    EXPECT_EQ(entry.Text.rfind("Automatické uložení se nezdařilo: " + where + ": složku nelze vytvořit (", 0), 0u) << entry.Text;
    EXPECT_EQ(entry.Said.Czech(), entry.Text);
    const std::string shown = entry.Said.Shown();
    EXPECT_EQ(shown.rfind("The autosave failed: " + where + ": the folder could not be made: ", 0), 0u) << shown;
}

TEST_F(AutosaveTest, WhatAKilledSaveLeftIsRemovedByTheNextAutosave) {
    const std::string first = Autosave(world_, folder_.string());
    ASSERT_FALSE(first.empty());
    // Saves killed half way: one by this version (its writer's temporary file) and one by an
    // earlier version ("<autosave>.tmp"). The autosave before them loads as it was.
    const fs::path autosaves = folder_ / "Autosave";
    ASSERT_EQ(testing::RunInChild([&] {
                  auto* file = new AtomicFile((autosaves / "000002 x rok 1 mesic 1.sav").string());
                  file->Write("12\r\n");
                  ::_exit(0);
                  return 1;
              }),
              0);
    std::ofstream(autosaves / "000002 2026-01-01 10-00-00 rok 1 mesic 1.sav.tmp") << "12\n";
    GameWorld loaded;
    testing::BuildSmallRules(loaded);
    LoadGame(loaded, ListAutosaves(folder_.string()).front());
    EXPECT_EQ(SavedGameBytes(loaded), SavedGameBytes(world_));

    ASSERT_FALSE(Autosave(world_, folder_.string()).empty());
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(autosaves)) {
        EXPECT_EQ(entry.path().extension(), ".sav") << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 2u);
}

TEST_F(AutosaveTest, WrittenWhileThePlayerGoesOnWithTheBytesOfTheMomentItStarted) {
    // What the player's own save to a file writes at that moment.
    const std::string syncPath = (folder_ / "hra.sav").string();
    SaveGame(world_, syncPath);
    std::ifstream syncIn(syncPath, std::ios::binary);
    const std::string atTheEndOfTheMonth((std::istreambuf_iterator<char>(syncIn)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(atTheEndOfTheMonth == SavedGameBytes(world_));
    StartAutosave(world_, folder_.string());
    // The player plays on at once: the next months change the world under the write.
    for (int month = 0; month < 3; ++month) EndMonth(world_);
    ASSERT_NE(SavedGameBytes(world_), atTheEndOfTheMonth);
    const std::string path = FinishAutosave(world_);
    ASSERT_FALSE(path.empty());
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(written == atTheEndOfTheMonth) << "the autosave differs from a save at its start";
    EXPECT_FALSE(AutosavePending(world_));
}

TEST_F(AutosaveTest, ASecondAutosaveWaitsForTheFirst) {
    const std::string first = SavedGameBytes(world_);
    StartAutosave(world_, folder_.string());
    EndMonth(world_);
    const std::string second = SavedGameBytes(world_);
    StartAutosave(world_, folder_.string());  // the first is finished before this one starts
    const std::string secondPath = FinishAutosave(world_);
    const std::vector<std::string> listed = ListAutosaves(folder_.string());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], secondPath);
    // Numbered in order, each whole.
    EXPECT_EQ(fs::path(listed[1]).filename().string().substr(0, 7), "000001 ");
    EXPECT_EQ(fs::path(listed[0]).filename().string().substr(0, 7), "000002 ");
    for (size_t i = 0; i < 2; ++i) {
        std::ifstream in(listed[i], std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(written == (i == 0 ? second : first)) << listed[i];
    }
}

TEST_F(AutosaveTest, AFailureOfAWriteInTheBackgroundIsLoggedAtTheNextAction) {
    std::ofstream(folder_ / "Autosave") << "not a folder";
    StartAutosave(world_, folder_.string());
    for (int wait = 0; wait < 5000 && world_.Log.Size() == 0; ++wait) {
        PerformAction(world_, action::View{world_.ViewOriginX, world_.ViewOriginY});
        ::usleep(1000);
    }
    ASSERT_EQ(world_.Log.Size(), 1u);
    EXPECT_EQ(world_.Log.Entries()[0].Kind, LogKind::Error);
    EXPECT_NE(world_.Log.Entries()[0].Text.find("Automatické uložení se nezdařilo"), std::string::npos);
    EXPECT_FALSE(AutosavePending(world_));
}

TEST_F(AutosaveTest, FreeingTheKeptCopyWaitsForItsWriteAndTheNextAutosaveMakesAnother) {
    const std::string first = SavedGameBytes(world_);
    StartAutosave(world_, folder_.string());
    ReleaseAutosaveCopy(world_);  // as a load does, while the write may still run
    EXPECT_FALSE(AutosavePending(world_));
    EndMonth(world_);
    const std::string second = SavedGameBytes(world_);
    ASSERT_FALSE(Autosave(world_, folder_.string()).empty());
    const std::vector<std::string> listed = ListAutosaves(folder_.string());
    ASSERT_EQ(listed.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        std::ifstream in(listed[i], std::ios::binary);
        const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(written == (i == 0 ? second : first)) << listed[i];
    }
}

TEST_F(AutosaveTest, TheEndOfTheProgramWaitsForAWriteInProgress) {
    std::string expected;
    {
        GameWorld world;
        testing::BuildSmallGame(world, 11, 200, 4);
        expected = SavedGameBytes(world);
        StartAutosave(world, folder_.string());
    }  // the world goes, as when the game is closed
    const std::vector<std::string> listed = ListAutosaves(folder_.string());
    ASSERT_EQ(listed.size(), 1u);
    std::ifstream in(listed[0], std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(written == expected);
    EXPECT_TRUE(testing::TemporaryFilesIn(folder_ / "Autosave").empty());
}

}  // namespace
}  // namespace skyring
