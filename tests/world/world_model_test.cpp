// The model operations that keep units, square lists, cities and the live-unit count
// consistent, and the two square rules every part shares.
#include <gtest/gtest.h>

#include <cstdlib>

#include "world/world.h"

using namespace skyring;

namespace {

// A 6 x 5 map of plains with two unit types: 1 a land unit, 2 a ship.
class SmallWorld : public ::testing::Test {
protected:
    // Type slot 0 stays empty, so types 1 and 2 are the real ones. Special code 3 in Specials[1]
    // makes type 1 a land unit and code 7 makes type 2 a ship, matching the CanEnterSquare checks
    // below. Units starts with only the empty slot 0, and CreateCity at (0, 0) for owner 0 fills
    // city slot 0, so the first real city gets number 1.
    void SetUp() override {
        world.Rules.UnitTypes.resize(3);
        world.Rules.UnitTypes[1].MaxHealth = 10;
        world.Rules.UnitTypes[1].MaxMoves = 3;
        world.Rules.UnitTypes[1].Specials[1] = 3;
        world.Rules.UnitTypes[2].MaxHealth = 20;
        world.Rules.UnitTypes[2].MaxMoves = 5;
        world.Rules.UnitTypes[2].Specials[1] = 7;
        world.MapSizeX = 6;
        world.MapSizeY = 5;
        // For a 6 x 5 map the grid is 9 x 8 (indices 0..8 and 0..7), and the loop below sets
        // terrain only on the playing area 1..6 by 1..5.
        AllocateMap(world);
        for (int x = 1; x <= 6; ++x)
            for (int y = 1; y <= 5; ++y) world.Map[x][y].Terrain = 1;
        world.Units.resize(1);
        world.Cities.clear();
        CreateCity(world, 0, 0, 0);
    }

    // Returns a reference, so a case can overwrite a square's list directly.
    std::vector<uint32_t>& ListAt(int x, int y) { return world.Map[x][y].UnitsHere; }

    GameWorld world;
};

}  // namespace

// Columns and Rows are MapSizeX + 3 and MapSizeY + 3 (6 gives 9, 5 gives 8, 2 gives 5).
// Reallocating clears every square, including the old last square that was set to terrain 4.
TEST_F(SmallWorld, AllocateMapHasAZeroMarginAroundThePlayingArea) {
    EXPECT_EQ(world.Map.Columns(), 9);
    EXPECT_EQ(world.Map.Rows(), 8);
    world.Map[8][7].Terrain = 4;
    world.MapSizeX = world.MapSizeY = 2;
    AllocateMap(world);
    EXPECT_EQ(world.Map.Columns(), 5);
    EXPECT_EQ(world.Map.Rows(), 5);
    for (const udaje& square : world.Map.All()) EXPECT_EQ(square.Terrain, 0);
}

// The arguments are x, y, producing city, type and owner. Health and Moves come from the type's
// MaxHealth and MaxMoves (20 and 5 for type 2). One task of kind 0 is added, the unit's number
// goes into the square's list, and LiveUnitCount rises by one.
TEST_F(SmallWorld, CreateUnitFillsTheRecordFromItsType) {
    const int32_t n = CreateUnit(world, 2, 3, 0, 2, 1);
    ASSERT_EQ(n, 1);
    const jednotka& u = world.Units[n];
    EXPECT_EQ(u.X, 2);
    EXPECT_EQ(u.Y, 3);
    EXPECT_EQ(u.Owner, 1);
    EXPECT_EQ(u.Type, 2);
    EXPECT_EQ(u.Health, 20);
    EXPECT_EQ(u.Moves, 5);
    EXPECT_EQ(u.Role, 0);
    ASSERT_EQ(u.Tasks.size(), 1u);
    EXPECT_EQ(u.Tasks[0].Kind, 0);
    EXPECT_EQ(ListAt(2, 3), std::vector<uint32_t>{1});
    EXPECT_EQ(world.LiveUnitCount, 1);
}

// A role set on the producing city goes only to the next unit from it and is then reset to 0, so
// the second unit gets role 0.
TEST_F(SmallWorld, CreateUnitTakesTheProducingCitysRoleAndClearsIt) {
    const int32_t city = CreateCity(world, 3, 3, 2);
    world.Cities[city].NextUnitRole = 4;
    const int32_t first = CreateUnit(world, 3, 3, city, 1, 2);
    EXPECT_EQ(world.Units[first].Role, 4);
    EXPECT_EQ(world.Cities[city].NextUnitRole, 0);
    const int32_t second = CreateUnit(world, 3, 3, city, 1, 2);
    EXPECT_EQ(world.Units[second].Role, 0);
}

