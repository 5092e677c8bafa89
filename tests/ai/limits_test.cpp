// Values at the limits of their fields, as a crafted saved game or rule file can hold them, in
// the computer players' decisions: task coordinates of -2^31, terrain yields of -2^31 and
// 2^31 - 1, unit figures of 65535, and movement points whose scans reach far beyond the map.
// Built with the sanitizers, an overflow here stops the test.
#include <algorithm>
#include <limits>

#include "ai/ai_constants.h"
#include "ai/city_production.h"
#include "ai/city_workers.h"
#include "ai/path_follow.h"
#include "ai/tasks.h"
#include "ai/unit_orders.h"
#include "fixture.h"

namespace skyring::testing {
namespace {

constexpr int32_t Least = std::numeric_limits<int32_t>::min();
constexpr int32_t Most = std::numeric_limits<int32_t>::max();

using AiLimits = AiWorld;

TEST_F(AiLimits, TaskCoordinatesFarOffTheMapEndTheRoute) {
    struct Case {
        int32_t x, y;
    };
    const Case cases[] = {{Least, 5}, {5, Least}, {Most, Least}, {Least, Most}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        BuildFixtureWorld(world);
        // A step that is no neighbour breaks the chain.
        const int walker = Place(5, 5, Infantry, 2);
        AddTask(world, walker, TaskStep, c.x, c.y);
        RoleFromTasks(world, walker);
        FollowPath(world, walker);
        EXPECT_TRUE(world.Units[walker].Tasks.empty());
        EXPECT_EQ(world.Units[walker].Role, RoleIdle);
        // A goal that cannot be reached is given up.
        const int builder = Place(5, 5, Builder, 2);
        AddTask(world, builder, TaskFoundCity, c.x, c.y);
        Reroute(world, builder);
        EXPECT_TRUE(world.Units[builder].Tasks.empty());
        EXPECT_EQ(world.Units[builder].X, 5);
    }
}

TEST_F(AiLimits, YieldsAtTheLimitsInTheWorkerExchange) {
    // Slot 11 (5, 6) is worked; 2 x -2^31 is -2^32, which the rule's unsigned 32-bit value reads
    // as 0. Slot 3 (7, 6) yields 8 x (2^31 - 1), read as 2^32 - 8: the best square.
    world.Rules.TerrainTypes[Sea].Yield = {0, Least, 0, 0, 0};
    world.Rules.TerrainTypes[Hills].Yield = {0, 0, 0, 0, Most};
    world.CurrentPlayer = 2;
    const int c = City(6, 6, 2);
    world.Map[5][6].Terrain = Sea;
    world.Map[7][6].Terrain = Hills;
    world.Cities[c].Worked[11] = 1;
    world.Map[5][6].SurfaceOwner = 2;
    ExchangeWorkedSquares(world, c);
    EXPECT_EQ(world.Cities[c].Worked[11], 0);
    EXPECT_EQ(world.Cities[c].Worked[3], 1);
    EXPECT_EQ(world.Map[7][6].SurfaceOwner, 2);
}

TEST_F(AiLimits, YieldsAtTheLimitsInTheBuildersChoice) {
    // The site itself and the 36 squares around it that count (the centre row and column left
    // out), every yield at one limit.
    constexpr int64_t Weights = (4 + 2 + 8 + 16) + 36 * (2 + 1 + 4 + 8);
    world.Rules.TerrainTypes[Plains].Yield = {0, Least, Least, Least, Least};
    EXPECT_EQ(ScoreCitySite(world, 6, 6, SiteScoreRadius), Weights * Least);
    world.Rules.TerrainTypes[Plains].Yield = {0, Most, Most, Most, Most};
    EXPECT_EQ(ScoreCitySite(world, 6, 6, SiteScoreRadius), Weights * Most);

    const int builder = Place(6, 6, Builder, 2);
    BuilderLogic(world, builder);
    const auto& tasks = world.Units[builder].Tasks;
    EXPECT_TRUE(std::any_of(tasks.begin(), tasks.end(), [](const TaskEntry& t) { return t.Kind == TaskFoundCity; }))
        << "a site of such yields is worth a city";
}

TEST_F(AiLimits, UnitFiguresOf65535InTheUnitChoice) {
    world.CurrentPlayer = 2;
    const int c = City(6, 6, 2);
    world.Rules.UnitTypes[Scout].Defence = 65535;
    world.Rules.UnitTypes[Scout].MaxHealth = 65535;
    world.Rules.UnitTypes[Tank].Attack = 65535;
    world.Rules.UnitTypes[Tank].MaxHealth = 65535;
    EXPECT_GT(UnitCostScore(world, Scout, c, 1), 0.0f);
    ChooseBestDefender(world, c);
    EXPECT_EQ(world.Cities[c].ProducingUnit, Scout);
    ChooseBestAttacker(world, c);
    EXPECT_EQ(world.Cities[c].ProducingUnit, Tank);
}

// 65535 movement points make the scan block some 400 000 squares wide; only the map's squares
// are looked at.
TEST_F(AiLimits, ScansOfUnitsWithTheMostMovementPointsStayOnTheMap) {
    world.Rules.UnitTypes[Tank].MaxMoves = 65535;
    City(9, 9, 2);
    const int walker = Place(4, 4, Tank, 2);
    GoHome(world, walker);
    EXPECT_EQ(world.Units[walker].Role, RoleWalk);
    EXPECT_EQ(world.Units[walker].Tasks.size(), 5u);

    const int hunter = Place(5, 5, Tank, 2);
    world.Units[hunter].Role = RoleHunter;
    world.Units[hunter].Moves = 65535;
    Place(8, 8, Scout, 3);
    world.Players[2].Relations.push_back({3, 10000});
    EXPECT_TRUE(HuntUntilItAttacks(hunter));
}

}  // namespace
}  // namespace skyring::testing
