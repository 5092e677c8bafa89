// The month's sequence: the order of its steps, compacting cities, the fog of war, the raider
// event and handing the game back to player 1.
#include "turn/end_of_turn.h"

#include <algorithm>
#include <utility>

#include "fixture.h"
#include "turn/raiders.h"
#include "turn/visibility.h"

namespace skyring::testing {
namespace {

using EndOfTurnTest = TurnTest;

TEST_F(EndOfTurnTest, CalendarMovesOneMonthAndComputerPlayersActAfterTheEconomy) {
    world.Options.Switches[SwitchRandomEvents] = 0;
    const int unit = CreateUnit(world, 3, 3, 0, Builder, 2);
    world.Units[unit].Moves = 0;
    const int c = FoundCity(world, 5, 5, 2);
    world.Cities[c].Store[2] = 0;
    world.Cities[c].Buildings = {0, Mint};
    // 100 points is enough for level 1 of FieldTanks, so the research step raises it within this
    // same month.
    world.Players[2].ResearchTarget = FieldTanks;
    world.Players[2].ResearchPoints = 100;

    int calls = 0;
    EndOfTurn(world, [&](GameWorld& w) {
        ++calls;
        EXPECT_EQ(w.MonthCounter, 2);
        EXPECT_EQ(w.Units[unit].Moves, 3);                // movement restored first
        EXPECT_EQ(w.Players[2].Money, 10 + 1);  // the mint, then the city square's work as money
        EXPECT_EQ(w.Players[2].ResearchLevel[FieldTanks], 1);  // research before them
        // Setting CurrentPlayer to 2 inside the callback lets the test show that EndOfTurn hands
        // the game back to player 1 after the computer players.
        w.CurrentPlayer = 2;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world.CurrentPlayer, 1);
    EXPECT_EQ(GameMonth(world.MonthCounter), 2);
    EXPECT_EQ(GameYear(world.MonthCounter), 0);
}

TEST_F(EndOfTurnTest, CitiesAreSettledInOrderWithIncomeBookedAtOnce) {
    // City 1 mints 10 money; city 2's lab (upkeep 4) can only work because city 1 came first.
    const int first = FoundCity(world, 3, 3, 1);
    const int second = FoundCity(world, 7, 7, 1);
    world.Cities[first].Buildings = {0, Mint};
    world.Cities[second].Buildings = {0, Lab};
    world.Cities[first].Worked = {};
    world.Cities[second].Worked = {};
    // An empty callback runs the month with no computer-player step. Neither city works a square,
    // so the only income is the mint's 10, less the lab's 4, and the lab's 3 research points.
    EndOfTurn(world, {});
    EXPECT_EQ(world.Players[1].ResearchPoints, 3);
    EXPECT_EQ(world.Players[1].Money, 6);
}

TEST_F(EndOfTurnTest, BuildingPollutionSpreadsInTheSameMonth) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Rules.CityBuildingTypes[Farm].Pollution = 800;
    world.Cities[c].Buildings = {0, Farm};
    world.Players[1].Money = 10;
    EndOfTurn(world, {});
    // Reaching at least 99 on the diagonal neighbour shows that the spreading ran after the farm's
    // 800 was booked in the same EndOfTurn.
    EXPECT_GE(world.Map[4][4].Pollution, 99);
}

TEST_F(EndOfTurnTest, DeadUnitsKeepNoMovesAndTheFirstMovableUnitIsSelected) {
    const int dead = CreateUnit(world, 2, 2, 0, Builder, 1);
    KillUnit(world, dead);
    const int tank = CreateUnit(world, 4, 6, 0, Tank, 1);
    world.Units[tank].Moves = 0;
    world.CurrentUnit = 77;
    world.Options.Switches[SwitchRandomEvents] = 0;

    EndOfTurn(world, {});

    // The free slot was compacted away; the tank moved into slot 1.
    ASSERT_EQ(world.Units.size(), 2u);
    EXPECT_EQ(world.Units[1].Type, Tank);
    EXPECT_EQ(world.Units[1].Moves, 2);
    EXPECT_EQ(world.CurrentUnit, 1);
    // The view origin is worked out from the selected unit's square: for the tank at (4,6) it
    // becomes -(4 + 3) = -7 and 15 - 6 = 9.
    EXPECT_EQ(world.ViewOriginX, -(4 + 3));
    EXPECT_EQ(world.ViewOriginY, 15 - 6);
}

TEST_F(EndOfTurnTest, WithoutAMovableUnitTheViewStays) {
    world.ViewOriginX = 11;
    world.ViewOriginY = -4;
    world.CurrentUnit = 3;
    // The only unit belongs to player 2, so player 1 has nothing to select. CurrentUnit drops to 0
    // and the view origin is left where it was.
    CreateUnit(world, 4, 6, 0, Tank, 2);
    EndOfTurn(world, {});
    EXPECT_EQ(world.CurrentUnit, 0);
    EXPECT_EQ(world.ViewOriginX, 11);
    EXPECT_EQ(world.ViewOriginY, -4);
}

TEST_F(EndOfTurnTest, TwoDestroyedCitiesAreRemovedOverTwoMonths) {
    for (int i = 1; i <= 6; ++i) FoundCity(world, i, 1, 1);
    for (int c : {3, 5}) {
        world.Cities[c].Owner = 0;
        world.Cities[c].Size = 0;
    }
    world.Options.Switches[SwitchCityMemoryMessages] = 1;

    // Each call removes at most one destroyed city: it moves the last record into the first empty
    // slot and returns that slot's number. Here that is 3, filled by city 6, while city 5 waits in
    // place.
    EXPECT_EQ(CompactCities(world), 3);
    ASSERT_EQ(world.Cities.size(), 6u);
    EXPECT_EQ(world.Cities[3].X, 6);  // the last city moved into the slot, number and all
    EXPECT_EQ(world.Cities[3].Number, 6);
    EXPECT_EQ(world.Cities[5].Size, 0);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{
                            "INFO: Nastavuji podminku na true pro pozici 3 mesta v pameti",
                            "INFO: Toto mesto ma 0 obyvatel",
                            "INFO: Mesto na pozici: 3 v pameti,ktere ma: 0 obyvatel, nahrazuji mestem z pozice6 v pameti,ktere ma: 1",
                        }));