// After units 1 and 3 are killed, free slots are reused highest first (3, then 1), and only then
// is a new slot 5 appended. The stored LiveUnitCount must agree with a fresh CountLiveUnits.
TEST_F(SmallWorld, NewUnitsReuseTheHighestFreeSlotThenAppend) {
    for (int i = 0; i < 4; ++i) CreateUnit(world, 1, 1, 0, 1, 1);
    ASSERT_EQ(world.Units.size(), 5u);
    KillUnit(world, 1);
    KillUnit(world, 3);
    EXPECT_EQ(world.LiveUnitCount, 2);
    EXPECT_EQ(CreateUnit(world, 2, 2, 0, 1, 1), 3);
    EXPECT_EQ(CreateUnit(world, 2, 2, 0, 1, 1), 1);
    EXPECT_EQ(CreateUnit(world, 2, 2, 0, 1, 1), 5);
    EXPECT_EQ(world.LiveUnitCount, 5);
    EXPECT_EQ(CountLiveUnits(world), 5);
}

// KillUnit zeroes the position, owner, type and health and clears the tasks. It writes 0 over the
// unit's entry in the square list instead of removing it, so the other entries keep their places
// and the slot stays in Units.
TEST_F(SmallWorld, KillUnitLeavesAnEmptyEntryThatTheNextArrivalTakes) {
    const int32_t a = CreateUnit(world, 4, 2, 0, 1, 1);
    const int32_t b = CreateUnit(world, 4, 2, 0, 1, 2);
    world.Units[a].ReservedA = 7;
    KillUnit(world, a);
    EXPECT_EQ(ListAt(4, 2), (std::vector<uint32_t>{0, uint32_t(b)}));
    const jednotka& dead = world.Units[a];
    EXPECT_EQ(dead.X, 0);
    EXPECT_EQ(dead.Y, 0);
    EXPECT_EQ(dead.Owner, 0);
    EXPECT_EQ(dead.Type, 0);
    EXPECT_EQ(dead.Health, 0);
    EXPECT_TRUE(dead.Tasks.empty());
    EXPECT_EQ(dead.ReservedA, 7) << "the reserved fields are not touched";
    EXPECT_EQ(world.LiveUnitCount, 1);
    EXPECT_EQ(world.Units.size(), 3u) << "the slot stays";

    // A unit walking in from elsewhere takes the empty entry.
    const int32_t c = CreateUnit(world, 5, 5, 0, 1, 1);
    // RemoveUnitFromSquare also leaves a 0 behind. AddUnitToSquare then puts unit c into the empty
    // entry at (4, 2) rather than adding a new entry.
    RemoveUnitFromSquare(world, uint32_t(c), 5, 5);
    world.Units[c].X = 4;
    world.Units[c].Y = 2;
    AddUnitToSquare(world, uint32_t(c), 4, 2);
    EXPECT_EQ(ListAt(4, 2), (std::vector<uint32_t>{uint32_t(c), uint32_t(b)}));
    EXPECT_EQ(ListAt(5, 5), std::vector<uint32_t>{0});
}

// Squares outside 1..MapSizeX by 1..MapSizeY are left untouched: here the margin square (0, 0) and
// column 7, which lies beyond the width of 6.
TEST_F(SmallWorld, RemoveUnitFromSquareIgnoresSquaresOffTheMap) {
    world.Map[0][0].UnitsHere = {3};
    world.Map[7][1].UnitsHere = {3};
    RemoveUnitFromSquare(world, 3, 0, 0);
    RemoveUnitFromSquare(world, 3, 7, 1);
    EXPECT_EQ(world.Map[0][0].UnitsHere, std::vector<uint32_t>{3});
    EXPECT_EQ(world.Map[7][1].UnitsHere, std::vector<uint32_t>{3});
}

