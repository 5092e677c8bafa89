// Computer unit orders: builders, founding and fields, going home, hunting, blocked steps,
// fights and bombs, and the dispatcher that hands units to them.
#include "ai/ai_constants.h"
#include "ai/computer_turn.h"
#include "ai/path_follow.h"
#include "ai/path_search.h"
#include "ai/strength.h"
#include "ai/tasks.h"
#include "ai/unit_orders.h"
#include "fixture.h"
#include "play/diplomacy.h"

namespace skyring::testing {
namespace {

class UnitOrders : public AiWorld {};

TEST_F(UnitOrders, CitySiteScores) {
    // Plains: centre 4 x 2 + 2 x 1 = 10, and 36 neighbours off the centre row and column at
    // 2 x 2 + 1 = 5 each: 190.
    EXPECT_EQ(ScoreCitySite(world, 6, 6, 3), 190);
    EXPECT_EQ(ScoreCitySite(world, 0, 6, 3), 0);
    EXPECT_EQ(ScoreCitySite(world, 6, 13, 3), 0);
    // Near the edge: 3 of 6 columns off the map cost 15 for each of their 6 squares.
    EXPECT_EQ(ScoreCitySite(world, 1, 6, 3), 10 + 18 * 5 - 18 * 15);
    world.Map[7][7].SurfaceOwner = 3;  // a worked square counts against the site
    EXPECT_EQ(ScoreCitySite(world, 6, 6, 3), 190 - 5 - 15);
    world.Map[6][9].SurfaceOwner = 3;  // the centre column is left out entirely
    EXPECT_EQ(ScoreCitySite(world, 6, 6, 3), 190 - 5 - 15);
    City(10, 10, 3);  // a city anywhere in the 9 x 9 block
    EXPECT_EQ(ScoreCitySite(world, 6, 6, 3), 0);
    EXPECT_GT(ScoreCitySite(world, 5, 5, 3), 0);  // 5 squares away
    world.Map[4][4].Building = BuildingSkyringGate;
    EXPECT_EQ(ScoreCitySite(world, 4, 4, 3), 0);
}

TEST_F(UnitOrders, BuilderFoundsACityOnlyAtASiteScoringAHundred) {
    // Barren plains everywhere; the builder's square is rich (centre 4 x 24 + 2 x 1 = 98) and
    // one square beside it adds its value (2 x Yield[1] + Yield[2]) to that site's score.
    auto builderWithNeighbourWorth = [&](int neighbourWork) {
        BuildFixtureWorld(world);
        world.Rules.TerrainTypes[Plains].Yield = {0, 0, 0, 0, 0};
        world.Rules.TerrainTypes.resize(6);
        world.Rules.TerrainTypes[4] = world.Rules.TerrainTypes[Plains];
        world.Rules.TerrainTypes[4].Yield = {0, 24, 1, 0, 0};
        world.Rules.TerrainTypes[5] = world.Rules.TerrainTypes[Plains];
        world.Rules.TerrainTypes[5].Yield = {0, 0, neighbourWork, 0, 0};
        world.Map[6][6].Terrain = 4;
        world.Map[7][7].Terrain = 5;
        EXPECT_EQ(ScoreCitySite(world, 6, 6, 3), 98 + neighbourWork);
        const int u = Place(6, 6, Builder, 2);
        BuilderLogic(world, u);
        return u;
    };
    int u = builderWithNeighbourWorth(2);
    EXPECT_EQ(world.Units[u].Role, RoleFoundCity);
    const TaskEntry& goal = world.Units[u].Tasks[TopTaskPosition(world.Units[u])];
    EXPECT_EQ(goal.Kind, TaskFoundCity);
    EXPECT_EQ(goal.ParamA, 6);
    EXPECT_EQ(goal.ParamB, 6);
    u = builderWithNeighbourWorth(1);
    EXPECT_NE(world.Units[u].Role, RoleFoundCity);
    for (const auto& t : world.Units[u].Tasks) EXPECT_NE(t.Kind, TaskFoundCity);
}

// The builder reads the cities around all its candidate sites at once; the site it picks must
// be the one ScoreCitySite ranks first, wherever the cities stand around it.
TEST_F(UnitOrders, BuilderPicksTheSiteScoreCitySiteRanksFirst) {
    struct Case {
        int bx, by;
        std::vector<std::pair<int, int>> cities;
    } cases[] = {
        {15, 15, {}},
        {15, 15, {{8, 8}}},                    // just inside the block of the first sites
        {15, 15, {{7, 7}, {23, 23}}},          // just outside every block
        {15, 15, {{11, 19}, {22, 15}}},
        {15, 15, {{14, 8}, {16, 8}, {8, 14}}},
        {15, 15, {{17, 13}}},                  // four squares from the first reachable site
        {15, 15, {{13, 17}}},
        {15, 15, {{9, 13}}},
        {15, 15, {{13, 9}}},
        {3, 3, {{1, 9}, {7, 1}}},              // blocks cut by the map's edge
        {28, 27, {{30, 20}, {22, 30}}},
    };
    for (const Case& c : cases) {
        BuildFixtureWorld(world, 30);
        for (const auto& [x, y] : c.cities) City(x, y, 3);
        const int u = Place(c.bx, c.by, Builder, 2);
        const int range = world.Rules.UnitTypes[Builder].MaxMoves * SearchRangeFactor;
        int64_t best = 0;
        int siteX = 0, siteY = 0;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                const int x = c.bx + dx, y = c.by + dy;
                const int64_t score = ScoreCitySite(world, x, y, SiteScoreRadius);
                if (best < score && FindPath(world, x, y, 0, 0, range, u) >= 0 && SquarePassability(world, u, x, y) == 0) {
                    best = score;
                    siteX = x;
                    siteY = y;
                }
            }
        }
        ASSERT_GE(best, CitySiteThreshold) << "builder at " << c.bx << "," << c.by;
        BuilderLogic(world, u);
        const TaskEntry* goal = nullptr;
        for (const TaskEntry& t : world.Units[u].Tasks)
            if (t.Kind == TaskFoundCity) goal = &t;
        ASSERT_NE(goal, nullptr) << "builder at " << c.bx << "," << c.by;
        EXPECT_EQ(goal->ParamA, siteX) << "builder at " << c.bx << "," << c.by;
        EXPECT_EQ(goal->ParamB, siteY) << "builder at " << c.bx << "," << c.by;
    }
}

