// The map editor: "Map editor" on the title screen starts a game in editor mode, where a left
// click paints the chosen terrain onto a square. The "Povrch" menu chooses the terrain, the two
// "Vymazani" commands give every square one terrain. The player reaches these through the
// recorded actions (session/player_action.h), so that an editing session replays.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// A menu entry of the editor: its caption (Czech) and the terrain it stands for. The captions
// of "Povrch" are the rule set's terrain names (shown with TrName), those of "Vymazani" texts
// of the game (shown with Tr).
struct EditorMenuEntry {
    const char* Caption;
    uint8_t Terrain;
};
// "Povrch": "Pláň", "Les", "Moře", "Hora", "Uranova hora", "Vardiumova hora".
extern const EditorMenuEntry EditorTerrainMenu[6];
// "Vymazani": the whole surface to plains, or to sea.
extern const EditorMenuEntry EditorResetMenu[2];

// The terrain a click paints from now on. A terrain the rule set does not have is refused with
// a message (painting it would leave squares no unit and no picture knows); returns whether it
// was taken.
bool ChooseEditorTerrain(GameWorld& world, uint8_t terrain);
// Every square of the map, the margins too, gets the terrain (refused as above); the minimap is
// redrawn.
bool ResetWholeSurface(GameWorld& world, uint8_t terrain);
// A click on square (x, y) in editor mode: it gets the editor's terrain; the minimap is redrawn.
void PaintSquare(GameWorld& world, int x, int y);

}  // namespace skyring