TEST_F(SmallWorld, CompactUnitsMovesUnitsFromTheEndIntoTheFreeSlots) {
    // Units 1..7, each on a square of its own; 2 and 5 are killed.
    for (int i = 1; i <= 7; ++i) CreateUnit(world, i <= 6 ? i : 1, i <= 6 ? 1 : 2, 0, 1, uint16_t(i % 3 + 1));
    const jednotka seventh = world.Units[7];
    const jednotka sixth = world.Units[6];
    KillUnit(world, 2);
    KillUnit(world, 5);

    // Compaction moves the last unit, 7, into free slot 2 and then unit 6 into slot 5. Units
    // shrinks to 6 entries, and the moved units are renumbered in their squares' lists.
    CompactUnits(world);

    ASSERT_EQ(world.Units.size(), 6u);
    EXPECT_EQ(world.LiveUnitCount, 5);
    EXPECT_EQ(world.Units[2].X, seventh.X);
    EXPECT_EQ(world.Units[2].Y, seventh.Y);
    EXPECT_EQ(world.Units[2].Owner, seventh.Owner);
    EXPECT_EQ(world.Units[5].X, sixth.X);
    EXPECT_EQ(world.Units[5].Owner, sixth.Owner);
    // The moved units stand in their squares' lists under their new numbers.
    EXPECT_EQ(ListAt(1, 2), std::vector<uint32_t>{2});
    EXPECT_EQ(ListAt(6, 1), std::vector<uint32_t>{5});
    // The squares of the killed units keep their 0 entries, because CompactUnits does not shorten
    // square lists.
    EXPECT_EQ(ListAt(2, 1), std::vector<uint32_t>{0});
    EXPECT_EQ(ListAt(5, 1), std::vector<uint32_t>{0});
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(world.Units[n].IsLive()) << n;
}

TEST_F(SmallWorld, CompactUnitsDropsFreeSlotsAtTheEndAndRecounts) {
    // All four units share (3, 3) with the list 1, 2, 3, 4; after the kills the list reads 0, 2,
    // 0, 0.
    for (int i = 0; i < 4; ++i) CreateUnit(world, 3, 3, 0, 1, 1);
    KillUnit(world, 4);
    KillUnit(world, 3);
    KillUnit(world, 1);
    // The free slot 3 is moved into slot 1 first, then unit 2 follows it there.
    CompactUnits(world);
    EXPECT_EQ(world.Units.size(), 2u);
    EXPECT_EQ(world.Units[1].Type, 1);
    EXPECT_EQ(world.LiveUnitCount, 1);
    // Only unit 2's entry changes, to its new number 1. The three 0 entries stay until
    // CompactSquareLists runs.
    EXPECT_EQ(ListAt(3, 3), (std::vector<uint32_t>{1, 0, 0, 0}));
}

