// Walking a computer unit along its step tasks, one step per call, and searching again when
// a step is blocked.
#pragma once

#include "world/world.h"

namespace skyring {

// Handler of role 1: takes the step in force, or hands a blocked step to StepBlocked.
void FollowPath(GameWorld& world, int unit);
// Drops the remaining steps and searches a new route to the goal in force, or gives it up.
void Reroute(GameWorld& world, int unit);
// One step onto (x, y) for one movement point; nothing is revealed.
void MoveUnitOneStep(GameWorld& world, int unit, int x, int y);

}  // namespace skyring
