// The task list operations of computer units.
#include "ai/tasks.h"

#include "ai/ai_constants.h"

namespace skyring {

int TopTaskPosition(const jednotka& unit) {
    int top = -1;
    for (int i = 0; i < int(unit.Tasks.size()); ++i)
        if (top < 0 || unit.Tasks[i].Sequence > unit.Tasks[top].Sequence) top = i;
    return top;
}

void AddTask(GameWorld& world, int unit, uint8_t kind, int32_t x, int32_t y) {
    jednotka& u = world.Units[unit];
    if (u.Health == 0) world.UI().Message("LADICI INFO: Pokus o zapsani informaci do mrtve jednotky");
    uint16_t highest = 0;
    for (const TaskEntry& t : u.Tasks)
        if (t.Sequence > highest) highest = t.Sequence;
    const TaskEntry entry{kind, uint16_t(highest + 1), x, y};
    for (TaskEntry& t : u.Tasks) {
        if (t.Kind == 0 && t.Sequence == 0 && t.ParamA == 0 && t.ParamB == 0) {
            t = entry;
            return;
        }
    }
    u.Tasks.push_back(entry);
}

void RemoveTask(GameWorld& world, int unit, int position) {
    auto& tasks = world.Units[unit].Tasks;
    if (position < 0 || position >= int(tasks.size())) return;
    tasks[position] = tasks.back();
    tasks.pop_back();
}

void DropAllTasks(GameWorld& world, int unit) {
    world.Units[unit].Tasks.clear();
    world.Units[unit].Role = RoleIdle;
}

void ResetTasks(GameWorld& world, int unit) {
    world.Units[unit].Tasks.assign(1, TaskEntry{});
    world.Units[unit].Role = RoleIdle;
}

void RoleFromTasks(GameWorld& world, int unit) {
    jednotka& u = world.Units[unit];
    const int top = TopTaskPosition(u);
    u.Role = top < 0 ? uint16_t(RoleIdle) : uint16_t(u.Tasks[top].Kind);
}

}  // namespace skyring
