// Loading: a truncated, malformed or hostile file is refused with its name, line and what was
// expected, and the game in progress stays as it was; values the rules tolerate are kept.
#include <gtest/gtest.h>

#include "persist/layout_world.h"
#include "persist/saved_game.h"
#include "support/english.h"
#include "support/temp_folder.h"

namespace skyring {
namespace {

using testing::BuildLayoutWorld;
using testing::JoinLines;
using testing::LayoutLines;

std::string WithLine(int line, const std::string& text) {
    auto lines = LayoutLines();
    lines[size_t(line) - 1] = text;
    return JoinLines(lines);
}

// The game in progress that every refused load must leave as it was.
void BuildGameInProgress(GameWorld& world) {
    BuildLayoutWorld(world);
    world.Players[1].Name = "Hráč, který hraje";
    world.MonthCounter = 40;
    world.SelectedX = 2;
    world.SelectedY = 3;
}

TEST(LoadRefusal, EveryTruncationIsRefusedAndTheGameInProgressStays) {
    testing::TempFolder folder;
    const std::string full = JoinLines(LayoutLines());
    GameWorld world;
    BuildGameInProgress(world);
    const std::string before = SavedGameBytes(world);
    // Any cut that loses a value; only the last line break may go.
    for (size_t length = 0; length + 2 < full.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string path = folder.Write("cut.sav", full.substr(0, length));
        try {
            LoadGame(world, path);
            ADD_FAILURE() << "a file cut after " << length << " bytes was accepted";
        } catch (const FileError& e) {
            EXPECT_EQ(e.File(), path);
            EXPECT_GE(e.Line(), 1);
        }
    }
    EXPECT_EQ(SavedGameBytes(world), before);
    EXPECT_EQ(world.SelectedX, 2);
    const std::string path = folder.Write("whole.sav", full.substr(0, full.size() - 1));
    EXPECT_NO_THROW(LoadGame(world, path));
}

struct HostileCase {
    int line;             // the line of the fixture file that is replaced
    const char* text;     // what it is replaced with
    const char* message;  // a fragment of the refusal
};

const HostileCase hostileCases[] = {
    {1, "0", "MapSizeX from 1"},
    {2, "-3", "MapSizeY from 1"},
    {1, "99999", "more than the rest of the file can hold"},
    {1, "2000000000", "larger than"},
    {3, "8", "Terrain 8 of square (1, 1)"},
    {5, "11", "Building 11 of square (1, 1)"},
    {5, "256", "Building 256"},
    {4, "3", "owned by player 3"},
    {8, "abc", "expected a whole number"},
    {20, "1000000000", "unit list is 1000000000, more than the rest of the file"},
    {20, "-1", "0 or more"},
    {59, "0", "MonthCounter from 1"},
    {60, "0", "PlayerCount from 1"},
    {60, "70000", "PlayerCount from 1 to 65535"},
    {60, "3000", "PlayerCount is 3000"},
    {61, "3", "a player's Number from 0 to 2"},
    {65, "lots", "expected a number for a player's Money"},
    // No game makes money or research points NaN or infinite.
    {65, "nan", "expected a player's Money as a finite number, found nan"},
    {65, "inf", "expected a player's Money as a finite number, found inf"},
    {65, "-Infinity", "expected a player's Money as a finite number, found -inf"},
    {76, "NAN", "expected a player's ResearchPoints as a finite number, found nan"},
    {76, "-inf", "expected a player's ResearchPoints as a finite number, found -inf"},
    {79, "3", "Race 3 is not in the rule set"},
    {81, "100000000", "Relations is 100000000"},
    {82, "3", "OtherPlayer from 0 to 2"},
    {105, "5000000", "live-unit count is 5000000"},
    {106, "-1", "the current unit of 0 or more"},
    {109, "3", "unit 1 stands at (3, 2), outside the map"},
    {111, "0", "unit 1 stands at (1, 0)"},
    {113, "3", "a unit's Owner from 0 to 2"},
    {114, "5", "Type 5 is not in the rule set"},
    {118, "99999999", "Tasks is 99999999"},
    {123, "0", "city count (with the empty city 0) of 1 or more"},
    {123, "1000000", "the city count is 1000000"},
    {124, "0", "city 1 stands at (0, 2)"},
    {134, "3", "a city's Owner from 0 to 2"},
    {154, "5", "ProducingUnit 5 is not in the rule set"},
    {155, "3", "ProducingBuilding 3 is not in the rule set"},
    {156, "-1", "0 or more"},
    {157, "3", "a city's building 3 is not in the rule set"},
    {159, "5", "the queue item 5 of city 1"},
};

TEST(LoadRefusal, HostileValuesAreRefusedNamingFileLineAndWhat) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    testing::TempFolder folder;
    GameWorld world;
    BuildGameInProgress(world);
    const std::string before = SavedGameBytes(world);
    for (const HostileCase& c : hostileCases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        const std::string path = folder.Write("bad.sav", WithLine(c.line, c.text));
        try {
            LoadGame(world, path);
            ADD_FAILURE() << "accepted";
        } catch (const FileError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
            EXPECT_EQ(e.File(), path);
            EXPECT_EQ(e.Line(), c.line) << message;
        }
    }
    EXPECT_EQ(SavedGameBytes(world), before);
}

// Values the rules already cope with are kept as they were written.
const HostileCase toleratedCases[] = {
    {22, "4000000000", ""},  // a square's unit entry beyond the unit table: every rule skips it
    {5, "255", ""},          // a special object
    {77, "200", ""},         // a research target no field has: research treats it as none
    {80, "99", ""},          // a technology focus outside the fields
    {62, "5000", ""},        // a flag picture this installation does not have
    {109, "0", "" /* with health 0 below: a dead slot in the margin */},
};

TEST(LoadRefusal, ValuesTheRulesTolerateAreKept) {
    for (const HostileCase& c : toleratedCases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.text);
        auto lines = LayoutLines();
        lines[size_t(c.line) - 1] = c.text;
        if (c.line == 109) lines[115 - 1] = "0";  // health 0: the unit is not live
        GameWorld world;
        testing::UseSmallRules(world);
        TextReader reader("ok.sav", JoinLines(lines));
        GameState loaded;
        ASSERT_NO_THROW(ReadSavedGame(reader, world.Rules, loaded));
        AdoptLoadedState(world, std::move(loaded));
        EXPECT_EQ(SavedGameBytes(world), JoinLines(lines));
    }
}

