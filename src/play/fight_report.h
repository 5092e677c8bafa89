// Fights that involve player 1, opened and told: the combat window (or its stand-in) decides
// and fights; afterwards every such fight leaves one line in the message log with both units
// and the outcome, and the player's unit lost (switch 4) or an enemy unit the player killed
// (switch 6) is said as a message. Reports only: the fight, the generator and the saved game
// are exactly as without them.
#pragma once

#include "world/world.h"

namespace skyring {

// Sets world.Combat to the two units, opens the combat window through the user interface and
// reports the fight's outcome.
void FightWithPlayer(GameWorld& world, int attacker, int defender);

}  // namespace skyring