    world.Options.Switches[SwitchCityMemoryMessages] = 0;
    ui.Lines.clear();
    // City 5 is now the last record, so the second call just drops it and returns 5, and the third
    // finds nothing destroyed and returns 0.
    EXPECT_EQ(CompactCities(world), 5);
    EXPECT_EQ(world.Cities.size(), 5u);
    EXPECT_EQ(CompactCities(world), 0);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(EndOfTurnTest, StarvedCityIsRemovedByTheSameEndOfTurn) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].Store[1] = -3;
    world.Cities[c].ProducingUnit = Builder;
    // Size 1 eating from -3 destroys the city, and the same month's compaction drops it, leaving
    // only record 0. The builder it was producing never appears.
    EndOfTurn(world, {});
    EXPECT_EQ(world.Cities.size(), 1u);
    EXPECT_EQ(world.Units.size(), 1u);  // a destroyed city produces nothing
}

// The fog is aged a few columns ahead of the sight in one walk over the map; on random maps it
// must equal ageing the whole map and then revealing.
TEST_F(EndOfTurnTest, FogInOneWalkEqualsAgeingThenRevealingTheWholeMap) {
    // The reference ages every square first: 255 becomes 254, 254 becomes 253, and 253 becomes a
    // picture of its building (0 to VisibilityRememberedEmpty, 253 and above to
    // VisibilityRememberedSpecial, any other value kept). It then reveals radius 2 around player
    // 1's cities, and radius 1 around player 1's buildings above BuildingCity and its live units.
    auto plainTwoPasses = [](GameWorld& w) {
        for (int x = 1; x <= w.MapSizeX; ++x)
            for (int y = 1; y <= w.MapSizeY; ++y) {
                udaje& s = w.Map[x][y];
                if (s.Visibility == 253)
                    s.Visibility = s.Building == 0 ? VisibilityRememberedEmpty
                                                   : s.Building >= 253 ? VisibilityRememberedSpecial : s.Building;
                else if (s.Visibility == 254)
                    s.Visibility = 253;
                else if (s.Visibility == 255)
                    s.Visibility = 254;
            }
        for (int x = 1; x <= w.MapSizeX; ++x)
            for (int y = 1; y <= w.MapSizeY; ++y) {
                const udaje& s = w.Map[x][y];
                if (s.SurfaceOwner == 1 && s.Building == BuildingCity) RevealAround(w, x, y, 2);
                else if (s.SurfaceOwner == 1 && s.Building > BuildingCity) RevealAround(w, x, y, 1);
                for (uint32_t n : s.UnitsHere)
                    if (n != 0 && n < w.Units.size() && w.Units[n].Owner == 1 && w.Units[n].Type != 0 && w.Units[n].Health != 0)
                        RevealAround(w, x, y, 1);
            }
    };
    // The sizes run from 1 × 1 and one-row or narrow maps up to 40 × 30, so the walk's look-ahead
    // meets the map edges in every shape. Each size seeds its own generator, so a failure repeats.
    for (const auto& [sx, sy] : {std::pair{1, 1}, {2, 9}, {3, 3}, {8, 1}, {16, 11}, {40, 30}}) {
        GameWorld fast;
        fast.Rules = world.Rules;
        fast.MapSizeX = sx;
        fast.MapSizeY = sy;
        AllocateMap(fast);
        // Units starts with one record, so created units get indices from 1, matching the
        // reference's skip of n == 0.
        fast.Units.resize(1);
        RandomGenerator maker;
        maker.Seed(uint64_t(sx * 100 + sy));
        const uint8_t visibilities[] = {0, 5, 252, 253, 254, 255};
        // Sparse, so that a reveal is often the only one to reach a square.
        const uint8_t buildings[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, BuildingCity, BuildingField, BuildingRoad, 249, 252, 254};
        for (int x = 1; x <= sx; ++x)
            for (int y = 1; y <= sy; ++y) {
                udaje& s = fast.Map[x][y];
                s.Visibility = visibilities[maker.Next(6)];
                s.Building = buildings[maker.Next(18)];
                s.SurfaceOwner = uint8_t(maker.Next(3));
                if (maker.Next(20) == 0) CreateUnit(fast, x, y, 0, Soldier, uint16_t(1 + maker.Next(2)));
            }
        GameWorld plain;
        plain.Rules = fast.Rules;
        plain.MapSizeX = sx;
        plain.MapSizeY = sy;
        plain.Map = fast.Map;
        plain.Units = fast.Units;
        // Four months take a 255 square through 254 and 253 to its remembered picture, and then
        // one month further.
        for (int month = 0; month < 4; ++month) {
            RefreshVisibility(fast);
            plainTwoPasses(plain);
            // The comparison spans Columns() × Rows() from 0, so the margin must match as well.
            for (int x = 0; x < fast.Map.Columns(); ++x)
                for (int y = 0; y < fast.Map.Rows(); ++y)
                    ASSERT_EQ(fast.Map[x][y].Visibility, plain.Map[x][y].Visibility)
                        << sx << " x " << sy << " at " << x << "," << y << " month " << month;
        }
    }
}