TEST_F(UnitOrders, FoundingTheCityUsesUpTheBuilder) {
    const int u = Place(5, 5, Builder, 2);
    AddTask(world, u, TaskFoundCity, 5, 5);
    RoleFromTasks(world, u);
    FoundCityHere(world, u);
    ASSERT_EQ(world.LastCityNumber(), 1);
    EXPECT_EQ(world.Cities[1].Owner, 2);
    EXPECT_EQ(world.Map[5][5].Building, BuildingCity);
    EXPECT_FALSE(world.Units[u].IsLive());
    EXPECT_TRUE(world.Map[5][5].UnitsHere.empty() || world.Map[5][5].UnitsHere[0] == 0);
}

TEST_F(UnitOrders, FoundingRefusedNearACityOrAwayFromTheSite) {
    world.Options.Switches[SwitchDebugMenus] = 1;  // these reports describe the program, not the game
    City(7, 7, 3);
    const int u = Place(5, 5, Builder, 2);
    AddTask(world, u, TaskFoundCity, 5, 5);
    FoundCityHere(world, u);
    EXPECT_EQ(world.LastCityNumber(), 1);
    EXPECT_TRUE(world.Units[u].IsLive());
    EXPECT_EQ(world.Units[u].Role, RoleIdle);
    ASSERT_EQ(world.Units[u].Tasks.size(), 1u);

    AddTask(world, u, TaskFoundCity, 2, 2);
    FoundCityHere(world, u);
    EXPECT_TRUE(ui.Contains("Jsem na X:5 Y:5 Chci stavet na X:2 Y:2"));
    EXPECT_EQ(world.Units[u].Role, RoleIdle);

    AddTask(world, u, TaskLayField, 5, 5);
    FoundCityHere(world, u);
    EXPECT_TRUE(ui.Contains("ALE TYP PRIKAZU JE : 3"));
}

