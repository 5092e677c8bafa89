// The map generator of a new game: terrain drawn square by square by the terrain weights, then
// seas, mountain ranges, rivers, deserts, plains and forests laid by random walks, and the
// Skyring gate. Every draw comes from the world's one generator, so a seed gives one map.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// The generator paints the seven terrains of world/records.h's TerrainNumber; a rule set lists
// at least these, in that order.
inline constexpr int GeneratorTerrainCount = TerrainDesert;

// The ten map numbers of the new-game window, already cut to their widths: counts keep their
// low 8 bits (a count of 300 gives 44), extents are 32-bit. A negative extent walks no step.
struct MapFeatures {
    uint8_t Seas = 10;
    int32_t SeaExtent = 1300;
    uint8_t Deserts = 10;
    int32_t DesertExtent = 130;
    uint8_t Forests = 10;
    int32_t ForestExtent = 130;
    uint8_t Plains = 10;
    int32_t PlainExtent = 130;
    uint8_t Rivers = 10;
    uint8_t Ranges = 10;
};

// The steps of the seas', deserts', plains' and forests' walks together. Each step is cheap,
// but the window takes extents up to 2^31 - 1 for up to 255 walks of each kind: "OK" refuses
// more than MaxBlobWalkSteps (about a second of work) instead of freezing for an hour.
int64_t BlobWalkSteps(const MapFeatures& features);
inline constexpr int64_t MaxBlobWalkSteps = 200'000'000;

struct MapPoint {
    int X = 0;
    int Y = 0;
};

// A terrain number drawn by the weights: t = random(terrain count) + 1 is accepted when
// random(255) <= its GenerationWeight, else drawn again (weights 254 and 255 always accept,
// 0 accepts one draw in 255). Needs at least one terrain type.
uint8_t DrawTerrain(GameWorld& world);
// Every square of the playing area gets a drawn terrain, no owner, building, pollution or
// units, and the given visibility.
void FillTerrain(GameWorld& world, uint8_t visibility);
// Where a walk or the gate starts: random(size) + 1, then raised to 2 and lowered to size - 2.
MapPoint WalkStart(GameWorld& world);
// A river or mountain range: steps in random directions, one direction barred for the whole
// walk, until it reaches the border row or column (which gets the terrain too).
void LineWalk(GameWorld& world, uint8_t terrain);
// A sea, desert, plain or forest: `extent` steps, the barred direction drawn again every third
// step; a walk that reaches the border stays stuck there for its remaining steps.
void BlobWalk(GameWorld& world, int32_t extent, uint8_t terrain);
// The Skyring gate on plain land at a walk start square.
MapPoint PlaceSkyringGate(GameWorld& world);
// Seas, mountain ranges, rivers, deserts, plains, forests, then the gate, in that order.
void GenerateFeatures(GameWorld& world, const MapFeatures& features);

}  // namespace skyring
