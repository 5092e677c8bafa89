// Speed of the computer players: FindPath on a large map, BuilderLogic, and one month of a
// 256 x 256 game with eight computer players.
#include <benchmark/benchmark.h>

#include "ai/end_month.h"
#include "ai/path_search.h"
#include "ai/unit_orders.h"
#include "ai/fixture.h"
#include "play/headless_ui.h"
#include "setup/new_game.h"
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