TEST_F(UnitOrders, FieldsOnBareLandAndRoads) {
    struct Case {
        uint8_t building;
        uint8_t owner;
        uint8_t expect;
        bool movesSpent;
    } cases[] = {
        {BuildingNone, 2, BuildingField, true},
        {BuildingRoad, 2, BuildingFieldRoad, true},
        {BuildingField, 2, BuildingField, false},
        {BuildingNone, 3, BuildingNone, false},  // another player's worked square
        {BuildingSkyringGate, 2, BuildingSkyringGate, false},
    };
    for (const auto& c : cases) {
        BuildFixtureWorld(world);
        world.Map[4][4].Building = c.building;
        world.Map[4][4].SurfaceOwner = c.owner;
        const int u = Place(4, 4, Builder, 2);
        AddTask(world, u, TaskLayField, 4, 4);
        RoleFromTasks(world, u);
        LayField(world, u);
        EXPECT_EQ(world.Map[4][4].Building, c.expect) << int(c.building) << "/" << int(c.owner);
        EXPECT_EQ(world.Units[u].Moves == 0, c.movesSpent);
        EXPECT_EQ(world.Units[u].Role, RoleIdle);  // tasks reset in every case
        ASSERT_EQ(world.Units[u].Tasks.size(), 1u);
    }
}

TEST_F(UnitOrders, IdleBuilderLaysARoadOnOwnLandElseWanders) {
    City(2, 2, 2);  // with the next city, every site near (4, 4) scores 0 or less
    City(7, 7, 2);
    world.Map[5][5].SurfaceOwner = 2;
    world.Map[5][5].Building = BuildingField;  // own land but no field to lay anywhere
    const int u = Place(4, 4, Builder, 2);
    world.Map[2][2].SurfaceOwner = 0;
    BuilderLogic(world, u);
    EXPECT_EQ(world.Map[4][4].Building, BuildingRoad);
    EXPECT_EQ(world.Map[4][4].BuildingOwner, 2);
    EXPECT_EQ(world.Units[u].Moves, 0);

    BuildFixtureWorld(world);
    City(2, 2, 3);
    world.Map[2][2].SurfaceOwner = 3;
    const int w = Place(10, 10, Builder, 2);
    Fill(1, 1, 12, 12, Sea);
    world.Map[10][10].Terrain = Plains;  // nowhere to go: a wander that fails spends nothing
    world.Map[10][11].Terrain = Plains;
    for (int i = 0; i < 20 && world.Units[w].Moves > 0; ++i) BuilderLogic(world, w);
    EXPECT_TRUE(UnitListsConsistent(world));
    EXPECT_TRUE(world.Units[w].Y == 10 || world.Units[w].Y == 11);
}

TEST_F(UnitOrders, GoHomeWalksToTheFirstReachableOwnCity) {
    City(9, 9, 2);
    const int u = Place(4, 4, Infantry, 2);
    GoHome(world, u);
    EXPECT_EQ(world.Units[u].Role, RoleWalk);
    const int steps = int(world.Units[u].Tasks.size());
    EXPECT_EQ(steps, 5);
    const int atHome = Place(9, 9, Infantry, 2);
    AddTask(world, atHome, TaskStep, 8, 8);
    GoHome(world, atHome);  // already home: nothing changes
    EXPECT_EQ(world.Units[atHome].Tasks.size(), 1u);
}

TEST_F(UnitOrders, StrengthEstimates) {
    const int a = Place(5, 5, Tank, 2);      // worth 20 / ((20 + 60) x 20) x 100 = 1.25 -> 1
    const int d = Place(6, 6, Infantry, 3);  // worth 10 / ((10 + 20) x 10) x 100 = 3.33 -> 3
    EXPECT_EQ(SquareStrengthRatio(world, 5, 5, 6, 6), 33);
    EXPECT_EQ(SquareStrengthRatio(world, 6, 6, 5, 5), 255);
    EXPECT_EQ(SquareStrengthRatio(world, 5, 5, 8, 8), 255) << "an empty square";
    EXPECT_EQ(UnitStrengthRatio(world, a, d), 33);
    EXPECT_EQ(UnitStrengthRatio(world, d, a), 255);
    world.Units[d].Health = 0;
    EXPECT_EQ(UnitStrengthRatio(world, a, d), 100);
    world.Units[a].Health = 0;
    EXPECT_EQ(UnitStrengthRatio(world, a, d), 0);
}