// A list's last entry moves into its first 0 and the list shrinks by one: 0,4,0,9 becomes 9,4,0,
// and 0,7 becomes 7. A trailing 0 is kept, as in 3,0, in the result 9,4,0 and in a lone 0. An
// empty list stays empty.
TEST_F(SmallWorld, CompactSquareListsFillsHolesFromTheEnd) {
    struct Case {
        std::vector<uint32_t> before;
        std::vector<uint32_t> after;
    };
    const Case cases[] = {
        {{0, 4, 0, 9}, {9, 4, 0}},
        {{0, 0, 5}, {5, 0}},
        {{0}, {0}},
        {{3, 0}, {3, 0}},
        {{0, 7}, {7}},
        {{}, {}},
        {{1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        ListAt(2, 2) = c.before;
        // The margin square (0, 2) holds a 0 entry and must stay unchanged, so only squares on the
        // playing area are compacted.
        world.Map[0][2].UnitsHere = {0, 1};  // the margin is left alone
        CompactSquareLists(world);
        EXPECT_EQ(ListAt(2, 2), c.after) << ::testing::PrintToString(c.before);
        EXPECT_EQ(world.Map[0][2].UnitsHere, (std::vector<uint32_t>{0, 1}));
    }
}

// A new city starts at size 1 with 10 in Store[1] and works only slot 7, its own square. It gets
// one queue entry and one building entry and takes the surface and building ownership of its
// square. The first city has index and Number 1; the next one gets index 2.
TEST_F(SmallWorld, CreateCityFillsANewRecordAndMarksItsSquare) {
    const int32_t n = CreateCity(world, 3, 2, 2);
    ASSERT_EQ(n, 1);
    const mesto& c = world.Cities[n];
    EXPECT_EQ(c.X, 3);
    EXPECT_EQ(c.Y, 2);
    EXPECT_EQ(c.Owner, 2);
    EXPECT_EQ(c.Size, 1);
    EXPECT_EQ(c.Number, 1);
    EXPECT_EQ(c.Store[1], 10);
    EXPECT_EQ(c.Store[2], 0);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(c.Worked[k], k == 7 ? 1 : 0) << k;
    EXPECT_EQ(c.Queue.size(), 1u);
    EXPECT_EQ(c.Buildings.size(), 1u);
    EXPECT_EQ(world.Map[3][2].SurfaceOwner, 2);
    EXPECT_EQ(world.Map[3][2].BuildingOwner, 2);
    EXPECT_EQ(world.Map[3][2].Building, 0) << "the caller marks the city";
    EXPECT_EQ(CreateCity(world, 5, 5, 3), 2);
}

// Only player 1's cities reveal the map. A city for owner 2 changes no Visibility, while one at
// (1, 1) sets 255 on the block 1 - 3 .. 1 + 3 in each direction, clipped to 1..4, and leaves the
// margin at 0.
TEST_F(SmallWorld, CreateCityRevealsOnlyForPlayerOneAndOnlyOnTheMap) {
    CreateCity(world, 3, 3, 2);
    for (const udaje& square : world.Map.All()) EXPECT_EQ(square.Visibility, 0);

    CreateCity(world, 1, 1, 1);
    for (int x = 0; x < world.Map.Columns(); ++x)
        for (int y = 0; y < world.Map.Rows(); ++y) {
            const bool inside = x >= 1 && x <= 4 && y >= 1 && y <= 4;
            EXPECT_EQ(world.Map[x][y].Visibility, inside ? 255 : 0) << x << "," << y;
        }
}

// ResetWorld turns off the UI's map timer, empties units and cities, and leaves two player entries
// and a 0 x 0 map, whose grid is a bare 3 x 3. MonthCounter and LiveUnitCount keep their values.
TEST_F(SmallWorld, ResetWorldEmptiesEverythingButTheCounters) {
    CreateUnit(world, 1, 1, 0, 1, 1);
    CreateCity(world, 2, 2, 1);
    world.Players.resize(4);
    world.MonthCounter = 30;
    RecordingUserInterface ui;
    world.Ui = &ui;
    ResetWorld(world);
    EXPECT_FALSE(ui.MapTimerEnabled);
    EXPECT_TRUE(world.Units.empty());
    EXPECT_TRUE(world.Cities.empty());
    EXPECT_EQ(world.Players.size(), 2u);
    EXPECT_EQ(world.MapSizeX, 0);
    EXPECT_EQ(world.Map.Columns(), 3);
    EXPECT_EQ(world.Map.Rows(), 3);
    EXPECT_EQ(world.MonthCounter, 30);
    EXPECT_EQ(world.LiveUnitCount, 1);
}

// The month is counter mod 12 and the year is counter div 12: 25 gives month 1 of year 2, 12 gives
// month 0 of year 1, and 35 gives month 11 of year 2.
TEST(GameDate, MonthAndYearOfTheCounter) {
    struct Case {
        int32_t counter, month, year;
    };
    for (const Case c : {Case{25, 1, 2}, Case{1, 1, 0}, Case{12, 0, 1}, Case{0, 0, 0}, Case{35, 11, 2}}) {
        EXPECT_EQ(GameMonth(c.counter), c.month) << c.counter;
        EXPECT_EQ(GameYear(c.counter), c.year) << c.counter;
    }
}

// Exactly 13 offsets have |dx| + |dy| <= 2 (1 + 4 + 8), so 13 distinct entries within that
// distance cover all of them. Slot 7 is (0, 0), and slots 1, 13, 5 and 9 are pinned to the four
// offsets at distance 2 along an axis.
TEST(CitySlots, ThirteenSquaresWithinTwoStepsAndSlotSevenTheCity) {
    EXPECT_EQ(CitySlotOffsets[7].dx, 0);
    EXPECT_EQ(CitySlotOffsets[7].dy, 0);
    EXPECT_EQ(CitySlotOffsets[1].dx, 2);
    EXPECT_EQ(CitySlotOffsets[13].dx, -2);
    EXPECT_EQ(CitySlotOffsets[5].dy, -2);
    EXPECT_EQ(CitySlotOffsets[9].dy, 2);
    for (int k = 1; k <= 13; ++k) {
        EXPECT_LE(std::abs(CitySlotOffsets[k].dx) + std::abs(CitySlotOffsets[k].dy), 2) << k;
        for (int j = 1; j < k; ++j)
            EXPECT_FALSE(CitySlotOffsets[k].dx == CitySlotOffsets[j].dx && CitySlotOffsets[k].dy == CitySlotOffsets[j].dy)
                << k << " and " << j;
    }
}

// ---- Movement classes ------------------------------------------------------------------------

TEST(CanEnterSquare, MovementClassesAgainstTerrainFlags) {
    // Only the flag value 1 counts as set, so terrain 6, whose flag 1 holds 2, admits no unit
    // type.
    GameWorld world;
    // Terrains 1..5: flag 1 only, flag 2 only, flag 3 only, flag 4 only, no flag; terrain 6
    // has flag 1 holding 2, which is not "set".
    world.Rules.TerrainTypes.resize(7);
    for (int t = 1; t <= 4; ++t) world.Rules.TerrainTypes[t].MoveClass[t] = 1;
    world.Rules.TerrainTypes[6].MoveClass[1] = 2;
    // Unit types by their special codes (the code may be in any of the ten slots).
    const std::vector<std::vector<uint8_t>> specials = {{3}, {7}, {4}, {5}, {1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, {7, 3}, {}};
    world.Rules.UnitTypes.resize(specials.size() + 1);
    for (size_t i = 0; i < specials.size(); ++i)
        for (size_t s = 0; s < specials[i].size(); ++s) world.Rules.UnitTypes[i + 1].Specials[s + 1] = specials[i][s];
    world.MapSizeX = 6;
    world.MapSizeY = 1;
    AllocateMap(world);
    // Square x of the single row carries terrain x, so character x of each expected row stands for
    // terrain x.
    for (int x = 1; x <= 6; ++x) world.Map[x][1].Terrain = uint8_t(x);

    // Rows: unit types 1..8; columns: terrains 1..6.
    const char* expected[] = {
        "100000",  // 3: land
        "010000",  // 7: sea
        "111100",  // 4: everywhere with a flag
        "111100",  // 5: everywhere with a flag
        "000000",  // 1 alone (a builder code) moves nowhere
        "100000",  // 3 in the tenth slot
        "110000",  // 7 and 3
        "000000",  // no codes
    };
    // Codes 3 and 7 need flags 1 and 2 respectively, while codes 4 and 5 enter any terrain with
    // one of flags 1..4 set. These hold wherever in the ten slots a code sits.
    for (int type = 1; type <= 8; ++type)
        for (int x = 1; x <= 6; ++x)
            EXPECT_EQ(CanEnterSquare(world, type, x, 1, EnterSubject::UnitType), expected[type - 1][x - 1] == '1')
                << "type " << type << " on terrain " << x;

    // Mode 1 takes the type of the unit; other modes and squares off the map say no.
    world.Units.resize(1);
    // Type 2 is the ship (code 7), so it may enter terrain 2, which has flag 2, but not terrain 1.
    const int32_t ship = CreateUnit(world, 2, 1, 0, 2, 1);
    EXPECT_TRUE(CanEnterSquare(world, ship, 2, 1, EnterSubject::Unit));
    EXPECT_FALSE(CanEnterSquare(world, ship, 1, 1, EnterSubject::Unit));
    EXPECT_FALSE(CanEnterSquare(world, 3, 1, 1, EnterSubject(3))) << "a mode that names no subject enters nowhere";
    EXPECT_FALSE(CanEnterSquare(world, 0, 1, 1, EnterSubject::Unit)) << "the empty unit 0 has no type";
    EXPECT_FALSE(CanEnterSquare(world, 99, 1, 1, EnterSubject::Unit)) << "no such unit";
    // Squares outside the 6 x 1 area are refused, including margin column 0, column 7 and row 2.
    EXPECT_FALSE(CanEnterSquare(world, 3, 0, 1, EnterSubject::UnitType));
    EXPECT_FALSE(CanEnterSquare(world, 3, 7, 1, EnterSubject::UnitType));
    EXPECT_FALSE(CanEnterSquare(world, 3, 1, 2, EnterSubject::UnitType));
}

// RevealAround(world, x, y, r) sets 255 on the block x - r..x + r by y - r..y + r, clipped to the
// map. Around (1, 4) with r = 1 that is x 1..2 and y 3..5, and column 0 stays hidden.
TEST(RevealAround, ASquareBlockClippedToTheMap) {
    GameWorld world;
    world.MapSizeX = 5;
    world.MapSizeY = 5;
    AllocateMap(world);
    RevealAround(world, 1, 4, 1);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            const bool inside = x >= 1 && x <= 2 && y >= 3 && y <= 5;
            EXPECT_EQ(world.Map[x][y].Visibility, inside ? 255 : 0) << x << "," << y;
        }
}
