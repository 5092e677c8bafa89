// The computer players' turn: the fixed order of its steps, the unit dispatcher and the
// planning of attacks on cities. The order of every loop and every random draw is part of
// the game: the same seed must give the same game.
#include "ai/computer_turn.h"

#include <algorithm>
#include <cstdlib>

#include "ai/ai_constants.h"
#include "ai/city_production.h"
#include "ai/city_workers.h"
#include "ai/path_follow.h"
#include "ai/path_search.h"
#include "ai/strength.h"
#include "ai/tasks.h"
#include "ai/unit_orders.h"
#include "play/diplomacy.h"
#include "world/notify.h"

namespace skyring {

// Every step below reads CurrentPlayer, so it is set to each computer player in ascending order
// and put back to 1 at the end.
void RunComputerPlayers(GameWorld& world) {
    for (int p = 2; p <= world.PlayerCount; ++p) {
        world.CurrentPlayer = uint16_t(p);
        ComputerTurn(world);
    }
    world.CurrentPlayer = 1;
}

void ComputerTurn(GameWorld& world) {
    // RunComputerUnits indexes Players by CurrentPlayer unchecked, so a player without a record
    // skips the whole turn.
    if (world.CurrentPlayer >= world.Players.size()) return;  // no record for this player
    // Each city finishes all three steps before the next city begins.
    for (int c = 1; c < int(world.Cities.size()); ++c) {
        if (world.Cities[c].Owner != world.CurrentPlayer || world.Cities[c].Size <= 0) continue;
        ExchangeWorkedSquares(world, c);
        RescueFood(world, c);
        ChooseProduction(world, c);
    }
    // PlanCityAttacks ignores CurrentPlayer, so it runs over all cities once per computer player,
    // PlayerCount - 1 times a month.
    RunComputerUnits(world);
    DriftRelations(world);
    PlanCityAttacks(world);
}

void RunComputerUnits(GameWorld& world) {
    const int player = world.CurrentPlayer;
    const int aggression = world.Players[player].Aggression;
    // The bound is read anew each iteration, so a unit appended during the loop is visited too.
    for (int u = 1; u < int(world.Units.size()); ++u) {
        {
            const jednotka& unit = world.Units[u];
            if (unit.Owner != player || unit.Health == 0 || unit.Moves == 0 || unit.Type == 0 ||
                unit.Role == RoleGarrison)
                continue;
            if (!world.ValidUnitType(unit.Type)) continue;  // a type the rules do not have cannot move
        }
        const jednotkainfo& type = world.TypeOf(world.Units[u]);
        const bool builder = type.HasSpecial(SpecialBuilder);
        // Passes are counted, not moves: with MaxMoves 2, passes 1, 2 and 3 run even if no handler
        // spends a move.
        for (int pass = 0; world.Units[u].Moves > 0 && pass <= type.MaxMoves;) {
            ++pass;
            if (world.Units[u].Role == RoleIdle) {
                if (builder) {
                    BuilderLogic(world, u);
                } else {
                    // The draw is out of aggression / 50 + 1, e.g. 3 for aggression 100; a unit
                    // still idle after it becomes a hunter.
                    if (world.Rng.Next(uint32_t(aggression / 50 + 1)) == 0 && world.Units[u].Role == RoleIdle)
                        GoHome(world, u);
                    if (world.Units[u].Role == RoleIdle) world.Units[u].Role = RoleHunter;
                }
            }
            // A role set by one handler is served by the next in the same pass.
            if (world.Units[u].Role == RoleWalk) FollowPath(world, u);
            if (world.Units[u].Role == RoleFoundCity) FoundCityHere(world, u);
            if (world.Units[u].Role == RoleLayField) LayField(world, u);
            // A hunt that changed nothing would change nothing in every later pass either: the
            // unit, its square and the random generator are as they were.
            if (world.Units[u].Role == RoleHunter && !HuntNearby(world, u)) break;
            // Roles above RoleHunter up to RoleBroken have no handler; the role is reread from the
            // top task.
            if (world.Units[u].Role > RoleHunter && world.Units[u].Role <= RoleBroken) {
                RoleFromTasks(world, u);
                NotifyDebug(world, "Zjisten spatny stav jednotky $11a ");
            }
        }
    }
}

void PlanCityAttacks(GameWorld& world) {
    for (int i = 1; i < int(world.Cities.size()); ++i) {
        // The draw comes before the size and owner checks, so every city index takes one draw
        // whatever its state.
        if (world.Rng.Next(12) != 1) continue;
        if (world.Cities[i].Size <= 0 || world.Cities[i].Owner <= 0) continue;
        // The garrison keeps Size / 5 + 1 attackers: a size 12 city with 5 attackers sends 2.
        int spare = GarrisonAttackers(world, i) - (world.Cities[i].Size / 5 + 1);
        if (spare <= 0) continue;
        const int owner = world.Cities[i].Owner;
        const int aggression = owner < int(world.Players.size()) ? world.Players[owner].Aggression : 0;
        for (int j = 1; j < int(world.Cities.size()); ++j) {
            const mesto& from = world.Cities[i];
            const mesto& to = world.Cities[j];
            const int d = std::max(std::abs(from.X - to.X), std::abs(from.Y - to.Y));
            // d is the larger axis distance; d + 1 < 11 admits targets up to 9 squares away.
            if (to.Owner == from.Owner || to.Size <= 0 || to.Owner <= 0 || !(d + 1 < 11)) continue;
            const uint16_t relation = PlayerRelation(world, owner, to.Owner);
            if (!(uint32_t(relation) < world.Rng.Next(uint32_t(20 * aggression)) + ComputerAttackBase)) continue;
            const uint8_t strength = SquareStrengthRatio(world, from.X, from.Y, to.X, to.Y);
            if (!(world.Rng.Next(uint32_t(60 - aggression / 5)) < strength)) continue;

            // City j is the target; the garrison's spare attackers march against it.
            const int fromX = from.X, fromY = from.Y, toX = to.X, toY = to.Y;
            if (world.OnMap(fromX, fromY)) {
                for (size_t n = 0; n < world.Map[fromX][fromY].UnitsHere.size() && spare > 0; ++n) {
                    const uint32_t e = world.Map[fromX][fromY].UnitsHere[n];
                    if (e == 0 || e >= world.Units.size()) continue;
                    const jednotka& unit = world.Units[e];
                    if (unit.Role != RoleGarrison && unit.Role != RoleHunter && unit.Role != RoleIdle) continue;
                    if (unit.Health == 0 || unit.Owner == 0 || !world.ValidUnitType(unit.Type)) continue;
                    if (world.TypeOf(unit).Attack == 0 || unit.X != fromX || unit.Y != fromY) continue;
                    // Tolerance 1 lets the route cross squares held by other players, and the
                    // unit's role is then taken from the step tasks just written.
                    if (FindPath(world, toX, toY, 1, 1, d + 2, int(e)) >= 0) {
                        RoleFromTasks(world, int(e));
                        spare -= 1;
                    }
                }
            }
            // Only the first target that passes the draws is attacked, even if no unit found a
            // route to it.
            break;
        }
    }
}

}  // namespace skyring
