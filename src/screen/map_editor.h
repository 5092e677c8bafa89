// The map editor's commands: the "Povrch" menu chooses the terrain a click paints, the two
// "Vymazani" commands reset the whole surface. (Painting a square is the engine's
// ClickMapSquare.)
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring::screen {

// "Pláň", "Les", "Moře", "Hora", "Uranova hora", "Vardiumova hora": terrain 1 .. 6.
struct EditorTerrainEntry {
    const char* Caption;
    uint8_t Terrain;
};
extern const EditorTerrainEntry EditorTerrainMenu[6];

void ChooseEditorTerrain(GameWorld& world, uint8_t terrain);
// Every square of the map, the margins too, gets the terrain; the minimap is redrawn.
void ResetWholeSurface(GameWorld& world, uint8_t terrain);

}  // namespace skyring::screen