TEST_F(EndOfTurnTest, FogAgesThroughThreeMonthsToARememberedPicture) {
    world.Options.Switches[SwitchSeeEverything] = 0;
    // A square seen in month 0 reads 254, then 253, and from the third month on its remembered
    // value: the building's own number for a field (2) or a gate (249), and
    // VisibilityRememberedSpecial for 254 and 255.
    const struct { uint8_t building; std::array<uint8_t, 4> sequence; } cases[] = {
        {BuildingField, {254, 253, 2, 2}},
        {BuildingNone, {254, 253, 252, 252}},
        {BuildingSkyringGate, {254, 253, 249, 249}},
        {252, {254, 253, 252, 252}},
        {254, {254, 253, VisibilityRememberedSpecial, VisibilityRememberedSpecial}},
        {255, {254, 253, VisibilityRememberedSpecial, VisibilityRememberedSpecial}},
    };
    int y = 1;
    for (const auto& t : cases) {
        world.Map[8][y].Building = t.building;
        world.Map[8][y].Visibility = 255;
        y += 1;  // column 8 is out of every sight of this world
    }
    // Square (2,2) starts at 0, never seen, and must stay 0: ageing touches only 253, 254 and 255.
    world.Map[2][2].Visibility = 0;
    for (int month = 0; month < 4; ++month) {
        EndOfTurn(world, {});
        y = 1;
        for (const auto& t : cases) {
            EXPECT_EQ(world.Map[8][y].Visibility, t.sequence[month]) << "building " << int(t.building) << " month " << month;
            y += 1;  // column 8 is out of every sight of this world
        }
    }
    EXPECT_EQ(world.Map[2][2].Visibility, 0);
}

