// Saving: the exact layout, round trips of small hand-built worlds, the free unit slots closed
// in the written copy only, the LOG.txt dump, and a save that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>

#include "persist/layout_world.h"
#include "persist/saved_game.h"
#include "support/english.h"
#include "support/temp_folder.h"
#include "support/file_faults.h"

namespace skyring {
namespace {

using testing::BuildLayoutWorld;
using testing::JoinLines;
using testing::LayoutLines;
using testing::SplitLines;

void LoadBytes(GameWorld& world, const std::string& bytes) {
    TextReader reader("test.sav", bytes);
    GameState loaded;
    ReadSavedGame(reader, world.Rules, loaded);
    AdoptLoadedState(world, std::move(loaded));
}

TEST(SavedGameLayout, WritesEveryValueOnItsLineInTheFixedOrder) {
    GameWorld world;
    BuildLayoutWorld(world);
    // Line by line first, so a difference names its line.
    EXPECT_EQ(SplitLines(SavedGameBytes(world)), LayoutLines());
    EXPECT_EQ(SavedGameBytes(world), JoinLines(LayoutLines()));
}

TEST(SavedGameLayout, ReadsBackEveryField) {
    GameWorld world;
    testing::UseSmallRules(world);
    LoadBytes(world, JoinLines(LayoutLines()));

    EXPECT_EQ(world.MapSizeX, 2);
    EXPECT_EQ(world.MapSizeY, 3);
    EXPECT_EQ(world.Map[2][1].Terrain, 4);  // x-major order: (2,1) is the fourth square
    EXPECT_EQ(world.Map[2][1].Pollution, 21);
    EXPECT_EQ(world.Map[1][1].Building, BuildingSkyringGate);
    EXPECT_EQ(world.Map[1][1].Visibility, 255);
    EXPECT_EQ(world.Map[2][3].Reserved, 7);
    EXPECT_EQ(world.Map[1][2].UnitsHere, (std::vector<uint32_t>{0, 1}));
    EXPECT_EQ(world.MonthCounter, 25);
    ASSERT_EQ(world.PlayerCount, 2);
    ASSERT_EQ(world.Players.size(), 3u);
    EXPECT_EQ(world.Players[1].Name, "Jméno hráče");
    EXPECT_EQ(world.Players[1].Nation, "Čechy");
    EXPECT_EQ(world.Players[1].Money, 10000.0L);
    EXPECT_EQ(world.Players[1].ResearchPoints, 0.5L);
    EXPECT_EQ(world.Players[1].ResearchLevel[2], 2);
    ASSERT_EQ(world.Players[1].Relations.size(), 1u);
    EXPECT_EQ(world.Players[1].Relations[0].OtherPlayer, 2u);
    EXPECT_EQ(world.Players[1].Relations[0].Value, 500);
    EXPECT_EQ(world.Players[2].Money, -2.5L);
    EXPECT_EQ(world.Players[2].Race, 2);
    EXPECT_EQ(world.LiveUnitCount, 1);
    EXPECT_EQ(world.CurrentUnit, 1);
    EXPECT_EQ(world.ViewOriginX, -3);
    EXPECT_EQ(world.ViewOriginY, 9);
    ASSERT_EQ(world.Units.size(), 2u);
    EXPECT_EQ(world.Units[1].Type, 2);
    EXPECT_EQ(world.Units[1].Y, 2);
    EXPECT_EQ(world.Units[1].Tasks.size(), 1u);
    ASSERT_EQ(world.Cities.size(), 2u);
    const mesto& city = world.Cities[1];
    EXPECT_EQ(city.Store[2], -5);
    EXPECT_EQ(city.Invested[4], 4);
    EXPECT_EQ(city.Worked[7], 1);
    EXPECT_EQ(city.Specialists[2], 1);
    EXPECT_EQ(city.ProducingBuilding, 1);
    EXPECT_EQ(city.Buildings, (std::vector<uint8_t>{0, 2}));
    ASSERT_EQ(city.Queue.size(), 2u);
    EXPECT_EQ(city.Queue[1].Item, 1);
    EXPECT_EQ(city.Queue[1].ItemKind, QueueUnit);
    EXPECT_EQ(SavedGameBytes(world), JoinLines(LayoutLines()));
}

// Worlds that differ from the layout fixture in one respect each; every one must come back
// exactly (the second save equals the first).
struct RoundTripCase {
    const char* name;
    void (*change)(GameWorld&);
};

const RoundTripCase roundTripCases[] = {
    {"empty lists everywhere",
     [](GameWorld& w) {
         w.Units[1].Tasks.clear();
         w.Players[1].Relations.clear();
         w.Cities[1].Buildings.clear();
         w.Cities[1].Queue.assign(1, QueueEntry{});
         w.Map[1][2].UnitsHere = {1};
     }},
    {"fractions and negative money",
     [](GameWorld& w) {
         w.Players[1].Money = 1.0L / 3.0L;
         w.Players[2].Money = -123456789.125L;
         w.Players[2].ResearchPoints = 1e-30L;
     }},
    {"relations and tasks with extreme values",
     [](GameWorld& w) {
         w.Players[2].Relations = {RelationEntry{1, 65535}, RelationEntry{0, 0}};
         w.Units[1].Tasks = {TaskEntry{3, 2, -2147483647 - 1, 2147483647}, TaskEntry{255, 65535, 0, -1}};
         w.Units[1].Role = 65535;
     }},
    {"a long queue and many buildings",
     [](GameWorld& w) {
         for (int i = 0; i < 20; ++i) w.Cities[1].Queue.push_back(QueueEntry{1 + i % 2, uint8_t(1 + i % 2)});
         w.Cities[1].Buildings = {0, 1, 2, 1, 2};
         w.Cities[1].Store[1] = INT64_MIN;
         w.Cities[1].Invested[1] = INT64_MAX;
     }},
    {"a square list entry beyond the unit table",
     [](GameWorld& w) { w.Map[2][3].UnitsHere = {4000000000u, 0, 0}; }},
    {"a destroyed city",
     [](GameWorld& w) {
         w.Cities[1].Owner = 0;
         w.Cities[1].Size = 0;
     }},
};

TEST(SavedGameRoundTrip, SmallHandBuiltWorldsComeBackExactly) {
    for (const auto& c : roundTripCases) {
        SCOPED_TRACE(c.name);
        GameWorld world;
        BuildLayoutWorld(world);
        c.change(world);
        const std::string first = SavedGameBytes(world);
        GameWorld loaded;
        testing::UseSmallRules(loaded);
        ASSERT_NO_THROW(LoadBytes(loaded, first));
        EXPECT_EQ(SavedGameBytes(loaded), first);
        EXPECT_EQ(loaded.Players[2].Relations.size(), world.Players[2].Relations.size());
        EXPECT_EQ(loaded.Units[1].Tasks.size(), world.Units[1].Tasks.size());
        EXPECT_EQ(loaded.Cities[1].Queue.size(), world.Cities[1].Queue.size());
        EXPECT_EQ(loaded.Map[2][3].UnitsHere, world.Map[2][3].UnitsHere);
    }
}

TEST(SavedGameRoundTrip, RealsKeepFifteenSignificantDigits) {
    GameWorld world;
    BuildLayoutWorld(world);
    world.Players[1].Money = 1.0L / 3.0L;
    const auto lines = SplitLines(SavedGameBytes(world));
    EXPECT_EQ(lines[64], " 3.33333333333333E-0001");
    GameWorld loaded;
    testing::UseSmallRules(loaded);
    LoadBytes(loaded, SavedGameBytes(world));
    EXPECT_NEAR(double(loaded.Players[1].Money), 1.0 / 3.0, 1e-15);
}

// A 3 x 3 map with units 1 .. 4; unit 2 was killed this turn.
void BuildWorldWithFreeSlot(GameWorld& world) {
    testing::UseSmallRules(world);
    world.MapSizeX = world.MapSizeY = 3;
    AllocateMap(world);
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 3; ++y) world.Map[x][y].Terrain = 1;
    world.MonthCounter = 5;
    world.PlayerCount = 2;
    world.Players.resize(3);
    world.Players[1].Number = 1;
    world.Players[2].Number = 2;
    world.Cities.clear();
    CreateCity(world, 0, 0, 0);
    world.Units.resize(1);
    CreateUnit(world, 1, 1, 0, 2, 1);
    CreateUnit(world, 2, 2, 0, 2, 1);
    CreateUnit(world, 3, 3, 0, 1, 2);
    CreateUnit(world, 2, 2, 0, 1, 2);
    KillUnit(world, 2);
}

TEST(SavedGameUnits, FreeSlotsAreClosedInTheWrittenCopyOnly) {
    GameWorld world;
    BuildWorldWithFreeSlot(world);
    world.CurrentUnit = 4;
    const std::string saved = SavedGameBytes(world);

    // The world in play is untouched.
    EXPECT_EQ(world.Units.size(), 5u);
    EXPECT_EQ(world.Map[2][2].UnitsHere, (std::vector<uint32_t>{0, 4}));
    EXPECT_EQ(world.CurrentUnit, 4);
    EXPECT_EQ(world.LiveUnitCount, 3);

    GameWorld loaded;
    testing::UseSmallRules(loaded);
    LoadBytes(loaded, saved);
    ASSERT_EQ(loaded.Units.size(), 4u);
    EXPECT_EQ(loaded.LiveUnitCount, 3);
    // The last unit moved into the free slot, and the current unit moved with it.
    EXPECT_EQ(loaded.Units[2].X, 2);
    EXPECT_EQ(loaded.Units[2].Owner, 2);
    EXPECT_EQ(loaded.Units[3].X, 3);
    EXPECT_EQ(loaded.CurrentUnit, 2);
    EXPECT_EQ(loaded.Map[2][2].UnitsHere, (std::vector<uint32_t>{2, 0}));

    // The copy is what the end of turn's compaction makes of the world.
    world.CurrentUnit = 1;
    loaded.CurrentUnit = 1;
    CompactUnits(world);
    EXPECT_EQ(SavedGameBytes(world), SavedGameBytes(loaded));
}

TEST(SavedGameUnits, NoLiveUnitIsLostBehindAUnitLeftWithoutHealth) {
    GameWorld world;
    BuildWorldWithFreeSlot(world);
    CreateUnit(world, 1, 3, 0, 1, 1);  // takes the free slot 2
    // A fight between computer players left unit 3 with no health but still owned, and the
    // live count no longer counts it.
    world.Units[3].Health = 0;
    world.LiveUnitCount = 3;

    GameWorld loaded;
    testing::UseSmallRules(loaded);
    LoadBytes(loaded, SavedGameBytes(world));
    int live = 0;
    for (size_t u = 1; u < loaded.Units.size(); ++u) live += loaded.Units[u].IsLive();
    EXPECT_EQ(live, 3);
    ASSERT_EQ(loaded.Units.size(), 5u);
    EXPECT_EQ(loaded.Units[4].X, 2);  // the highest unit is still there
    EXPECT_EQ(loaded.Units[4].Owner, 2);
}

TEST(SavedGameFiles, WritesTheLogOnlyWhenAskedWithTheGamesOwnWords) {
    testing::TempFolder folder;
    GameWorld world;
    testing::UseSmallRules(world);
    world.MapSizeX = 3;
    world.MapSizeY = 12;
    AllocateMap(world);
    world.MonthCounter = 1;
    world.PlayerCount = 1;
    world.Players.resize(2);
    world.Cities.clear();
    CreateCity(world, 0, 0, 0);
    world.Units.resize(1);
    CreateUnit(world, 3, 12, 0, 2, 1);
    CreateUnit(world, 3, 12, 0, 2, 1);
    world.Units[2].Tasks.push_back(TaskEntry{4, 1, -7, 9});
    CreateCity(world, 2, 5, 1);

    SaveGame(world, folder / "a.sav", folder / "LOG.txt");
    EXPECT_FALSE(std::filesystem::exists(folder / "LOG.txt"));

    world.Options.Switches[SwitchWriteLog] = 1;
    SaveGame(world, folder / "b.sav", folder / "LOG.txt");
    EXPECT_EQ(folder.Read("a.sav"), folder.Read("b.sav"));
    const auto log = SplitLines(folder.Read("LOG.txt"));
    ASSERT_GT(log.size(), 36u);
    EXPECT_EQ(log[0], "Na povrchu X:1 Y:1je 0 jednotek");
    EXPECT_EQ(log[1], "Na povrchu X:1 Y:2je 0 jednotek");
    EXPECT_EQ(log[12], "Na povrchu X:2 Y:1je 0 jednotek");
    EXPECT_EQ(log[35], "Na povrchu X:3 Y:12je 2 jednotek");
    EXPECT_EQ(log[36], "  Odkaz do pole jednotek na pozici 1");
    EXPECT_EQ(log[37], "  Odkaz do pole jednotek na pozici 2");
    const std::vector<std::string> rest(log.begin() + 38, log.end());
    const std::vector<std::string> expected = {
        "POCATEK JEDNOTKY cislo: 1/2", "X: 3", "Y: 12", "Cislo typu jednotky: 2",
        "Delka promenne informacniho pole jednotky je:1", "Informace: 0", "Informace: 0", "Informace: 0",
        "Informace: 0", "KONECJEDNOTKY",
        "POCATEK JEDNOTKY cislo: 2/2", "X: 3", "Y: 12", "Cislo typu jednotky: 2",
        "Delka promenne informacniho pole jednotky je:2", "Informace: 0", "Informace: 0", "Informace: 0",
        "Informace: 0", "Informace: 4", "Informace: 1", "Informace: -7", "Informace: 9", "KONECJEDNOTKY",
        "POCATEK MESTA cislo: 1/1", "X: 2", "Y: 5", "Majitel: 1", "Velikost: 1", "KONEC MESTA",
    };
    EXPECT_EQ(rest, expected);
}

TEST(SavedGameFiles, AFailedSaveKeepsThePreviousFile) {
    testing::TempFolder folder;
    GameWorld world;
    BuildLayoutWorld(world);
    world.Options.Switches[SwitchWriteLog] = 1;
    const std::string path = folder.Write("game.sav", "the previous save\r\n");
    const std::string log = folder.Write("LOG.txt", "the previous log\r\n");
    // The disk fills up half way through the save.
    const int status = testing::RunInChild(
        [&] {
            try {
                SaveGame(world, path, log);
            } catch (const FileError& e) {
                return e.File() == path ? 0 : 2;
            }
            return 1;
        },
        100);
    EXPECT_EQ(status, 0) << "1: the save succeeded, 2: the error names another file";
    EXPECT_EQ(folder.Read("game.sav"), "the previous save\r\n");
    EXPECT_EQ(folder.Read("LOG.txt"), "the previous log\r\n");
    EXPECT_TRUE(testing::TemporaryFilesIn(folder.Path()).empty());

    SaveGame(world, path, log);
    EXPECT_EQ(folder.Read("game.sav"), JoinLines(LayoutLines()));
}

TEST(SavedGameFiles, ALogThatCannotBeWrittenDoesNotStopTheSave) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    testing::TempFolder folder;
    GameWorld world;
    BuildLayoutWorld(world);
    world.Options.Switches[SwitchWriteLog] = 1;
    const std::string path = folder / "game.sav";
    folder.Write("LOG.txt/keep.txt", "a folder where the log should be");
    try {
        SaveGame(world, path, folder / "LOG.txt");
        ADD_FAILURE() << "the log's failure was not reported";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), folder / "LOG.txt" + ": is a folder");
    }
    EXPECT_EQ(folder.Read("game.sav"), JoinLines(LayoutLines()));
}

}  // namespace
}  // namespace skyring
