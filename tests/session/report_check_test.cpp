// A bug report's values are checked before they are used: a stuck generator state, a value of
// session.txt that does not fit the game of start.sav, an action that names what the world
// does not have. Each is refused naming the report's folder, the file and the line; what the
// game itself writes (also the numbers a closed city window keeps) replays.
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "persist/saved_game.h"
#include "play/headless_ui.h"
#include "session/perform_action.h"
#include "session/replay.h"
#include "session_fixture.h"
#include "support/english.h"
#include "support/temp_folder.h"

namespace skyring {
namespace {

class ReportCheck : public ::testing::Test {
protected:
    // A 24 x 24 game of three players: units 1 and 2 are player 1's, 3 .. 6 the others'.
    void SetUp() override {
        testing::BuildSmallGame(game);
        game.Ui = &silent;
        StartRecording(game);
        PerformAction(game, action::Key{' '});
        WriteBugReport(game, Folder());
        endGame = SavedGameBytes(game);
    }

    std::string Folder() const { return folder.Path().string(); }
    std::string FileOf(const char* name) const { return folder / name; }

    std::string Read(const char* name) const {
        std::ifstream in(FileOf(name), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void Write(const char* name, const std::string& bytes) const {
        std::ofstream(FileOf(name), std::ios::binary | std::ios::trunc) << bytes;
    }

    // session.txt with the line of `entry` replaced by `line`.
    void SetSessionEntry(const std::string& entry, const std::string& line) const {
        std::istringstream lines(Read(ReportSession));
        std::string text;
        for (std::string l; std::getline(lines, l);) text += (l.rfind(entry + " ", 0) == 0 ? line : l) + "\n";
        Write(ReportSession, text);
    }
    // Appends an action; returns its line in actions.txt.
    int AppendAction(const std::string& line) const {
        std::string text = Read(ReportActions);
        Write(ReportActions, text + line + "\n");
        int count = 1;
        for (char c : text) count += c == '\n';
        return count;
    }

    // Reads and replays the folder into a fresh world; the refusal, or nothing.
    std::optional<FileError> Replay(std::string* replayed = nullptr) const {
        GameWorld world;
        testing::BuildSmallRules(world);
        HeadlessUserInterface ui;
        world.Ui = &ui;
        try {
            const BugReport report = ReadBugReport(Folder());
            ReplayBugReport(world, report);
        } catch (const FileError& e) {
            return e;
        }
        if (replayed) *replayed = SavedGameBytes(world);
        return std::nullopt;
    }

    testing::TempFolder folder;
    GameWorld game;
    RecordingUserInterface silent;
    std::string endGame;
};

struct SessionCase {
    const char* entry;
    const char* line;
    int lineNumber;  // of session.txt
    const char* message;  // as an English player reads it
    const char* czech;    // as the game records it
};

TEST_F(ReportCheck, SessionValuesThatDoNotFitTheGameAreRefused) {
    skyring::testing::EnglishTexts english;
    const SessionCase cases[] = {
        {"random", "random 0 0 0 0 3 1", 3, "the generator state 0 0 0 0 is no state a game can have",
         "stav generátoru 0 0 0 0 žádná hra mít nemůže"},
        {"editor", "editor 1 255", 6, "\"editor\": the terrain 255 is not in the rule set",
         "\"editor\": povrch 255 pravidla hry neznají"},
        {"player", "player 9", 5, "\"player\": player 9 is not in the game (it has 3 players)",
         "\"player\": hráč 9 ve hře není (počet hráčů: 3)"},
        {"player", "player 70000", 5, "\"player\": number 1 (70000) lies outside 0 .. 65535",
         "\"player\": číslo 1 (70000) leží mimo rozsah 0 .. 65535"},
        {"selected", "selected 25 3", 4, "\"selected\": the square (25, 3) is not on the map of 24 x 24",
         "\"selected\": pole (25, 3) není na mapě 24 × 24"},
        {"combat", "combat 0 0 99 0 1", 7, "\"combat\": the bomb 99 is no unit of the game (it has 6)",
         "\"combat\": bomba 99 není jednotkou hry (poslední má číslo 6)"},
        {"combat", "combat 7 0 0 0 0", 7, "\"combat\": the attacker 7 is no unit of the game",
         "\"combat\": útočník 7 není jednotkou hry"},
        {"combat", "combat 0 0 0 40 1", 7, "\"combat\": the explosion frame 40 is beyond the last, 22",
         "\"combat\": snímek výbuchu 40 je až za posledním, 22"},
        {"square-window", "square-window 1 0 0 0 1 3 0 0", 8,
         "\"square-window\": the city window shows unit 3, which is no unit of player 1",
         "\"square-window\": okno města ukazuje jednotku 3, která není jednotkou hráče 1"},
        {"square-window", "square-window 0 20 0 0 0 0 0 0", 8, "\"square-window\": the picked worker 20",
         "\"square-window\": vybraný pracovník 20"},
        {"square-window", "square-window 0 0 0 0 0 -4 0 0", 8, "\"square-window\": the unit -4 is no unit",
         "\"square-window\": jednotka -4 neexistuje"},
    };
    const std::string original = Read(ReportSession);
    for (const SessionCase& c : cases) {
        SCOPED_TRACE(c.line);
        Write(ReportSession, original);
        SetSessionEntry(c.entry, c.line);
        const std::optional<FileError> refusal = Replay();
        ASSERT_TRUE(refusal.has_value()) << "replayed";
        EXPECT_EQ(refusal->File(), FileOf(ReportSession));
        EXPECT_EQ(refusal->Line(), c.lineNumber);
        EXPECT_NE(std::string(refusal->what()).find(c.message), std::string::npos) << refusal->what();
        const std::string czech = refusal->Said().Czech();
        EXPECT_NE(czech.find(c.czech), std::string::npos) << czech;
    }
}

TEST_F(ReportCheck, ActionsThatNameWhatTheWorldLacksAreRefused) {
    skyring::testing::EnglishTexts english;
    struct Case {
        const char* session;  // a square-window line, or nothing
        const char* action;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "click 30 2", "\"click\": the square (30, 2) is not on the map of 24 x 24"},
        {nullptr, "centre -1 5", "\"centre\": the square (-1, 5) is not on the map"},
        {nullptr, "editor-terrain 200", "\"editor-terrain\": the terrain 200 is not in the rule set"},
        {nullptr, "editor-reset 0", "\"editor-reset\": the terrain 0 is not in the rule set"},
        // A closed window's pictures still name player 2's unit: choosing it is refused.
        {"square-window 0 0 0 0 1 3 0 0", "choose-unit 1", "\"choose-unit\": the city window shows unit 3"},
    };
    const std::string session = Read(ReportSession);
    const std::string actions = Read(ReportActions);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Write(ReportSession, session);
        Write(ReportActions, actions);
        if (c.session) SetSessionEntry("square-window", c.session);
        const int line = AppendAction(c.action);
        const std::optional<FileError> refusal = Replay();
        ASSERT_TRUE(refusal.has_value()) << "replayed";
        EXPECT_EQ(refusal->File(), FileOf(ReportActions));
        EXPECT_EQ(refusal->Line(), line);
        EXPECT_NE(std::string(refusal->what()).find(c.message), std::string::npos) << refusal->what();
    }
}

// A crafted report's bytes reach the terminal and the log only as text: an ESC would drive the
// terminal, a NUL would cut the message before the rest of it.
TEST_F(ReportCheck, ControlBytesOfTheReportAreShownAsHex) {
    skyring::testing::EnglishTexts english;
    using namespace std::string_literals;
    struct Case {
        const char* file;
        std::string appended;
        std::string message;
    };
    const Case cases[] = {
        {ReportSession, "\x1b]0;owned\x07 1"s, "unknown entry \"\\x1B]0;owned\\x07\""},
        {ReportActions, "key 1\0002"s, "\"1\\x002\" is not a whole number"},
        {ReportActions, "click\x1b[2J 1 1"s, "unknown action \"click\\x1B[2J\""},
    };
    const std::string session = Read(ReportSession);
    const std::string actions = Read(ReportActions);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Write(ReportSession, session);
        Write(ReportActions, actions);
        Write(c.file, Read(c.file) + c.appended + "\n");
        const std::optional<FileError> refusal = Replay();
        ASSERT_TRUE(refusal.has_value()) << "replayed";
        const std::string text = refusal->what();
        EXPECT_EQ(refusal->File(), FileOf(c.file));
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        EXPECT_EQ(text.find_first_of("\x1b\x07"s + '\0'), std::string::npos) << text;
    }
}

TEST_F(ReportCheck, WhatTheGameWritesReplays) {
    std::string replayed;
    ASSERT_FALSE(Replay(&replayed).has_value());
    EXPECT_TRUE(replayed == endGame);
    // A closed window keeps the numbers of its last opening, maybe in a larger game loaded
    // before: they are not used until the window opens again.
    SetSessionEntry("square-window", "square-window 0 3 40 1 5 500 501 502");
    const std::optional<FileError> refusal = Replay(&replayed);
    EXPECT_FALSE(refusal.has_value()) << refusal->what();
    EXPECT_TRUE(replayed == endGame);
}

TEST_F(ReportCheck, AStartGameThatDoesNotLoadIsNamedWithTheReportsFolder) {
    Write(ReportStartGame, "x\r\n");
    const std::optional<FileError> refusal = Replay();
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->File(), FileOf(ReportStartGame));
    EXPECT_EQ(refusal->Line(), 1);
}

}  // namespace
}  // namespace skyring
