// The map editor's commands. See map_editor.h.
#include "screen/map_editor.h"

namespace skyring::screen {

const EditorTerrainEntry EditorTerrainMenu[6] = {
    {"Pláň", 1}, {"Les", 2}, {"Moře", 3}, {"Hora", 4}, {"Uranova hora", 5}, {"Vardiumova hora", 6},
};

void ChooseEditorTerrain(GameWorld& world, uint8_t terrain) { world.EditorTerrain = terrain; }

void ResetWholeSurface(GameWorld& world, uint8_t terrain) {
    for (udaje& square : world.Map.All()) square.Terrain = terrain;
    world.UI().RedrawMinimap(120, 120);
}

}  // namespace skyring::screen
