// Why a step on the map is refused, told by the front end from the step's result (the engine's
// movement rule stays silent, as it must for the computer players and the replay): a square
// off the map, or a terrain the unit cannot stand on.
#pragma once

#include <string>

#include "world/phrase.h"
#include "world/world.h"

namespace skyring {

// What the player is told when the current unit does not take the step of `key`, as a phrase
// for the user-interface port (recorded in Czech, shown in the player's language); an empty
// phrase when the key is no step, there is no current unit of player 1 with a movement point,
// or the target square could be entered (a fight, not a refusal).
Phrase StepRefusal(const GameWorld& world, char key);

// The same sentence as the game records it (Czech); "" for no refusal.
std::string WhyStepRefused(const GameWorld& world, char key);

}  // namespace skyring
