// Path following of computer units. Task coordinates are whatever a saved game held: distances
// to them are taken in 64 bits, and a search toward a goal never reaches beyond the map.
#include "ai/path_follow.h"

#include <algorithm>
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
    if (std::abs(int64_t(u.X) - x) > 1 || std::abs(int64_t(u.Y) - y) > 1) {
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
        // Only a goal off the map lies farther than the map is wide and high, and such a goal is
        // never reached (the search reads -1 there): its depth is kept countable.
        const int64_t distance = std::abs(int64_t(x) - u.X) + std::abs(int64_t(y) - u.Y);
        const int depth = int(std::min<int64_t>(distance, int64_t(world.MapSizeX) + world.MapSizeY));
        PathQuery query(world, unit, 0, depth);
        if (query.Read(x, y) < 1)
            DropAllTasks(world, unit);  // the goal is given up
        else
            query.ReadAndWrite(x, y);
        return;
    }
}

}  // namespace skyring
