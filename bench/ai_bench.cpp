// Speed of the computer players: FindPath on a large map, BuilderLogic, a route written into a
// long task list, idle hunters, the whole-map passes of a 1000 x 1000 month, and one month of
// a 256 x 256 game with eight computer players.
#include <benchmark/benchmark.h>

#include "ai/ai_constants.h"
#include "ai/computer_turn.h"
#include "ai/end_month.h"
#include "ai/path_search.h"
#include "ai/unit_orders.h"
#include "ai/fixture.h"
#include "play/headless_ui.h"
#include "setup/new_game.h"
#include "turn/pollution.h"
#include "turn/visibility.h"
#include "world/rule_tables.h"

namespace {

using namespace skyring;
using namespace skyring::testing;

// A 256 x 256 plains map with a sea band and a few foreign units in the way.
void BuildLargeMap(GameWorld& world) {
    BuildFixtureWorld(world, 256, 3);
    for (int y = 20; y <= 240; ++y) world.Map[130][y].Terrain = Sea;
    for (int k = 0; k < 40; ++k) CreateUnit(world, 110 + k % 20, 100 + k / 2, 0, Infantry, 3);
}

void BM_FindPath(benchmark::State& state) {
    GameWorld world;
    BuildLargeMap(world);
    const int depth = int(state.range(0));
    const int u = CreateUnit(world, 120, 120, 0, Tank, 2);
    for (auto _ : state) benchmark::DoNotOptimize(FindPath(world, 120 + depth - 1, 120 + depth / 2, 1, 0, depth, u));
    state.SetLabel("depth " + std::to_string(depth));
}
BENCHMARK(BM_FindPath)->Arg(3)->Arg(9)->Arg(12)->Arg(30);

void BM_BuilderLogic(benchmark::State& state) {
    GameWorld world;
    BuildLargeMap(world);
    const int u = CreateUnit(world, 60, 60, 0, Builder, 2);
    for (auto _ : state) {
        world.Units[u].Role = 0;
        world.Units[u].Tasks.assign(1, TaskEntry{});
        world.Units[u].Moves = 1;
        BuilderLogic(world, u);
    }
}
BENCHMARK(BM_BuilderLogic);

// A route written into a unit that already holds `n` entries, as a garrison beside a hunter
// gathers them in a long game.
void BM_RouteIntoLongTaskList(benchmark::State& state) {
    GameWorld world;
    BuildLargeMap(world);
    const int u = CreateUnit(world, 60, 60, 0, Tank, 2);
    std::vector<TaskEntry> start;
    for (int i = 0; i < state.range(0); ++i) start.push_back({TaskStep, uint16_t(i + 1), 61, 61});
    for (auto _ : state) {
        state.PauseTiming();
        world.Units[u].Tasks = start;
        state.ResumeTiming();
        benchmark::DoNotOptimize(FindPath(world, 66, 63, 1, 1, 8, u));
    }
    state.SetLabel(std::to_string(state.range(0)) + " entries");
}
BENCHMARK(BM_RouteIntoLongTaskList)->Arg(1)->Arg(1000)->Arg(20000);

// 400 hunters with nobody near them: each is handed to the hunt until a hunt changes nothing.
void BM_IdleHunters(benchmark::State& state) {
    GameWorld world;
    BuildLargeMap(world);
    std::vector<int> hunters;
    for (int k = 0; k < 400; ++k) hunters.push_back(CreateUnit(world, 5 + (k % 20) * 5, 150 + (k / 20) * 5, 0, Tank, 2));
    world.CurrentPlayer = 2;
    for (auto _ : state) {
        for (int h : hunters) {
            world.Units[h].Moves = world.Rules.UnitTypes[Tank].MaxMoves;
            world.Units[h].Role = RoleHunter;
        }
        RunComputerUnits(world);
    }
}
BENCHMARK(BM_IdleHunters);

// The month's whole-map passes on a 1000 x 1000 map with scattered pollution and a few of
// player 1's units.
void BM_WholeMapPasses(benchmark::State& state) {
    GameWorld world;
    BuildFixtureWorld(world, 1000, 3);
    RandomGenerator maker;
    maker.Seed(3);
    for (int k = 0; k < 20000; ++k) world.Map[1 + maker.Next(1000)][1 + maker.Next(1000)].Pollution = uint16_t(maker.Next(3000));
    for (int k = 0; k < 200; ++k) CreateUnit(world, 1 + int(maker.Next(1000)), 1 + int(maker.Next(1000)), 0, Infantry, 1);
    const int pass = int(state.range(0));
    for (auto _ : state) {
        if (pass == 0) benchmark::DoNotOptimize(SpreadPollution(world));
        if (pass == 1) RefreshVisibility(world);
        if (pass == 2) CompactSquareLists(world);
    }
    state.SetLabel(pass == 0 ? "SpreadPollution" : pass == 1 ? "RefreshVisibility" : "CompactSquareLists");
}
BENCHMARK(BM_WholeMapPasses)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One month of a generated 256 x 256 game with 8 computer players, after `warm` months.
void BM_Month(benchmark::State& state) {
    GameWorld world;
    HeadlessUserInterface ui;
    world.Ui = &ui;
    world.Options = Settings{};
    world.Rng.Seed(1);
    if (!LoadRuleTables(world.Rules, "game").Complete) {
        state.SkipWithError("the rule set in game/ could not be read");
        return;
    }
    world.RulesComplete = true;
    NewGameSettings settings = PrepareNewGame(world);
    std::string error;
    ChangeComputerCount(world, settings, 8, &error);
    settings.MapSizeXField = settings.MapSizeYField = 256;
    if (!StartNewGame(world, settings, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    world.Options = Settings{};
    for (int64_t m = 0; m < state.range(0); ++m) EndMonth(world);
    ui.Lines.clear();
    for (auto _ : state) {
        EndMonth(world);
        ui.Lines.clear();
    }
    state.SetLabel(std::to_string(CountLiveUnits(world)) + " units");
}
BENCHMARK(BM_Month)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
