// Speed of the month without computer players: one end of turn on a 512 x 512 map with 1,000
// working cities of the real rule set (stores, workers on all thirteen squares, production,
// pollution from buildings), so the per-square passes and the per-city economy are measured.
#include <benchmark/benchmark.h>

#include "turn/end_of_turn.h"
#include "world/rule_tables.h"
#include "world/world.h"

namespace {

using namespace skyring;

bool BuildCityWorld(GameWorld& world, int side, int cityCount) {
    if (!LoadRuleTables(world.Rules, "game").Complete) return false;
    world.RulesComplete = true;
    world.Options = Settings{};
    world.Rng.Seed(5);
    world.MapSizeX = world.MapSizeY = side;
    AllocateMap(world);
    RandomGenerator maker;
    maker.Seed(9);
    for (int x = 1; x <= side; ++x)
        for (int y = 1; y <= side; ++y) {
            udaje& s = world.Map[x][y];
            s.Terrain = uint8_t(1 + maker.Next(2));  // plains and forests
            s.Visibility = 255;
        }
    world.PlayerCount = 1;
    world.Players.assign(2, hraciinfo{});
    world.Players[1].Number = 1;
    world.Players[1].Money = 100000;
    world.Players[1].ResearchTarget = 1;
    world.Units.resize(1);
    world.Cities.clear();
    CreateCity(world, 0, 0, 0);
    // Cities on a grid, five squares apart, each working its whole area and building a unit.
    const int perRow = (side - 4) / 5;
    for (int k = 0; k < cityCount; ++k) {
        const int x = 3 + (k % perRow) * 5;
        const int y = 3 + (k / perRow) * 5;
        if (y > side - 2) return false;
        const int c = CreateCity(world, x, y, 1);
        world.Map[x][y].Building = BuildingCity;
        mesto& city = world.Cities[c];
        city.Size = 12;
        city.Store[1] = 200;
        for (int slot = 1; slot <= 13; ++slot) {
            city.Worked[slot] = 1;
            world.Map[x + CitySlotOffsets[slot].dx][y + CitySlotOffsets[slot].dy].SurfaceOwner = 1;
        }
        city.ProducingUnit = 1;
        for (int b = 1; b < int(world.Rules.CityBuildingTypes.size()) && b <= 6; ++b) city.Buildings.push_back(uint8_t(b));
    }
    world.MonthCounter = 1;
    world.CurrentPlayer = 1;
    return true;
}

void BM_MonthWithoutComputers(benchmark::State& state) {
    GameWorld world;
    RecordingUserInterface ui;
    world.Ui = &ui;
    if (!BuildCityWorld(world, int(state.range(0)), int(state.range(1)))) {
        state.SkipWithError("the rule set in game/ could not be read, or the cities do not fit");
        return;
    }
    // A few months first, so the map carries pollution and the cities have grown.
    for (int m = 0; m < 3; ++m) EndOfTurn(world, {});
    for (auto _ : state) {
        EndOfTurn(world, {});
        ui.Lines.clear();
    }
    state.SetLabel(std::to_string(world.LastCityNumber()) + " cities, " + std::to_string(CountLiveUnits(world)) +
                   " units");
}
BENCHMARK(BM_MonthWithoutComputers)->Args({512, 1000})->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