TEST(LoadRefusal, WhatFollowsTheLastCityIsNotRead) {
    // The file ends after the last city; blank lines, a note or a stray number after it are
    // left unread, as the game always stopped reading there.
    const std::string whole = JoinLines(LayoutLines());
    const std::string tails[] = {"\r\n  \r\n", "9\r\n7\r\n", "poznámka: rok 5\r\n", std::string("\x1b\0", 2)};
    for (const std::string& tail : tails) {
        GameWorld world;
        testing::UseSmallRules(world);
        TextReader reader("tail.sav", whole + tail);
        GameState loaded;
        ASSERT_NO_THROW(ReadSavedGame(reader, world.Rules, loaded)) << tail;
        AdoptLoadedState(world, std::move(loaded));
        EXPECT_EQ(SavedGameBytes(world), whole);
    }
}

TEST(LoadRefusal, ACurrentUnitAboveTheStoredUnitsIsNoCurrentUnit) {
    // Stored as it was: a unit whose slot was not saved (above the live-unit count) leaves the
    // loaded game without a current unit instead of refusing the file.
    for (const char* current : {"2", "4000000000"}) {
        auto lines = LayoutLines();
        lines[106 - 1] = current;
        GameWorld world;
        testing::UseSmallRules(world);
        TextReader reader("current.sav", JoinLines(lines));
        GameState loaded;
        ASSERT_NO_THROW(ReadSavedGame(reader, world.Rules, loaded)) << current;
        EXPECT_EQ(loaded.CurrentUnit, 0) << current;
        EXPECT_EQ(loaded.LiveUnitCount, 1);
    }
}

TEST(LoadRefusal, AMissingFileOrIncompleteRulesLeaveTheGameAlone) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    testing::TempFolder folder;
    GameWorld world;
    BuildGameInProgress(world);
    const std::string before = SavedGameBytes(world);
    EXPECT_THROW(LoadGame(world, folder / "none.sav"), FileError);

    const std::string path = folder.Write("good.sav", JoinLines(LayoutLines()));
    world.RulesComplete = false;
    world.RulesFailure = "Data/Game data/povrch.vlk, line 4: expected a whole number";
    try {
        LoadGame(world, path);
        ADD_FAILURE() << "loaded without a complete rule set";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("povrch.vlk"), std::string::npos) << e.what();
    }
    EXPECT_EQ(SavedGameBytes(world), before);
}

TEST(LoadGame, ReplacesTheGameAndResetsWhatCannotOutliveIt) {
    testing::TempFolder folder;
    GameWorld world;
    BuildGameInProgress(world);
    world.MapEditorMode = true;
    world.CurrentPlayer = 3;
    world.Combat.Attacker = 1;
    const std::string path = folder.Write("good.sav", JoinLines(LayoutLines()));
    LoadGame(world, path);
    EXPECT_EQ(world.MonthCounter, 25);
    EXPECT_EQ(world.Players[1].Name, "Jméno hráče");
    EXPECT_EQ(world.SelectedX, 0);
    EXPECT_EQ(world.CurrentPlayer, 1);
    EXPECT_EQ(world.Combat.Attacker, 0);
    EXPECT_TRUE(world.MapEditorMode);  // the editor mode lasts for the run
}

}  // namespace
}  // namespace skyring