TEST_F(UnitOrders, GarrisonCounts) {
    const int c = City(5, 5, 2);
    Place(5, 5, Infantry, 2);
    Place(5, 5, Tank, 2);
    Place(5, 5, Scout, 2);
    Place(5, 5, Builder, 2);
    Place(5, 5, Tank, 3);  // not the owner's
    const int dead = Place(5, 5, Tank, 2);
    world.Units[dead].Health = 0;
    EXPECT_EQ(GarrisonAttackers(world, c), 2);
    EXPECT_EQ(GarrisonDefenders(world, c), 3);
    world.Cities[c].Owner = 0;
    EXPECT_EQ(GarrisonDefenders(world, c), 0);
}

TEST_F(UnitOrders, HunterWithoutStrengthNeverAttacks) {
    world.Players[2].Aggression = 0;
    const int hunter = Place(5, 5, Scout, 2);  // no attack: it does not take part itself
    world.Units[hunter].Role = RoleHunter;
    const int enemy = Place(6, 6, Infantry, 3);
    world.Players[2].Relations.push_back({3, 10000});
    for (int i = 0; i < 50; ++i) HuntNearby(world, hunter);
    EXPECT_EQ(world.Units[hunter].Role, RoleHunter);
    EXPECT_EQ(world.Units[hunter].Tasks.size(), 1u);
    (void)enemy;
}

TEST_F(UnitOrders, HunterAttacksAtWarWithItsSquare) {
    const int hunter = Place(5, 5, Tank, 2);
    const int friendUnit = Place(5, 5, Tank, 2);
    world.Units[hunter].Role = RoleHunter;
    world.Units[friendUnit].Role = RoleGarrison;
    // A scout is worth 8 / 64 x 100 = 12.5 -> 12 and a tank 1: 8 for each tank, 16 in all.
    // It stands 3 steps away: a route of exactly 2 steps would not count as an attack.
    Place(8, 8, Scout, 3);
    world.Players[2].Relations.push_back({3, 10000});
    EXPECT_TRUE(HuntUntilItAttacks(hunter));
    EXPECT_EQ(world.Units[friendUnit].Role, RoleGarrison);  // routed, but keeps its role
    EXPECT_GT(world.Units[friendUnit].Tasks.size(), 1u);

    // At peace nothing happens.
    BuildFixtureWorld(world);
    const int calm = Place(5, 5, Tank, 2);
    world.Units[calm].Role = RoleHunter;
    Place(7, 7, Scout, 3);
    for (int i = 0; i < 100; ++i) HuntNearby(world, calm);
    EXPECT_EQ(world.Units[calm].Role, RoleHunter);
    EXPECT_EQ(world.Players[2].Relations.size(), 1u);  // first contact made the entry
}

// The dispatcher stops handing a hunter to the hunt once a hunt changed nothing; the hunt
// says so only when it truly drew nothing and changed nothing.
TEST_F(UnitOrders, HuntTellsWhetherItChangedAnything) {
    world.Players[2].Aggression = 0;  // first contact at 40000: peace
    const int hunter = Place(5, 5, Tank, 2);
    world.Units[hunter].Role = RoleHunter;
    Place(7, 7, Scout, 3);  // at peace: first contact makes the entry, nothing else happens
    const RandomState before = world.Rng.State();
    EXPECT_FALSE(HuntNearby(world, hunter));
    EXPECT_FALSE(HuntNearby(world, hunter));
    EXPECT_TRUE(world.Rng.State() == before);
    EXPECT_EQ(world.Units[hunter].Tasks.size(), 1u);

    world.Players[2].Relations.assign(1, {3, 10000});  // at war: the hunt draws
    EXPECT_TRUE(HuntNearby(world, hunter));
    EXPECT_FALSE(world.Rng.State() == before);

    // On a city square a hunter at peace still lowers the relation.
    BuildFixtureWorld(world);
    const int guard = Place(5, 5, Tank, 2);
    world.Units[guard].Role = RoleHunter;
    world.Map[5][5].Building = BuildingCity;
    Place(7, 7, Scout, 3);
    world.Players[2].Aggression = 10;
    world.Players[2].Relations.assign(1, {3, 45000});
    EXPECT_TRUE(HuntNearby(world, guard));
    EXPECT_EQ(world.Players[2].Relations[0].Value, 45000 - 10);
}