TEST_F(EndOfTurnTest, PlayerOnesPossessionsSeeAroundThem) {
    world.Options.Switches[SwitchSeeEverything] = 0;
    FoundCity(world, 3, 3, 1);        // radius 2
    world.Map[8][8].Building = BuildingField;
    world.Map[8][8].SurfaceOwner = 1;  // radius 1
    CreateUnit(world, 8, 3, 0, Builder, 1);  // radius 1
    CreateUnit(world, 3, 8, 0, Builder, 2);  // not player 1's
    for (auto& square : world.Map.All()) square.Visibility = 0;

    RefreshVisibility(world);

    // The city at (3,3) with radius 2 reaches (1,1) and (5,5) but not (6,3). The field at (8,8)
    // reaches (9,9) but not (10,10). The builder at (8,3) reaches (9,2) and (7,4), while player
    // 2's builder at (3,8) reveals nothing.
    auto seen = [&](int x, int y) { return world.Map[x][y].Visibility == 255; };
    EXPECT_TRUE(seen(1, 1));
    EXPECT_TRUE(seen(5, 5));
    EXPECT_FALSE(seen(6, 3));
    EXPECT_TRUE(seen(9, 9));
    EXPECT_FALSE(seen(10, 10));
    EXPECT_TRUE(seen(9, 2));
    EXPECT_TRUE(seen(7, 4));
    EXPECT_FALSE(seen(3, 8));
    EXPECT_EQ(world.Map[0][0].Visibility, 0);  // the margin is not the map
}

TEST_F(EndOfTurnTest, SeeingEverythingKeepsTheMapInView) {
    world.Options.Switches[SwitchSeeEverything] = 1;
    world.Map[6][6].Visibility = 255;
    for (int month = 0; month < 3; ++month) EndOfTurn(world, {});
    EXPECT_EQ(world.Map[6][6].Visibility, 255);
}

TEST_F(EndOfTurnTest, MapTimerAndMinimapFollowTheirSwitches) {
    world.Options.Switches[SwitchRenderOnChange] = 1;
    world.Options.Switches[SwitchMinimapEveryTurn] = 1;
    ui.MapTimerEnabled = false;
    // The callback clears the flag, so the true read afterwards shows that the timer is switched
    // on again after the computer players. The minimap is redrawn once.
    EndOfTurn(world, [&](GameWorld&) {
        EXPECT_TRUE(ui.MapTimerEnabled);
        ui.MapTimerEnabled = false;
    });
    EXPECT_TRUE(ui.MapTimerEnabled);
    EXPECT_EQ(ui.MinimapRedraws, 1);

    // With both switches off the flag stays false and the redraw count stays at the 1 from the
    // first month.
    world.Options.Switches[SwitchRenderOnChange] = 0;
    world.Options.Switches[SwitchMinimapEveryTurn] = 0;
    ui.MapTimerEnabled = false;
    EndOfTurn(world, {});
    EXPECT_FALSE(ui.MapTimerEnabled);
    EXPECT_EQ(ui.MinimapRedraws, 1);
}

TEST_F(EndOfTurnTest, WithoutRandomEventsTheGeneratorIsLeftAlone) {
    world.Options.Switches[SwitchRandomEvents] = 0;
    world.Players[2].ResearchTarget = FieldInfantry;  // no draw for a new target
    RandomGenerator before = world.Rng;
    EndOfTurn(world, {});
    EXPECT_EQ(world.Rng.Next(1000000), before.Next(1000000));

    world.Options.Switches[SwitchRandomEvents] = 1;
    before = world.Rng;
    EndOfTurn(world, {});
    EXPECT_NE(world.Rng.Next(1000000), before.Next(1000000));
}

// The raiders need unit type 184, military group 2 and a Skyring gate on the map.
class RaiderTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        // Unit types are extended up to RaiderUnitType with copies of Soldier, so the raider type
        // has Soldier's values under its own name.
        world.Rules.UnitTypes.resize(RaiderUnitType + 1, world.Rules.UnitTypes[Soldier]);
        world.Rules.UnitTypes[RaiderUnitType].Name = "Nájezdník";
        world.Map[6][2].Building = BuildingSkyringGate;
        world.Map[7][9].Building = BuildingSkyringGate;  // the last one in the scan
        // 30 pictures is more than the 21 the raider flag needs; the test below shows that 20
        // gives flag 0.
        world.Assets.FlagPictures = 30;
    }
};

