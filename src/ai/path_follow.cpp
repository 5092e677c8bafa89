// Path following of computer units.
#include "ai/path_follow.h"

#include <cstdlib>

#include "ai/ai_constants.h"
#include "ai/path_search.h"
#include "ai/tasks.h"
#include "ai/unit_orders.h"
#include "play/movement.h"

namespace skyring {

void MoveUnitOneStep(GameWorld& world, int unit, int x, int y) {
    jednotka& u = world.Units[unit];
    RemoveUnitFromSquare(world, uint32_t(unit), u.X, u.Y);
    u.X = x;
    u.Y = y;
    if (u.Moves > 0) u.Moves -= 1;
    AddUnitToSquare(world, uint32_t(unit), x, y);
}

void FollowPath(GameWorld& world, int unit) {
    jednotka& u = world.Units[unit];
    const int k = TopTaskPosition(u);
    if (k < 0 || u.Tasks[k].Sequence == 0) {
        if (u.Tasks.empty()) u.Role = RoleIdle;
        return;
    }
    const int x = u.Tasks[k].ParamA, y = u.Tasks[k].ParamB;
    if (std::abs(u.X - x) > 1 || std::abs(u.Y - y) > 1) {
        DropAllTasks(world, unit);  // the chain is broken
        return;
    }
    const int passability = SquarePassability(world, unit, x, y);
    if (passability != 0) {
        if (u.Type != 0 && u.Health != 0 && u.Owner != 0)
            StepBlocked(world, unit, k);
        else if (u.Owner != 0)  // a unit left without health by a fight is taken off the map
            KillUnit(world, unit);
        return;
    }
    if (u.Moves == 0) return;
    MoveUnitOneStep(world, unit, x, y);
    RemoveTask(world, unit, k);
    CheckCityCapture(world, unit);
    RoleFromTasks(world, unit);
}

void Reroute(GameWorld& world, int unit) {
    for (;;) {
        jednotka& u = world.Units[unit];
        const int k = TopTaskPosition(u);
        if (k < 0 || u.Tasks[k].Sequence == 0) return;  // nothing to reach
        if (u.Tasks[k].Kind == TaskEmpty || u.Tasks[k].Kind == TaskStep) {
            RemoveTask(world, unit, k);
            continue;
        }
        const int x = u.Tasks[k].ParamA, y = u.Tasks[k].ParamB;
        const int depth = std::abs(x - u.X) + std::abs(y - u.Y);
        PathQuery query(world, unit, 0, depth);
        if (query.Read(x, y) < 1)
            DropAllTasks(world, unit);  // the goal is given up
        else
            query.ReadAndWrite(x, y);
        return;
    }
}

}  // namespace skyring
