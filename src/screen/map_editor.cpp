// The map editor's commands. See map_editor.h.
#include "screen/map_editor.h"

namespace skyring::screen {

// Menu order; each caption is paired with its terrain constant.
const EditorTerrainEntry EditorTerrainMenu[6] = {
    {"Pláň", TerrainPlain}, {"Les", TerrainForest}, {"Moře", TerrainSea}, {"Hora", TerrainMountain},
    {"Uranova hora", TerrainUraniumMountain}, {"Vardiumova hora", TerrainVardiumMountain},
};

void ChooseEditorTerrain(GameWorld& world, uint8_t terrain) { world.EditorTerrain = terrain; }

// Each square gets the terrain, then the minimap is redrawn at 120 by 120, the size the minimap
// box has on screen.
void ResetWholeSurface(GameWorld& world, uint8_t terrain) {
    for (udaje& square : world.Map.All()) square.Terrain = terrain;
    world.UI().RedrawMinimap(120, 120);
}

}  // namespace skyring::screen