TEST_F(UnitOrders, ComputerAttackOnPlayerOneOpensTheCombatWindow) {
    world.Players[2].Relations.push_back({1, 100});
    const int a = Place(5, 5, Tank, 2);
    const int d = Place(6, 5, Infantry, 1);
    AddTask(world, a, TaskStep, 6, 5);
    RoleFromTasks(world, a);
    FollowPath(world, a);
    EXPECT_TRUE(ui.Contains("COMBAT " + std::to_string(a) + " " + std::to_string(d)));
    EXPECT_EQ(world.Combat.Attacker, a);
    EXPECT_EQ(world.Combat.Defender, d);
}

TEST_F(UnitOrders, FightsBetweenComputerPlayersOpenNoWindow) {
    world.Players[2].Relations.push_back({3, 100});
    const int a = Place(5, 5, Tank, 2);
    const int d = Place(6, 5, Infantry, 3);
    ComputerFight(world, a, d);
    EXPECT_FALSE(ui.Contains("COMBAT"));
    EXPECT_NE(world.Units[a].IsLive(), world.Units[d].IsLive());  // exactly one died
    EXPECT_TRUE(UnitListsConsistent(world));
    EXPECT_EQ(world.LiveUnitCount, CountLiveUnits(world));
    if (!world.Units[d].IsLive()) {
        EXPECT_EQ(world.Players[3].Relations.size(), 1u);  // first contact: entries made
    }
}

TEST_F(UnitOrders, ABlockedBombArmsItself) {
    world.Players[2].Relations.push_back({3, 100});
    const int bomb = Place(5, 5, Bomb, 2);
    Place(6, 5, Infantry, 3);
    AddTask(world, bomb, TaskStep, 6, 5);
    RoleFromTasks(world, bomb);
    FollowPath(world, bomb);
    EXPECT_TRUE(world.Combat.ExplosionActive);
    EXPECT_EQ(world.Combat.BombUnit, bomb);
    EXPECT_EQ(world.CurrentUnit, bomb);
    EXPECT_EQ(ui.MapTimerInterval, 100);
}

TEST_F(UnitOrders, ABlockedStepAtPeaceSearchesAgain) {
    world.Players[2].Relations.push_back({3, 40000});
    const int u = Place(5, 5, Tank, 2);
    Place(6, 5, Infantry, 3);
    AddTask(world, u, TaskLayField, 8, 5);
    AddTask(world, u, TaskStep, 8, 5);
    AddTask(world, u, TaskStep, 7, 5);
    AddTask(world, u, TaskStep, 6, 5);
    RoleFromTasks(world, u);
    FollowPath(world, u);
    EXPECT_EQ(world.Units[u].X, 5);  // no step, no fight
    const int top = TopTaskPosition(world.Units[u]);
    const TaskEntry next = world.Units[u].Tasks[top];
    EXPECT_EQ(next.Kind, TaskStep);
    EXPECT_FALSE(next.ParamA == 6 && next.ParamB == 5);  // the new route goes around
    FollowPath(world, u);
    EXPECT_EQ(world.Units[u].X, next.ParamA);
    EXPECT_TRUE(UnitListsConsistent(world));
}

TEST_F(UnitOrders, DispatcherLeavesGarrisonsAndEndsAfterMaxMovesPlusOnePasses) {
    world.CurrentPlayer = 2;
    const int garrison = Place(5, 5, Tank, 2);
    world.Units[garrison].Role = RoleGarrison;
    const int stuck = Place(9, 9, Tank, 2);
    world.Units[stuck].Role = RoleWalk;  // role 1 with only the empty entry: nothing to do
    RunComputerUnits(world);
    EXPECT_EQ(world.Units[garrison].X, 5);
    EXPECT_EQ(world.Units[garrison].Moves, 2);
    EXPECT_EQ(world.Units[stuck].Moves, 2);  // handled 3 times, then left
}

TEST_F(UnitOrders, InvalidRoleIsReportedAndRederived) {
    world.Options.Switches[SwitchDebugMenus] = 1;  // these reports describe the program, not the game
    world.CurrentPlayer = 2;
    const int u = Place(5, 5, Tank, 2);
    AddTask(world, u, TaskLayField, 5, 5);
    world.Units[u].Role = 9;
    RunComputerUnits(world);
    EXPECT_TRUE(ui.Contains("INFO: Zjisten spatny stav jednotky $11a "));
}

}  // namespace
}  // namespace skyring::testing