TEST_F(RaiderTest, RaiderNationAppearsAtTheLastGate) {
    // A fixed seed makes the drawn values and the number of created units repeat from run to run.
    world.Rng.Seed(3);
    ASSERT_TRUE(SpawnRaiderNation(world));
    ASSERT_EQ(world.PlayerCount, 3);
    ASSERT_EQ(world.Players.size(), 4u);
    const hraciinfo& raider = world.Players[3];
    EXPECT_EQ(raider.Number, 3u);
    EXPECT_EQ(raider.Name, "Kharun");
    EXPECT_EQ(raider.Nation, "Kharun");
    EXPECT_EQ(raider.Flag, 21);
    EXPECT_EQ(raider.Aggression, 255);
    EXPECT_EQ(raider.Race, 2);
    EXPECT_GE(raider.TechFocus, 1);
    EXPECT_LE(raider.TechFocus, 7);
    EXPECT_EQ(raider.Money, 25000);
    EXPECT_EQ(raider.ResearchTarget, 0);

    // Two rounds (the group lists two units) of 0..10 units each, all of the raiders' type.
    const int created = int(world.Units.size()) - 1;
    EXPECT_LE(created, 20);
    for (int i = 1; i <= created; ++i) {
        EXPECT_EQ(world.Units[i].Type, RaiderUnitType);
        EXPECT_EQ(world.Units[i].Owner, 3);
        EXPECT_EQ(world.Units[i].X, 7);
        EXPECT_EQ(world.Units[i].Y, 9);
    }
    // Every created unit is listed on the gate square at (7,9), and the live-unit count equals the
    // number created.
    EXPECT_EQ(int(world.Map[7][9].UnitsHere.size()), created);
    EXPECT_EQ(world.LiveUnitCount, created);
}

TEST_F(RaiderTest, FlagNeedsTwentyOneFlagPictures) {
    world.Assets.FlagPictures = 20;
    ASSERT_TRUE(SpawnRaiderNation(world));
    EXPECT_EQ(world.Players[3].Flag, 0);
}

TEST_F(RaiderTest, EventIsSkippedWhenTheRulesOrTheMapLackTheRaiders) {
    const struct {
        const char* name;
        void (*spoil)(GameWorld&);
    } cases[] = {
        {"no unit type 184", [](GameWorld& w) { w.Rules.UnitTypes.resize(RaiderUnitType); }},
        {"no group 2", [](GameWorld& w) { w.Rules.MilitaryGroups.resize(RaiderGroup); }},
        {"group 2 without its list", [](GameWorld& w) { w.Rules.MilitaryGroups[RaiderGroup].AllowedUnits.clear(); }},
        {"no gate", [](GameWorld& w) { w.Map[6][2].Building = w.Map[7][9].Building = BuildingNone; }},
        {"no player number left", [](GameWorld& w) {
             // 255 players fill every number a player can have, so there is none left for the
             // raiders.
             w.PlayerCount = 255;
             w.Players.resize(256);
         }},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        // SetUp runs again for each case, so one spoilt world does not carry over into the next.
        SetUp();
        t.spoil(world);
        const uint16_t players = world.PlayerCount;
        const size_t records = world.Players.size();
        EXPECT_FALSE(SpawnRaiderNation(world));
        // A refused spawn leaves the player count, the player records and the units exactly as
        // they were.
        EXPECT_EQ(world.PlayerCount, players);
        EXPECT_EQ(world.Players.size(), records);
        EXPECT_EQ(world.Units.size(), 1u);
    }
}

TEST_F(RaiderTest, RaidersTakeTheirFirstTurnInTheMonthTheyAppear) {
    // The event comes one month in 120; a long run of months must bring it.
    world.Options.Switches[SwitchRandomEvents] = 1;
    int seenByComputerPlayers = 0;
    // The loop stops in the month the raiders appear. 2000 months at one chance in 120 make a run
    // without them unlikely enough for the assertion below.
    for (int month = 0; month < 2000 && world.PlayerCount == 2; ++month)
        EndOfTurn(world, [&](GameWorld& w) { seenByComputerPlayers = w.PlayerCount; });
    ASSERT_EQ(world.PlayerCount, 3);
    // The callback saw 3 players in that month, so the raiders are added before the computer
    // players act.
    EXPECT_EQ(seenByComputerPlayers, 3);
}

}  // namespace
}  // namespace skyring::testing
