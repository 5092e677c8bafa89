// Small questions the computer players ask about a square: what its terrain yields and whether
// a field or a road may be laid on it.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// Yield k (1 food, 2 work, 3 plutonium, 4 Vardium) of the terrain on (x, y); 0 for a terrain
// number the rule set does not have.
inline int32_t TerrainYield(const GameWorld& world, int x, int y, int k) {
    const int terrain = world.Map[x][y].Terrain;
    if (terrain >= int(world.Rules.TerrainTypes.size())) return 0;
    return world.Rules.TerrainTypes[terrain].Yield[k];
}

// Whether BuildingSites lets square building `building` (2 field, 3 road) stand on `terrain`.
bool TerrainTakes(const GameWorld& world, uint8_t building, uint8_t terrain);

}  // namespace skyring
