// The map generator's draws and walks, in the order the game has always made them (the order
// of the random draws is what makes a seed give the same map).
#include "setup/map_generation.h"

#include <algorithm>

namespace skyring {

namespace {

// Direction codes 1 .. 4 of the walks: x + 1, x - 1, y + 1, y - 1.
constexpr MapPoint Steps[5] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};

int DrawDirection(GameWorld& world) { return int(world.Rng.Next(4)) + 1; }

// Each rejected direction costs one more draw, so how many draws a step uses depends on the seed,
// and every later draw follows from that.
int DrawDirectionExcept(GameWorld& world, int barred) {
    int direction;
    do {
        direction = DrawDirection(world);
    } while (direction == barred);
    return direction;
}

// Rows and columns 1 and MapSize fail this test, so a walk ends or stalls only after Step has
// painted a border square.
bool Inside(const GameWorld& world, const MapPoint& p) {
    return p.X > 1 && p.X < world.MapSizeX && p.Y > 1 && p.Y < world.MapSizeY;
}

// The point moves before the square is painted, so a walk never paints its own start square: from
// (5, 5), direction 2 paints (4, 5).
void Step(GameWorld& world, MapPoint& p, int direction, uint8_t terrain) {
    p.X += Steps[direction].X;
    p.Y += Steps[direction].Y;
    world.Map[p.X][p.Y].Terrain = terrain;
}

// For a side of 40, a draw giving 1 becomes 2 and one giving 39 or 40 becomes 38.
int StartCoordinate(GameWorld& world, int size) {
    int value = int(world.Rng.Next(uint32_t(size))) + 1;
    if (value < 2) value = 2;
    if (value >= size - 2) value = size - 2;
    return value;
}

}  // namespace

uint8_t DrawTerrain(GameWorld& world) {
    const int count = RuleSet::Count(world.Rules.TerrainTypes);
    if (count < 1) return 0;
    for (;;) {
        const int terrain = int(world.Rng.Next(uint32_t(count))) + 1;
        const uint32_t chance = world.Rng.Next(255);
        // Index 0 of TerrainTypes is never drawn, since the terrain number starts at 1.
        if (chance <= world.Rules.TerrainTypes[terrain].GenerationWeight) return uint8_t(terrain);
    }
}

void FillTerrain(GameWorld& world, uint8_t visibility) {
    for (int x = 1; x <= world.MapSizeX; ++x) {
        udaje* column = world.Map[x];
        for (int y = 1; y <= world.MapSizeY; ++y) {
            udaje& square = column[y];
            // Resetting the whole square also clears what an earlier game left in a reused map.
            square = udaje{};
            square.Terrain = DrawTerrain(world);
            square.Visibility = visibility;
        }
    }
}

MapPoint WalkStart(GameWorld& world) {
    MapPoint p;
    p.X = StartCoordinate(world, world.MapSizeX);
    p.Y = StartCoordinate(world, world.MapSizeY);
    return p;
}

void LineWalk(GameWorld& world, uint8_t terrain) {
    MapPoint p = WalkStart(world);
    const int barred = DrawDirection(world);
    while (Inside(world, p)) Step(world, p, DrawDirectionExcept(world, barred), terrain);
}

void BlobWalk(GameWorld& world, int32_t extent, uint8_t terrain) {
    MapPoint p = WalkStart(world);
    int barred = DrawDirection(world);
    for (int32_t i = 1; i <= extent; ++i) {
        // The barred direction is redrawn at steps 3, 6, 9 and so on even after the walk is stuck
        // at the border, so a stuck walk still uses draws.
        if (i % 3 == 0) barred = DrawDirection(world);
        if (Inside(world, p)) Step(world, p, DrawDirectionExcept(world, barred), terrain);
    }
}

MapPoint PlaceSkyringGate(GameWorld& world) {
    const MapPoint p = WalkStart(world);
    udaje& square = world.Map[p.X][p.Y];
    square.Building = BuildingSkyringGate;
    // The gate square becomes plain whatever the terrain walks left there.
    square.Terrain = TerrainPlain;
    return p;
}

int64_t BlobWalkSteps(const MapFeatures& f) {
    // Negative extents count as 0, and int64_t keeps the total exact: with the defaults it is 10 ×
    // 1300 + 3 × 10 × 130 = 16900.
    auto steps = [](uint8_t count, int32_t extent) { return int64_t(count) * std::max<int32_t>(extent, 0); };
    return steps(f.Seas, f.SeaExtent) + steps(f.Deserts, f.DesertExtent) + steps(f.Plains, f.PlainExtent) +
           steps(f.Forests, f.ForestExtent);
}

void GenerateFeatures(GameWorld& world, const MapFeatures& f) {
    // Rivers paint sea. Changing this order, or adding a draw, gives a different map for the same
    // seed.
    for (int i = 0; i < f.Seas; ++i) BlobWalk(world, f.SeaExtent, TerrainSea);
    for (int i = 0; i < f.Ranges; ++i) LineWalk(world, TerrainMountain);
    for (int i = 0; i < f.Rivers; ++i) LineWalk(world, TerrainSea);
    for (int i = 0; i < f.Deserts; ++i) BlobWalk(world, f.DesertExtent, TerrainDesert);
    for (int i = 0; i < f.Plains; ++i) BlobWalk(world, f.PlainExtent, TerrainPlain);
    for (int i = 0; i < f.Forests; ++i) BlobWalk(world, f.ForestExtent, TerrainForest);
    PlaceSkyringGate(world);
}

}  // namespace skyring
