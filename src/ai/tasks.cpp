// The task list operations of computer units.
#include "ai/tasks.h"

#include "ai/ai_constants.h"
#include "world/notify.h"

namespace skyring {

namespace {

bool IsEmptyEntry(const TaskEntry& t) { return t.Kind == 0 && t.Sequence == 0 && t.ParamA == 0 && t.ParamB == 0; }

}  // namespace

int TopTaskPosition(const jednotka& unit) {
    int top = -1;
    for (int i = 0; i < int(unit.Tasks.size()); ++i)
        if (top < 0 || unit.Tasks[i].Sequence > unit.Tasks[top].Sequence) top = i;
    return top;
}

// A unit that never walks its routes (a garrison beside a hunter) keeps every entry written
// into it, so lists of thousands of entries occur in long games. One pass over the list
// finds both the highest Sequence and the first empty entry.
TaskWriter::TaskWriter(GameWorld& world, int unit) : world_(world), unit_(unit) {
    const auto& tasks = world.Units[unit].Tasks;
    nextEmpty_ = tasks.size();
    for (size_t i = 0; i < tasks.size(); ++i) {
        const TaskEntry& t = tasks[i];
        if (t.Sequence > highest_) highest_ = t.Sequence;
        if (nextEmpty_ == tasks.size() && IsEmptyEntry(t)) nextEmpty_ = i;
    }
}

void TaskWriter::Add(uint8_t kind, int32_t x, int32_t y) {
    jednotka& u = world_.Units[unit_];
    if (u.Health == 0) NotifyDebug(world_, "LADICI INFO: Pokus o zapsani informaci do mrtve jednotky");
    const TaskEntry entry{kind, uint16_t(highest_ + 1), x, y};
    // After 65535 the 16-bit Sequence wraps to 0 and the highest stays 65535.
    if (entry.Sequence > highest_) highest_ = entry.Sequence;
    auto& tasks = u.Tasks;
    // Entries before nextEmpty_ are known not to be empty; the one written now is checked
    // again next time, since an entry of kind 0 at (0, 0) written with Sequence 0 stays empty.
    while (nextEmpty_ < tasks.size() && !IsEmptyEntry(tasks[nextEmpty_])) ++nextEmpty_;
    if (nextEmpty_ < tasks.size())
        tasks[nextEmpty_] = entry;
    else {
        tasks.push_back(entry);
        nextEmpty_ = tasks.size() - 1;
    }
}

void AddTask(GameWorld& world, int unit, uint8_t kind, int32_t x, int32_t y) { TaskWriter(world, unit).Add(kind, x, y); }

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
