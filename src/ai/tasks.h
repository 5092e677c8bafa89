// A computer unit's task list: writing, removing and reading the entries, and the role that
// the entry in force gives the unit. The entry with the highest Sequence is in force.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// Position of the entry in force (highest Sequence, the first of equals); -1 for an empty list.
int TopTaskPosition(const jednotka& unit);

void AddTask(GameWorld& world, int unit, uint8_t kind, int32_t x, int32_t y);
void RemoveTask(GameWorld& world, int unit, int position);
void DropAllTasks(GameWorld& world, int unit);
void ResetTasks(GameWorld& world, int unit);
void RoleFromTasks(GameWorld& world, int unit);

}  // namespace skyring
