// The map editor's commands. See map_editor.h.
#include "editor/map_editor.h"

#include <string>

#include "world/language.h"

namespace skyring {

// Each entry pairs a menu label with the terrain it selects.
const EditorMenuEntry EditorTerrainMenu[6] = {
    {"Pláň", TerrainPlain},        {"Les", TerrainForest},
    {"Moře", TerrainSea},          {"Hora", TerrainMountain},
    {"Uranova hora", TerrainUraniumMountain}, {"Vardiumova hora", TerrainVardiumMountain},
};

const EditorMenuEntry EditorResetMenu[2] = {
    {TrLater("Nastavit celý povrch na planinu"), TerrainPlain},
    {TrLater("Nastavit na celý povrch na moře"), TerrainSea},
};

namespace {

// Only indices from 1 to below TerrainTypes' size are accepted, so 0 is rejected; a rejection is
// reported through the UI.
bool KnownTerrain(GameWorld& world, uint8_t terrain) {
    if (terrain >= 1 && terrain < world.Rules.TerrainTypes.size()) return true;
    world.UI().Error(Say("Editor map: povrch číslo {1} pravidla hry neznají.", terrain));
    return false;
}

}  // namespace

bool ChooseEditorTerrain(GameWorld& world, uint8_t terrain) {
    if (!KnownTerrain(world, terrain)) return false;
    // On rejection EditorTerrain keeps its earlier value.
    world.EditorTerrain = terrain;
    return true;
}

bool ResetWholeSurface(GameWorld& world, uint8_t terrain) {
    if (!KnownTerrain(world, terrain)) return false;
    // Every square of the map is overwritten, whatever lay there.
    for (udaje& square : world.Map.All()) square.Terrain = terrain;
    world.UI().RedrawMinimap(120, 120);
    return true;
}

void PaintSquare(GameWorld& world, int x, int y) {
    // Uses the terrain last accepted by ChooseEditorTerrain; x and y must be on the map, as Map is
    // indexed directly.
    world.Map[x][y].Terrain = world.EditorTerrain;
    world.UI().RedrawMinimap(120, 120);
}

}  // namespace skyring
