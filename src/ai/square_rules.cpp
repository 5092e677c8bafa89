// The site table lookup shared by the computer cities and builders.
#include "ai/square_rules.h"

namespace skyring {

bool TerrainTakes(const GameWorld& world, uint8_t building, uint8_t terrain) {
    for (const BuildingSite& site : world.Rules.BuildingSites)
        if (site.SiteBuilding == building && site.SiteTerrain == terrain) return true;
    return false;
}

}  // namespace skyring
