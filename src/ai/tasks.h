// A computer unit's task list: writing, removing and reading the entries, and the role that
// the entry in force gives the unit. The entry with the highest Sequence is in force.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// Position of the entry in force (highest Sequence, the first of equals); -1 for an empty list.
int TopTaskPosition(const jednotka& unit);

void AddTask(GameWorld& world, int unit, uint8_t kind, int32_t x, int32_t y);

// Writes several entries into one unit exactly as the same AddTask calls would, reading the
// list once instead of once per entry. Nothing else may change the unit's tasks meanwhile.
class TaskWriter {
public:
    TaskWriter(GameWorld& world, int unit);
    void Add(uint8_t kind, int32_t x, int32_t y);

private:
    GameWorld& world_;
    int unit_;
    uint16_t highest_ = 0;   // the highest Sequence in the list
    size_t nextEmpty_ = 0;   // no empty entry lies before this position
};
void RemoveTask(GameWorld& world, int unit, int position);
void DropAllTasks(GameWorld& world, int unit);
void ResetTasks(GameWorld& world, int unit);
void RoleFromTasks(GameWorld& world, int unit);

}  // namespace skyring
