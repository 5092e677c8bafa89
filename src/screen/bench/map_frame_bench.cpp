// How long one full map frame takes with SDL's software renderer: every cell of the view drawn
// with terrain, a building, an owner mark and a unit. Run: SDL_VIDEODRIVER=dummy build/screen-bench
// (from the game folder to use the real pictures; elsewhere the plain stand-ins are drawn).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "screen/assets.h"
#include "screen/map_view.h"

namespace {

using namespace skyring;

// Every layer at once: terrain, buildings and cities with their labels, owner marks, units
// with chevrons, health bars and stack badges, fog over some squares and the rim of the world.
void BuildFullWorld(GameWorld& world) {
    world.Rules.TerrainTypes.resize(8);
    world.Rules.BuildingNames.assign(6, "stavba");
    world.Rules.UnitTypes.resize(5);
    for (auto& t : world.Rules.UnitTypes) {
        t.Name = "jednotka";
        t.MaxHealth = 10;
    }
    world.CityNames = {"Lhota", "Bystřice", "Kladno", "Mělník", "Dolní Mlýnov"};
    world.MapSizeX = 64;
    world.MapSizeY = 128;
    AllocateMap(world);
    world.Players.resize(9);
    for (int p = 1; p <= 8; ++p) world.Players[p].Flag = uint16_t(p);
    world.Units.resize(1);
    world.Cities.resize(1);
    for (int x = 1; x <= world.MapSizeX; ++x)
        for (int y = 1; y <= world.MapSizeY; ++y) {
            udaje& s = world.Map[x][y];
            s.Terrain = uint8_t(1 + (x + y) % 7);
            s.Building = uint8_t(2 + (x * y) % 4);
            s.SurfaceOwner = uint8_t(1 + (x + 2 * y) % 8);
            s.Visibility = (x * 7 + y * 3) % 11 == 0 ? 0 : 255;
            if ((x + 3 * y) % 6 == 0) {
                s.Building = BuildingCity;
                s.BuildingOwner = s.SurfaceOwner;
                const int city = CreateCity(world, x, y, s.SurfaceOwner);
                world.Cities[city].Size = 1 + (x + y) % 20;
            }
            const int unit = CreateUnit(world, x, y, 0, uint16_t(1 + (x + y) % 4), uint16_t(1 + x % 8));
            world.Units[unit].Health = uint16_t(1 + (x * y) % 10);
            if ((x + y) % 3 == 0) CreateUnit(world, x, y, 0, uint16_t(1 + (x + y) % 4), uint16_t(1 + x % 8));
        }
    world.CurrentUnit = 1;
    world.ViewOriginX = -(32 + 2);
    world.ViewOriginY = 11 - 64;
}

void BM_FullMapFrame(benchmark::State& state) {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_RenderSetLogicalSize(renderer, 1024, 768);
    GameWorld world;
    BuildFullWorld(world);
    screen::GameAssets assets;
    screen::LoadAssets(assets, world, "");
    screen::MapView view;
    view.Resize(1024, 768);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, screen::SurfaceFormat, SDL_TEXTUREACCESS_STREAMING, 1024, 768);
    for (auto _ : state) {
        view.RenderMap(world, assets);
        SDL_UpdateTexture(texture, nullptr, view.Surface()->pixels, view.Surface()->pitch);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    state.counters["cells"] = view.DrawnCellCount();
    state.counters["labels"] = double(view.CityLabels().size());
    state.counters["badges"] = double(view.StackBadges().size());
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_FullMapFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
