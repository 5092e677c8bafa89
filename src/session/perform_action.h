// PerformAction: the one way a player's action reaches the engine, for the game and for the
// replay alike. It runs the engine operation the action names, with the window state the
// session keeps, and records the action while the session records.
#pragma once

#include <functional>

#include "play/map_commands.h"
#include "session/player_action.h"
#include "world/world.h"

namespace skyring {

struct ActionResult {
    MapKeyResult MapResult = MapKeyResult::Ignored;  // Key and Click: whether to open the city window
    bool CloseWindow = false;                        // ChooseUnit: the city window closes
    bool Rebuilt = false;                            // the city window's unit list was made afresh
};

// Called after each month of a multi-month end of turn, where the game brings its progress bar
// up to date (the map is not drawn between the months). Returning false stops the run (the
// program is closing). Without it the replay draws the explosion frames that reports of older
// versions recorded between the months, when the game still drew the map there.
using AfterMonthHook = std::function<bool(int monthsDone)>;

ActionResult PerformAction(GameWorld& world, const PlayerAction& action);
ActionResult PerformAction(GameWorld& world, const PlayerAction& action, const AfterMonthHook& afterMonth);

}  // namespace skyring
