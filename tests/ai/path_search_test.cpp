// The route search on small hand-built maps: where the wave reaches, what it reads at the
// target, and the step tasks it writes.
#include "ai/ai_constants.h"
#include "ai/path_search.h"
#include "ai/tasks.h"
#include "fixture.h"

namespace skyring::testing {
namespace {

class PathSearch : public AiWorld {};

struct SearchCase {
    const char* what;
    int ux, uy;   // the unit
    int tx, ty;   // the target
    int depth;
    int expected;
};

TEST_F(PathSearch, ReadsTheTargetOnAnOpenMap) {
    const SearchCase cases[] = {
        {"depth 0 reaches nothing, not even the own square", 6, 6, 6, 6, 0, -1},
        {"depth 0, a neighbour", 6, 6, 7, 6, 0, -1},
        {"depth 1: the own square is 0", 6, 6, 6, 6, 1, 0},
        {"depth 1: the unit's cell is never a sweep centre", 6, 6, 7, 7, 1, -1},
        {"depth 2 reaches a neighbour", 6, 6, 7, 7, 2, 1},
        {"depth 3, two squares east", 6, 6, 8, 6, 3, 2},
        {"a unit in the second column reaches only itself", 2, 6, 2, 6, 3, 0},
        {"a unit in the second column cannot leave it", 2, 6, 3, 6, 3, -1},
        {"a unit in the first column: its own cell is at index 0", 1, 6, 1, 6, 3, -1},
        {"a unit in the second row cannot leave it", 6, 2, 6, 3, 3, -1},
        {"a target in the first column of the box (index 0)", 6, 6, 3, 6, 3, -1},
        {"a target in the first row of the box (index 0)", 6, 6, 6, 3, 3, -1},
        {"a target one square off the map", 11, 11, 13, 11, 3, -1},
        {"a target beyond the box", 6, 6, 6, 12, 2, -1},
        // Updates in place: a value set early in a sweep spreads in the same sweep, so the
        // far corner of the box is reached after two sweeps although it is 2 steps away in
        // the grid only through cells set in this very sweep.
        {"in-place spreading reaches the box's last row", 6, 6, 6, 8, 2, 2},
    };
    for (const auto& c : cases) {
        BuildFixtureWorld(world);
        const int u = Place(c.ux, c.uy, Infantry, 2);
        EXPECT_EQ(FindPath(world, c.tx, c.ty, 0, 0, c.depth, u), c.expected) << c.what;
    }
}

TEST_F(PathSearch, SpreadsInPlaceWithinOneSweep) {
    // Sea on three squares east of the unit: (8, 6) is 4 steps away around the sea, yet a
    // search of depth 2 (two sweeps) reaches it, because a value set early in a sweep is
    // spread further in the same sweep. A wave of rounds would need four.
    Fill(7, 5, 7, 7, Sea);
    const int u = Place(6, 6, Infantry, 2);
    EXPECT_EQ(FindPath(world, 8, 6, 0, 0, 2, u), 4);
}

TEST_F(PathSearch, TargetOutsideTheBoxWarnsOnlyWithTheSetting) {
    const int u = Place(6, 6, Infantry, 2);
    EXPECT_EQ(FindPath(world, 6, 12, 0, 0, 2, u), -1);
    EXPECT_TRUE(ui.Lines.empty());
    world.Options.Switches[SwitchSolvedProblemMessages] = 1;
    EXPECT_EQ(FindPath(world, 6, 12, 0, 0, 2, u), -1);
    ASSERT_EQ(ui.Lines.size(), 4u);
    EXPECT_EQ(ui.Lines[0], "WARNING: PROBLEM x-pocatek1: 2PROBLEM y-pocatek2 8PROBLEM delka pole jen 5");
    EXPECT_EQ(ui.Lines[1], "WARNING: PROBLEM jednotky[indexjednotky].x: 6PROBLEM y-pocatek2 6PROBLEM hloubka 2");
    EXPECT_EQ(ui.Lines[2], "WARNING: PROBLEM x: 6PROBLEM y 12");
    EXPECT_EQ(ui.Lines[3], "WARNING: PROBLEM pocatek1: 4PROBLEM pocatek2 4");
    ui.Lines.clear();
    EXPECT_EQ(FindPath(world, 13, 6, 0, 0, 2, u), -1);  // off the map: silent even with the setting
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(PathSearch, WritesAnNStepRouteAsNStepTasks) {
    const int u = Place(4, 4, Infantry, 2);
    const int steps = FindPath(world, 8, 4, 0, 1, 6, u);
    ASSERT_EQ(steps, 4);
    const auto& tasks = world.Units[u].Tasks;
    ASSERT_EQ(tasks.size(), 4u);  // the target plus three squares between
    // Walk the route in the order the tasks come into force: each step is next to the last.
    jednotka walker = world.Units[u];
    int x = 4, y = 4;
    for (int k = 0; k < 4; ++k) {
        const int top = TopTaskPosition(walker);
        const TaskEntry t = walker.Tasks[top];
        EXPECT_EQ(t.Kind, TaskStep);
        EXPECT_LE(std::abs(t.ParamA - x), 1);
        EXPECT_LE(std::abs(t.ParamB - y), 1);
        x = t.ParamA;
        y = t.ParamB;
        walker.Tasks.erase(walker.Tasks.begin() + top);
    }
    EXPECT_EQ(x, 8);
    EXPECT_EQ(y, 4);
}

TEST_F(PathSearch, OwnSquareAndUnreachedTargetsWriteNothing) {
    const int u = Place(6, 6, Infantry, 2);
    EXPECT_EQ(FindPath(world, 6, 6, 0, 1, 3, u), 0);
    EXPECT_EQ(FindPath(world, 3, 6, 0, 1, 3, u), -1);
    ASSERT_EQ(world.Units[u].Tasks.size(), 1u);
    EXPECT_EQ(world.Units[u].Tasks[0].Kind, TaskEmpty);
}

TEST_F(PathSearch, AGoalStaysBelowTheNewSteps) {
    const int u = Place(4, 4, Builder, 2);
    AddTask(world, u, TaskFoundCity, 7, 7);
    ASSERT_EQ(FindPath(world, 7, 7, 0, 1, 6, u), 3);
    RoleFromTasks(world, u);
    EXPECT_EQ(world.Units[u].Role, RoleWalk);
    for (int k = 0; k < 3; ++k) RemoveTask(world, u, TopTaskPosition(world.Units[u]));
    RoleFromTasks(world, u);
    EXPECT_EQ(world.Units[u].Role, RoleFoundCity);
}

TEST_F(PathSearch, GoesAroundWaterAndThroughEnemiesOnlyWithTolerance) {
    Fill(6, 1, 6, 10, Sea);  // a wall of sea with a gap at rows 11..12
    const int u = Place(4, 6, Infantry, 2);
    EXPECT_EQ(FindPath(world, 8, 6, 0, 0, 4, u), -1);  // the gap lies outside this box
    EXPECT_GT(FindPath(world, 8, 6, 0, 0, 8, u), 4);   // around the end of the wall
    Fill(6, 1, 6, 12, Sea);
    EXPECT_EQ(FindPath(world, 8, 6, 0, 0, 8, u), -1);

    BuildFixtureWorld(world);
    const int v = Place(4, 6, Infantry, 2);
    for (int y = 1; y <= 12; ++y) Place(6, y, Infantry, 3);  // a line of another player's units
    EXPECT_EQ(FindPath(world, 8, 6, 0, 0, 6, v), -1);
    EXPECT_EQ(FindPath(world, 8, 6, 1, 0, 6, v), 4);
    Place(7, 6, Infantry, 2);  // own units never block
    EXPECT_EQ(FindPath(world, 8, 6, 1, 0, 6, v), 4);
}

TEST_F(PathSearch, PassabilityOfSquares) {
    const int u = Place(5, 5, Infantry, 2);
    Place(6, 5, Infantry, 2);
    Place(7, 5, Infantry, 3);
    const int dead = Place(8, 5, Infantry, 3);
    world.Units[dead].Health = 0;
    world.Map[9][5].Terrain = Sea;
    EXPECT_EQ(SquarePassability(world, u, 5, 6), 0) << "empty plains";
    EXPECT_EQ(SquarePassability(world, u, 6, 5), 0) << "own unit";
    EXPECT_EQ(SquarePassability(world, u, 7, 5), 1) << "another player's unit";
    EXPECT_EQ(SquarePassability(world, u, 8, 5), 0) << "a dead unit holds nothing";
    EXPECT_EQ(SquarePassability(world, u, 9, 5), 2) << "sea";
    EXPECT_EQ(SquarePassability(world, u, 0, 5), 2) << "off the map";
    EXPECT_EQ(SquarePassability(world, u, 13, 13), 2) << "off the map";
    world.Units[u].Health = 0;
    EXPECT_EQ(SquarePassability(world, u, 5, 6), 3) << "the mover is dead";
}

TEST_F(PathSearch, DeadOrStrayUnitsDoNotSearch) {
    const int u = Place(5, 5, Infantry, 2);
    world.Units[u].Health = 0;
    EXPECT_EQ(FindPath(world, 5, 6, 0, 0, 3, u), -1);
    world.Units[u].Health = 10;
    world.Units[u].Type = 99;
    EXPECT_EQ(FindPath(world, 5, 6, 0, 0, 3, u), -1);
    EXPECT_EQ(FindPath(world, 5, 6, 0, 0, 3, 77), -1);  // no such unit
    world.Options.Switches[SwitchSolvedProblemMessages] = 1;
    EXPECT_EQ(FindPath(world, 5, 12, 0, 0, 1, u), -1);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(PathSearch, ManyReadsOfOneSearchMatchSeparateSearches) {
    Fill(6, 3, 6, 9, Sea);
    Place(8, 5, Infantry, 3);
    const int u = Place(5, 6, Tank, 2);
    PathQuery query(world, u, 1, 6);
    for (int x = 0; x <= 13; ++x)
        for (int y = 0; y <= 13; ++y) {
            const int shared = query.Read(x, y);
            EXPECT_EQ(shared, FindPath(world, x, y, 1, 0, 6, u)) << x << "," << y;
        }
}

}  // namespace
}  // namespace skyring::testing

namespace skyring::testing {
namespace {

// The search as the rules write it, without any shortcut: a full (2 x depth + 2)-wide grid,
// every sweep over every centre. FindPath must read the same value for every target.
int ReferenceSearch(const GameWorld& world, int unit, int tx, int ty, int tolerance, int depth) {
    const jednotka& u = world.Units[unit];
    const int size = 2 * depth + 2;
    std::vector<int> grid(size_t(size) * size, -1);
    auto cell = [&](int i, int j) -> int& { return grid[size_t(i) * size + j]; };
    const int x0 = std::max(u.X - depth, 1), y0 = std::max(u.Y - depth, 1);
    const int x1 = std::min(u.X + depth, world.MapSizeX), y1 = std::min(u.Y + depth, world.MapSizeY);
    cell(u.X - x0, u.Y - y0) = 0;
    const int order[8][2] = {{-1, -1}, {0, -1}, {-1, 0}, {1, -1}, {-1, 1}, {0, 1}, {1, 0}, {1, 1}};
    for (int sweep = 0; sweep < depth; ++sweep)
        for (int i = x0 + 2; i <= x1; ++i)
            for (int j = y0 + 2; j <= y1; ++j) {
                const int v = cell(i - x0, j - y0);
                if (v < 0) continue;
                for (const auto& o : order) {
                    const int ni = i + o[0], nj = j + o[1];
                    if (cell(ni - x0, nj - y0) == -1 && SquarePassability(world, unit, ni, nj) <= tolerance)
                        cell(ni - x0, nj - y0) = v + 1;
                }
            }
    if (!world.OnMap(tx, ty)) return -1;
    if (tx - x0 < 2 * depth + 1 && ty - y0 < 2 * depth + 1)
        return (tx - x0 < 1 || ty - y0 < 1) ? -1 : cell(tx - x0, ty - y0);
    return -1;
}

TEST_F(PathSearch, MatchesTheSearchWithoutShortcutsOnRandomMaps) {
    RandomGenerator rng;
    rng.Seed(2024);
    for (int round = 0; round < 40; ++round) {
        BuildFixtureWorld(world, 20, 3);
        for (int x = 1; x <= 20; ++x)
            for (int y = 1; y <= 20; ++y)
                if (rng.Next(100) < 30) world.Map[x][y].Terrain = Sea;
        for (int k = 0; k < 15; ++k) Place(1 + int(rng.Next(20)), 1 + int(rng.Next(20)), Tank, 3);
        const int ux = 1 + int(rng.Next(20)), uy = 1 + int(rng.Next(20));
        world.Map[ux][uy].Terrain = Plains;
        const int u = Place(ux, uy, Tank, 2);
        const int depth = int(rng.Next(12));
        const int tolerance = int(rng.Next(2));
        for (int tx = 0; tx <= 21; ++tx)
            for (int ty = 0; ty <= 21; ++ty)
                ASSERT_EQ(FindPath(world, tx, ty, tolerance, 0, depth, u),
                          ReferenceSearch(world, u, tx, ty, tolerance, depth))
                    << "round " << round << " unit " << ux << "," << uy << " depth " << depth << " target " << tx
                    << "," << ty;
    }
}

}  // namespace
}  // namespace skyring::testing
