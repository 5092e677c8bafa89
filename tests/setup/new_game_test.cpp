// The new-map window's rules: opening on the window's own copy of the players, the computer
// count and its cap, the edit buffer, the race rule, and "OK" building the world or refusing
// with the game in progress kept.
#include <gtest/gtest.h>

#include <set>

#include "persist/small_world.h"
#include "setup/new_game.h"
#include "support/english.h"

namespace skyring {
namespace {

// Covers the new-game window's settings, from PrepareNewGame through the editing calls to
// StartNewGame, which either builds a world or refuses. The fixture gives small rules, a recording
// user interface, nine flag pictures, a 0 × 0 map and two players. The editing calls
// (ChangeComputerCount, SelectComputerPlayer, ChangeHumanRace, ChangeComputerRace) work on the
// NewGameSettings that PrepareNewGame returned, so that call comes first. The world itself changes
// only when StartNewGame succeeds. Snapshot records the world's month, sizes, counts, player 1's
// name and one terrain square, so a test can compare the world before and after a refusal.
class NewGame : public ::testing::Test {
protected:
    void SetUp() override {
        testing::UseSmallRules(world);
        world.Ui = &ui;
        // Nine pictures is the limit the flag tests rely on: players and flag fields above 9 end
        // up with flag 0.
        world.Assets.FlagPictures = 9;
        world.MapSizeX = world.MapSizeY = 0;
        AllocateMap(world);
        world.Players.resize(2);
    }

    // A game in progress with two named players.
    void StartSomeGame() {
        NewGameSettings s = PrepareNewGame(world);
        s.HumanName = "Karel";
        s.MapSizeXField = 12;
        s.MapSizeYField = 10;
        std::string error;
        ASSERT_TRUE(StartNewGame(world, s, &error)) << error;
        // A freshly built world starts at month 1, so 50 lets a snapshot tell the running game
        // apart from a new one.
        world.MonthCounter = 50;
    }

    struct Snapshot {
        int32_t month, sizeX, sizeY;
        size_t players, units, cities;
        std::string humanName;
        uint8_t terrain;
        bool operator==(const Snapshot&) const = default;
    };
    // Player 1's name and square (2, 2) are read only when they exist; otherwise the snapshot
    // takes an empty name and terrain 0. This keeps the fixture's 0 × 0 map readable.
    Snapshot Take() const {
        return {world.MonthCounter, world.MapSizeX, world.MapSizeY, world.Players.size(), world.Units.size(),
                world.Cities.size(), world.Players.size() > 1 ? world.Players[1].Name : "",
                world.MapSizeX > 0 ? world.Map[2][2].Terrain : uint8_t(0)};
    }

    GameWorld world;
    RecordingUserInterface ui;
};

TEST_F(NewGame, OpeningPreparesPlayersInTheWindowsOwnCopy) {
    StartSomeGame();
    const Snapshot before = Take();
    const auto playersBefore = world.Players.size();

    // Only the returned record holds the prepared players, so the window's cancel button simply
    // discards it.
    NewGameSettings s = PrepareNewGame(world);
    // "Storno" just drops the record: the running game never saw the window.
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(world.Players.size(), playersBefore);
    EXPECT_EQ(world.Players[1].Name, "Karel");

    // Nine entries: indices 1 and 2 to 8 hold the human and the seven computers, with index 0
    // unused.
    ASSERT_EQ(s.Players.size(), 9u);
    EXPECT_EQ(s.ComputerCount, 7);
    const hraciinfo& human = s.Players[1];
    EXPECT_EQ(human.Name, "Jméno hráče");
    EXPECT_EQ(human.Nation, "Název národa");
    EXPECT_EQ(human.Money, 10000);
    EXPECT_EQ(human.Aggression, 100);
    EXPECT_EQ(human.Flag, 1);
    EXPECT_GE(human.ResearchTarget, 1);
    EXPECT_LE(human.ResearchTarget, 8);
    for (int i = 2; i <= 8; ++i) {
        const hraciinfo& p = s.Players[i];
        EXPECT_EQ(p.Number, uint32_t(i));
        EXPECT_EQ(p.Name, "Noname");
        EXPECT_EQ(p.Flag, i);
        EXPECT_GE(p.Aggression, ComputerAggressionLowest);
        EXPECT_LE(p.Aggression, ComputerAggressionHighest);
        EXPECT_EQ(p.Race, 1);
        EXPECT_GE(p.TechFocus, 1);
        EXPECT_LE(p.TechFocus, 7);
        // A computer player's research target is its tech focus, drawn from 1 to 7, while the
        // human's target may go up to 8.
        EXPECT_EQ(p.ResearchTarget, p.TechFocus);
        EXPECT_EQ(p.Money, 10000);
    }
    // The edit buffer starts as a copy of the first computer player, number 2; computer selection
    // i edits player i + 1.
    EXPECT_EQ(s.EditBuffer.Number, 2u);
    EXPECT_EQ(s.EditBuffer.Name, "Noname");
    EXPECT_EQ(s.HumanRaceCaption, "Lidé");
}

TEST_F(NewGame, ComputerCountIsCappedAt254AndNewEntriesAreSetUp) {
    NewGameSettings s = PrepareNewGame(world);
    std::string error;
    // Counts outside 1..254 are refused with a message that names 254 and leave both the count and
    // the player list as they were.
    for (int64_t refused : {0, -1, 255, 65000}) {
        EXPECT_FALSE(ChangeComputerCount(world, s, refused, &error)) << refused;
        EXPECT_NE(error.find("254"), std::string::npos);
        EXPECT_EQ(s.ComputerCount, 7);
        EXPECT_EQ(s.Players.size(), 9u);
    }
    ASSERT_TRUE(ChangeComputerCount(world, s, 10, &error));
    // Ten computers give 10 + 2 = 12 entries, counting index 0 and the human.
    ASSERT_EQ(s.Players.size(), 12u);
    // Every entry in between is a computer player too, not only the highest.
    for (int i = 9; i <= 11; ++i) {
        EXPECT_EQ(s.Players[i].Number, uint32_t(i));
        EXPECT_EQ(s.Players[i].Name, "Noname");
        EXPECT_EQ(s.Players[i].Race, 1);
        EXPECT_EQ(s.Players[i].Money, 10000);
        EXPECT_GE(s.Players[i].Aggression, ComputerAggressionLowest);  // drawn as in a new game
        // With nine flag pictures, entry 9 gets flag 9 while entries 10 and 11 get 0.
        EXPECT_EQ(s.Players[i].Flag, i <= 9 ? i : 0);  // above the flag pictures: none
    }
    ASSERT_TRUE(ChangeComputerCount(world, s, 254, &error));
    EXPECT_EQ(s.Players.size(), 256u);
    EXPECT_EQ(s.Players[255].Name, "Noname");
}

TEST_F(NewGame, TheEditBufferIsStoredWhenSelectingAndOnOk) {
    NewGameSettings s = PrepareNewGame(world);
    ASSERT_TRUE(SelectComputerPlayer(world, s, 3));
    EXPECT_EQ(s.EditBuffer.Number, 4u);
    s.EditBuffer.Name = "Zulu";
    // LowByte(300) is 300 − 256 = 44, the value stored as aggression when the buffer is written
    // back.
    s.EditBuffer.Aggression = LowByte(300);
    EXPECT_EQ(ChangeComputerRace(world, s, 2), "Kharuni");
    // Selecting another computer first writes the buffer back into player 4, then loads player 2
    // into it.
    ASSERT_TRUE(SelectComputerPlayer(world, s, 1));
    EXPECT_EQ(s.Players[4].Name, "Zulu");
    EXPECT_EQ(s.Players[4].Aggression, 44);
    EXPECT_EQ(s.Players[4].Race, 2);
    EXPECT_EQ(s.EditBuffer.Number, 2u);
    // With seven computers, selection 8 would be player 9, which does not exist, so it is refused.
    EXPECT_FALSE(SelectComputerPlayer(world, s, 8));

    // The player shown when "OK" is pressed keeps its edits too.
    s.EditBuffer.Nation = "Vikingové";
    // Field value 50 is above the nine pictures and becomes flag 0, as player 2's flag shows after
    // the start.
    s.EditBuffer.Flag = FlagFromField(world, 50);
    s.HumanName = "Karel";
    s.HumanMoney = 500;
    s.HumanFlag = 10;  // above the nine flag pictures
    s.MapSizeXField = 12;
    s.MapSizeYField = 10;
    std::string error;
    // At this point the buffer still holds player 2, and StartNewGame must store it before copying
    // the players into the world.
    ASSERT_TRUE(StartNewGame(world, s, &error)) << error;
    EXPECT_EQ(world.Players[2].Nation, "Vikingové");
    EXPECT_EQ(world.Players[2].Flag, 0);
    EXPECT_EQ(world.Players[4].Name, "Zulu");
    EXPECT_EQ(world.Players[1].Name, "Karel");
    EXPECT_EQ(world.Players[1].Money, 500);
    EXPECT_EQ(world.Players[1].Flag, 0);
}

TEST_F(NewGame, LoweringTheCountMovesTheSelectionIntoRange) {
    NewGameSettings s = PrepareNewGame(world);
    ASSERT_TRUE(SelectComputerPlayer(world, s, 7));
    s.EditBuffer.Name = "Ztracený";
    std::string error;
    // Lowering the count to 4 leaves six entries. Selection 7 falls out of range and moves to 4,
    // which is player 5, and the buffer is reloaded from that player. The unsaved name typed for
    // player 8 is therefore lost.
    ASSERT_TRUE(ChangeComputerCount(world, s, 4, &error));
    EXPECT_EQ(s.Players.size(), 6u);
    EXPECT_EQ(s.SelectedComputer, 4);
    EXPECT_EQ(s.EditBuffer.Number, 5u);
    EXPECT_EQ(s.EditBuffer.Name, "Noname");
    // Raised again, the dropped entries come back as fresh computer players.
    ASSERT_TRUE(ChangeComputerCount(world, s, 7, &error));
    EXPECT_EQ(s.Players[8].Name, "Noname");
}

TEST_F(NewGame, RaceRuleGivesStartLevelsOrARandomRaceWithTheWarning) {
    NewGameSettings s = PrepareNewGame(world);
    // Race 1 returns its caption and sets the human's starting research levels in the window's
    // copy.
    EXPECT_EQ(ChangeHumanRace(world, s, 1), "Lidé");
    EXPECT_EQ(s.Players[1].Race, 1);
    EXPECT_EQ(s.Players[1].ResearchLevel[1], 2);
    EXPECT_EQ(s.Players[1].ResearchLevel[6], 1);
    std::set<int> races;
    // Typed races 3, 99 and −1 all get the unknown-race caption and a random race. Across twelve
    // tries the races drawn must be exactly 1 and 2.
    for (int64_t typed : {3, 99, -1, 3, 3, 3, 3, 3, 3, 3, 3, 3}) {
        EXPECT_EQ(ChangeHumanRace(world, s, typed), UnknownRaceCaption.Czech());
        races.insert(s.Players[1].Race);
    }
    EXPECT_EQ(races, (std::set<int>{1, 2}));
    EXPECT_EQ(world.Players[1].Race, 0);  // only the window's copy changed
}

TEST_F(NewGame, OkBuildsTheWorldWithTwoBuildersPerPlayerOnOneSquare) {
    world.Options.Switches[SwitchHelpInGame] = 1;
    ui.MapTimerEnabled = false;
    NewGameSettings s = PrepareNewGame(world);
    // The fields cross over: the X field of 30 becomes MapSizeY, and the Y field of 24 becomes
    // MapSizeX.
    s.MapSizeXField = 30;  // the window's X field is the map's height
    s.MapSizeYField = 24;
    std::string error;
    ASSERT_TRUE(StartNewGame(world, s, &error)) << error;

    EXPECT_EQ(world.MapSizeX, 24);
    EXPECT_EQ(world.MapSizeY, 30);
    EXPECT_EQ(world.MonthCounter, 1);
    EXPECT_EQ(world.PlayerCount, 8);
    // Seventeen entries are index 0 plus two builders for each of the eight players; only the 16
    // builders count as live.
    ASSERT_EQ(world.Units.size(), 17u);
    EXPECT_EQ(world.LiveUnitCount, 16);
    for (int j = 1; j <= 8; ++j) {
        // Player j owns units 2j − 1 and 2j, and both stand on the same square in that order.
        const jednotka& a = world.Units[2 * j - 1];
        const jednotka& b = world.Units[2 * j];
        EXPECT_EQ(a.Owner, j);
        EXPECT_EQ(b.Owner, j);
        EXPECT_EQ(a.Type, 2);  // the builder that needs no research, not the better one
        EXPECT_EQ(a.X, b.X);
        EXPECT_EQ(a.Y, b.Y);
        EXPECT_GE(a.X, 2);
        EXPECT_LE(a.X, world.MapSizeX - 1);
        EXPECT_TRUE(CanEnterSquare(world, 2, a.X, a.Y, EnterSubject::UnitType));
        EXPECT_EQ(world.Map[a.X][a.Y].UnitsHere, (std::vector<uint32_t>{uint32_t(2 * j - 1), uint32_t(2 * j)}));
        EXPECT_TRUE(world.Players[j].Relations.empty());
    }
    int gates = 0;
    for (int x = 1; x <= world.MapSizeX; ++x)
        for (int y = 1; y <= world.MapSizeY; ++y) gates += world.Map[x][y].Building == BuildingSkyringGate;
    EXPECT_EQ(gates, 1);
    ASSERT_EQ(world.Cities.size(), 1u);  // only the empty city 0
    EXPECT_EQ(world.CurrentUnit, 1);
    const jednotka& first = world.Units[1];
    // The view is centred from the first unit: a builder at (5, 7), for example, gives origin (−7,
    // 4).
    EXPECT_EQ(world.ViewOriginX, -first.X - 2);
    EXPECT_EQ(world.ViewOriginY, 11 - first.Y);
    // The diagonal neighbour of the first builder is fully visible, which shows that player 1's
    // surroundings were revealed.
    EXPECT_EQ(world.Map[first.X + 1][first.Y - 1].Visibility, 255);  // player 1 sees around
    EXPECT_TRUE(ui.MapTimerEnabled);
    EXPECT_EQ(ui.MinimapRedraws, 1);
    // The help switch set before the start produces the two help lines, each sent as an info line.
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFO: " + HelpText1.Czech(), "INFO: " + HelpText2.Czech()}));
}

TEST_F(NewGame, TheSmallestMapIsThreeByThree) {
    NewGameSettings s = PrepareNewGame(world);
    s.MapSizeXField = 3;
    s.MapSizeYField = 3;
    std::string error;
    ASSERT_TRUE(StartNewGame(world, s, &error)) << error;
    // The walks all start on the border square (1, 1); the builders on the only inner square.
    EXPECT_EQ(world.Map[1][1].Building, BuildingSkyringGate);
    for (int u = 1; u <= 16; ++u) {
        EXPECT_EQ(world.Units[u].X, 2);
        EXPECT_EQ(world.Units[u].Y, 2);
    }
}

TEST_F(NewGame, EditorModeAndTheVisibilitySwitches) {
    struct Case {
        bool editor, reveal, seeAll;
        uint8_t far;  // a square far from player 1's builders
    } cases[] = {{false, false, false, 0}, {false, true, false, 252}, {false, false, true, 255},
                 {false, true, true, 255}, {true, false, false, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.editor) + std::to_string(c.reveal) + std::to_string(c.seeAll));
        world.MapEditorMode = false;
        world.Options.Switches[SwitchRevealMap] = c.reveal;
        world.Options.Switches[SwitchSeeEverything] = c.seeAll;
        ui.MapTimerEnabled = false;
        NewGameSettings s = c.editor ? PrepareMapEditor(world) : PrepareNewGame(world);
        EXPECT_EQ(s.EditorMode, c.editor);
        s.MapSizeXField = 40;
        s.MapSizeYField = 40;
        std::string error;
        ASSERT_TRUE(StartNewGame(world, s, &error)) << error;
        const jednotka& builder = world.Units[1];
        // Column 1 or 40, whichever lies on the far side of the 40-wide map from the first
        // builder.
        const int farX = builder.X > 20 ? 1 : 40;
        EXPECT_EQ(world.Map[farX][1].Visibility, c.far);
        // The map timer is switched on for a game and left off in editor mode.
        EXPECT_EQ(ui.MapTimerEnabled, !c.editor);
    }
}

TEST_F(NewGame, RefusalsLeaveTheGameInProgress) {
    StartSomeGame();
    struct Case {
        const char* name;
        void (*change)(GameWorld&, NewGameSettings&);
        const char* message;
    } cases[] = {
        {"map 2 high", [](GameWorld&, NewGameSettings& s) { s.MapSizeXField = 2; }, "alespoň 3 × 3"},
        {"map 2 wide", [](GameWorld&, NewGameSettings& s) { s.MapSizeYField = 2; }, "alespoň 3 × 3"},
        {"map -5", [](GameWorld&, NewGameSettings& s) { s.MapSizeYField = -5; }, "alespoň 3 × 3"},
        {"map too large", [](GameWorld&, NewGameSettings& s) { s.MapSizeXField = s.MapSizeYField = 100000; },
         "příliš velká"},
        {"255 computers", [](GameWorld&, NewGameSettings& s) { s.ComputerCount = 255; }, "254"},
        {"players not prepared", [](GameWorld&, NewGameSettings& s) { s.Players.clear(); }, "nejsou připraveni"},
        {"rules incomplete",
         [](GameWorld& w, NewGameSettings&) {
             w.RulesComplete = false;
             w.RulesFailure = "Data/Game data/povrch.vlk, line 7: expected a whole number";
         },
         "povrch.vlk"},
        {"no builder without research",
         [](GameWorld& w, NewGameSettings&) { w.Rules.UnitTypes[2].ReqLevel2 = 1; }, "stavitele"},
        {"fewer than seven terrains", [](GameWorld& w, NewGameSettings&) { w.Rules.TerrainTypes.resize(5); }, "povrchu"},
        // Games of these would be saved as files their own loader refuses.
        {"no military group", [](GameWorld& w, NewGameSettings&) { w.Rules.MilitaryGroups.resize(1); },
         "Hráč 1 má rasu 1, ale pravidla mají jen 0 vojenských skupin (vojenskeskupiny.vlk)"},
        {"a race no group has", [](GameWorld&, NewGameSettings& s) { s.Players[4].Race = 3; }, "Hráč 4 má rasu 3"},
        {"the four codes of the game unnamed", [](GameWorld& w, NewGameSettings&) { w.Rules.BuildingNames.resize(4); },
         "jen 3 staveb na poli (jmena.vlk)"},
        // 255 seas of 2^31 - 1 steps would take an hour.
        {"walks without end",
         [](GameWorld&, NewGameSettings& s) {
             s.Seas = 255;
             // The seas alone would need 255 × 2147483647 = 547608329985 steps, far above the
             // 200000000 limit named in the message.
             s.SeaExtent = 2147483647;
         },
         "by dohromady měly 547608333885 kroků, nejvýše jich může být 200000000"},
        {"no land for a builder",
         [](GameWorld& w, NewGameSettings&) {
             // With MoveClass[1] cleared on every terrain, the expected message reports that no
             // square is left for a builder.
             for (auto& t : w.Rules.TerrainTypes) t.MoveClass[1] = 0;
         },
         "Na mapě není žádné pole"},
    };
    // The snapshot and the rules copy are taken once, before any case, so every refusal is
    // compared with the same running game.
    const Snapshot before = Take();
    const RuleSet rules = world.Rules;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewGameSettings s = PrepareNewGame(world);
        s.MapSizeXField = 20;
        s.MapSizeYField = 20;
        // Each case changes either the world's rules or the window's settings before OK is
        // pressed.
        c.change(world, s);
        std::string error;
        EXPECT_FALSE(StartNewGame(world, s, &error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(Take(), before);
        // The rules and the rules-complete flag are put back after each case, so that one case's
        // change cannot cause a later case's refusal.
        world.Rules = rules;
        world.RulesComplete = true;
    }
}

TEST_F(NewGame, ACurrentUnitOfPlayerOneIsKeptFromTheOldGame) {
    StartSomeGame();
    // Unit 2 is player 1's second builder in the new game too, so it stays current.
    world.CurrentUnit = 2;
    NewGameSettings s = PrepareNewGame(world);
    std::string error;
    ASSERT_TRUE(StartNewGame(world, s, &error)) << error;
    EXPECT_EQ(world.CurrentUnit, 2);
    // Unit 5 is player 3's first builder (2 × 3 − 1), so the new game falls back to unit 1.
    world.CurrentUnit = 5;  // a unit of player 3 in the new game
    s = PrepareNewGame(world);
    ASSERT_TRUE(StartNewGame(world, s, &error)) << error;
    EXPECT_EQ(world.CurrentUnit, 1);
}

TEST_F(NewGame, LargeMapFieldsWarnButAreAccepted) {
    // Fields up to 255 pass silently; 256 gives exactly one warning line and is still accepted.
    WarnAboutMapSize(world, 255);
    EXPECT_TRUE(ui.Lines.empty());
    WarnAboutMapSize(world, 256);
    ASSERT_EQ(ui.Lines.size(), 1u);
    EXPECT_EQ(ui.Lines[0], "WARNING: " + LargeMapWarning.Czech());
}

// A refusal handed to the user-interface port: an English player reads English with the numbers
// in their places, and what the message log keeps is the written Czech.
TEST_F(NewGame, RefusalsAreShownInThePlayersLanguageAndKeptInCzech) {
    // For the rest of this test the shown texts are English.
    testing::EnglishTexts english;
    NewGameSettings s = PrepareNewGame(world);
    Phrase refusal;
    // 300 is above 254. The Phrase keeps the English text for display and the Czech text for the
    // log.
    EXPECT_FALSE(ChangeComputerCount(world, s, 300, &refusal));
    EXPECT_EQ(refusal.Shown(), "The number of computer players can be 1 to 254: map squares remember their owner only up to "
                               "number 255.");
    EXPECT_EQ(refusal.Czech(), "Počet PC hráčů může být 1 až 254: pole mapy si pamatují majitele jen do čísla 255.");

    s.MapSizeXField = 2;
    s.MapSizeYField = 40;
    std::string error;
    EXPECT_FALSE(StartNewGame(world, s, &refusal));
    // The same refusal written into a string gets the shown, English text, with the sizes as
    // entered, X then Y.
    EXPECT_FALSE(StartNewGame(world, s, &error));
    EXPECT_EQ(refusal.Czech(), "Mapa musí mít alespoň 3 × 3 polí (zadáno 2 × 40).");
    EXPECT_EQ(error, "The map must have at least 3 × 3 squares (entered: 2 × 40).");
    EXPECT_EQ(error, refusal.Shown());
}

}  // namespace
}  // namespace skyring
