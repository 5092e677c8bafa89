// Orders of computer fighting units: going home, hunting, deciding on a blocked step, and the
// fight itself between two computer players (or through the combat window with player 1).
#include <algorithm>
#include <cmath>
#include <string>

#include "ai/ai_constants.h"
#include "ai/path_follow.h"
#include "ai/path_search.h"
#include "ai/strength.h"
#include "ai/tasks.h"
#include "ai/unit_orders.h"
#include "play/combat.h"
#include "play/diplomacy.h"
#include "play/fight_report.h"
#include "play/movement.h"
#include "world/notify.h"

namespace skyring {

namespace {

// An index outside Players gives aggression 0, so callers' relation changes and draws still get a
// number for such owners.
int AggressionOf(const GameWorld& world, int player) {
    return player >= 0 && player < int(world.Players.size()) ? world.Players[player].Aggression : 0;
}

// Whether unit k on the hunter's square joins the hunter's attack.
bool TakesPart(const GameWorld& world, int hunter, int k) {
    // Index 0 and indices past Units never take part. The hunter itself passes when its own role
    // is garrison or hunter, since its Moves equal its own.
    if (k <= 0 || k >= int(world.Units.size())) return false;
    const jednotka& u = world.Units[hunter];
    const jednotka& v = world.Units[k];
    if (v.Owner != u.Owner || v.Health == 0 || (v.Role != RoleGarrison && v.Role != RoleHunter)) return false;
    if (!world.ValidUnitType(v.Type)) return false;
    const jednotkainfo& type = world.TypeOf(v);
    // Only units with at least as many moves left as the hunter join, so a helper can go as far as
    // the hunter.
    return type.Attack != 0 && type.MaxHealth != 0 && v.X == u.X && v.Y == u.Y && u.Moves <= v.Moves;
}

// The squares of the (2r+1) x (2r+1) block around (X, Y) that lie on the map, in the scan order
// of the whole block. A unit type's movement points (up to 65535) make blocks far larger than
// any map; squares off the map are skipped by the scans anyway.
struct ScanBox {
    // All four bounds are inclusive; the scans loop with <=.
    int x0, x1, y0, y1;
};
// The arithmetic is done in int64_t so that X ± r cannot overflow int. Example: X 3, r 5, MapSizeX
// 40 gives x0 1 and x1 8.
ScanBox ScanBoxOnMap(const GameWorld& world, int X, int Y, int r) {
    return {int(std::max<int64_t>(int64_t(X) - r, 1)), int(std::min<int64_t>(int64_t(X) + r, world.MapSizeX)),
            int(std::max<int64_t>(int64_t(Y) - r, 1)), int(std::min<int64_t>(int64_t(Y) + r, world.MapSizeY))};
}

}  // namespace

void GoHome(GameWorld& world, int unit) {
    {
        const jednotka& u = world.Units[unit];
        if (world.OnMap(u.X, u.Y)) {
            const udaje& here = world.Map[u.X][u.Y];
            // A unit already in its own city returns here with its tasks untouched.
            if (here.Building == BuildingCity && here.BuildingOwner == u.Owner) return;
        }
    }
    // Tasks are dropped before the search, so a unit that reaches no city is left with an empty
    // list and its role is not recomputed.
    DropAllTasks(world, unit);
    const jednotka& u = world.Units[unit];
    const int X = u.X, Y = u.Y, owner = u.Owner;
    // Even a type with MaxMoves 0 searches SearchRangeFactor squares.
    const int range = (world.TypeOf(u).MaxMoves + 1) * SearchRangeFactor;
    // The first own city in scan order that can be reached is taken, not the nearest. All
    // candidates are read from one search; only the chosen one is written.
    PathQuery paths(world, unit, 0, range);
    const ScanBox box = ScanBoxOnMap(world, X, Y, range);
    for (int x = box.x0; x <= box.x1; ++x) {
        for (int y = box.y0; y <= box.y1; ++y) {
            const udaje& sq = world.Map[x][y];
            if (sq.BuildingOwner != owner || sq.Building != BuildingCity) continue;
            // A non-negative result is taken as a route written to that city; RoleFromTasks then
            // sets the role from the new entry in force.
            if (paths.ReadAndWrite(x, y) >= 0) {
                RoleFromTasks(world, unit);
                return;
            }
        }
    }
}

bool HuntNearby(GameWorld& world, int unit) {
    {
        const jednotka& u = world.Units[unit];
        // These early returns change nothing, which matches the false result the header promises.
        if (u.Health == 0 || u.Moves == 0 || u.Type == 0) return false;
    }
    bool acted = false;
    const int X = world.Units[unit].X, Y = world.Units[unit].Y;
    const int owner = world.Units[unit].Owner;
    const int aggression = AggressionOf(world, owner);
    const int r = world.Units[unit].Moves * HuntRadiusPerMove;
    const ScanBox box = ScanBoxOnMap(world, X, Y, r);
    for (int x = box.x0; x <= box.x1; ++x) {
        for (int y = box.y0; y <= box.y1; ++y) {
            for (size_t n = 0; n < world.Map[x][y].UnitsHere.size(); ++n) {
                const uint32_t e = world.Map[x][y].UnitsHere[n];
                if (e == 0 || e >= world.Units.size()) continue;
                const jednotka& enemy = world.Units[e];
                const jednotka& u = world.Units[unit];
                // Own units, ownerless units and dead units on either side are passed over.
                if (enemy.Owner == u.Owner || enemy.Owner == 0 || u.Owner == 0 || enemy.Health == 0 || u.Health == 0)
                    continue;
                // Only a hunter standing on a city lowers an already low relation further, by its
                // owner's aggression.
                if (world.Map[X][Y].Building == BuildingCity && UnitRelation(world, unit, int(e)) < HunterLowerLimit) {
                    ChangeUnitRelation(world, unit, int(e), -aggression);
                    acted = true;
                }
                // A relation above HunterAttackLimit means the enemy is not hostile enough to
                // hunt.
                if (UnitRelation(world, unit, int(e)) >= HunterAttackLimit + 1) continue;

                // The attack's weight is the sum of strength ratios of every unit on the hunter's
                // square that takes part.
                int64_t sum = 0;
                const auto& here = world.Map[X][Y].UnitsHere;
                for (size_t m = 0; m < here.size(); ++m)
                    if (TakesPart(world, unit, int(here[m]))) sum += UnitStrengthRatio(world, int(here[m]), int(e));
                // Set before the draw because drawing a random number already counts as a change.
                acted = true;
                // Higher aggression shrinks the bound passed to the draw. Example: aggression 50
                // passes 50, and with sum 30 the attack goes on only if the drawn number is below
                // 30.
                if (int64_t(world.Rng.Next(uint32_t(60 - aggression / 5))) >= sum) continue;

                bool launched = false;
                for (size_t m = 0; m < world.Map[X][Y].UnitsHere.size(); ++m) {
                    const int k = int(world.Map[X][Y].UnitsHere[m]);
                    if (!TakesPart(world, unit, k)) continue;
                    // Every participant searches toward the enemy's square. Any result other than
                    // 2 counts as launched.
                    if (FindPath(world, x, y, 1, 1, world.Units[k].Moves + 1, k) != 2) {
                        RoleFromTasks(world, unit);
                        launched = true;
                    }
                }
                // The scan stops at the first enemy against which a route was launched; later
                // squares are not looked at.
                if (launched) return true;
            }
        }
    }
    return acted;
}

void StepBlocked(GameWorld& world, int unit, int position) {
    const jednotka& u = world.Units[unit];
    // The target is read only for a position inside the list; otherwise 0, 0 is used.
    const bool inRange = position >= 0 && position < int(u.Tasks.size());
    const int tx = inRange ? u.Tasks[position].ParamA : 0;
    const int ty = inRange ? u.Tasks[position].ParamB : 0;
    // A dead or ownerless unit only reports and returns; it is not rerouted.
    if (u.Type == 0 || u.Health == 0 || u.Owner == 0) {
        NotifyDebug(world, Say("Mrtvola zada o zmenu cesty :O! A to mrtva jednotka: {1} na pozici X: {2} Y: {3} ,ktera chtela "
                               "na X: {4} Y: {5}", unit, u.X, u.Y, tx, ty));
        return;
    }
    bool fought = false;
    if (world.ValidUnitType(u.Type) && world.TypeOf(u).Attack != 0 && world.OnMap(tx, ty)) {
        const int aggression = AggressionOf(world, u.Owner);
        for (size_t n = 0; n < world.Map[tx][ty].UnitsHere.size() && !fought; ++n) {
            const auto& tasks = world.Units[unit].Tasks;
            // If the entry at position is no longer a step task, no fight is considered and the
            // unit reroutes.
            if (position >= int(tasks.size()) || tasks[position].Kind != TaskStep) break;
            const uint32_t e = world.Map[tx][ty].UnitsHere[n];
            if (e == 0 || e >= world.Units.size()) continue;
            const int enemyOwner = world.Units[e].Owner;
            const int ownOwner = world.Units[unit].Owner;
            if (enemyOwner == ownOwner || enemyOwner == 0 || ownOwner == 0) continue;
            const uint16_t relation = UnitRelation(world, unit, int(e));
            const uint32_t draw = world.Rng.Next(uint32_t(20 * aggression));
            // The draw is never negative, so a relation below ComputerAttackBase always attacks.
            // Higher relations need a large enough draw, and aggression 3 allows draws up to 60.
            if (uint32_t(relation) < draw + ComputerAttackBase) {
                // Only the first enemy that passes is fought; fought ends the loop.
                ComputerFight(world, unit, int(e));
                fought = true;
            }
        }
    }
    if (!fought) Reroute(world, unit);
}

void ComputerFight(GameWorld& world, int a, int d) {
    if (a < 0 || a >= int(world.Units.size()) || d <= 0 || d >= int(world.Units.size())) return;
    // A fight in which player 1 takes part on either side goes to the combat window instead.
    if (world.Units[a].Owner == 1 || world.Units[d].Owner == 1) {
        FightWithPlayer(world, a, d);
        return;
    }
    // A bomb attacker arms itself instead of fighting, and the defender is left unharmed.
    if (HasSpecialCode(world, a, SpecialNuclearBomb)) {
        ArmComputerBomb(world, a);
        return;
    }
    jednotka& attacker = world.Units[a];
    jednotka& defender = world.Units[d];
    if (!world.ValidUnitType(attacker.Type) || !world.ValidUnitType(defender.Type)) return;
    const jednotkainfo& attackerType = world.TypeOf(attacker);
    const jednotkainfo& defenderType = world.TypeOf(defender);
    const int attackerOwner = attacker.Owner, defenderOwner = defender.Owner;
    // Doubles let fractional hits add up across rounds.
    double A = attacker.Health, D = defender.Health;
    // Health is kept as a whole number: a side left with less than half a point is dead, as
    // in the combat window, so it neither strikes back nor stays on the map with health 0.
    while (std::nearbyint(D) > 0 && std::nearbyint(A) > 0) {
        const CombatHits hits = DrawCombatHits(world, attackerType, defenderType);
        D -= hits.OnDefender;
        if (std::nearbyint(D) > 0) A -= hits.OnAttacker;
    }
    // Rounding is to nearest. Example: A 0.4 is stored as 0 and the attacker is killed, while 2.6
    // is stored as 3.
    attacker.Health = A > 0 ? uint16_t(std::nearbyint(A)) : 0;
    defender.Health = D > 0 ? uint16_t(std::nearbyint(D)) : 0;
    if (attacker.Health == 0) KillUnit(world, a);
    // Once a round has been fought, only one side ends at 0. Relations change only when the
    // defender dies, read from the owners copied before the fight: the defender's owner likes the
    // attacker less and the attacker's owner likes the defender more.
    if (world.Units[d].Health == 0) {
        ChangeRelation(world, defenderOwner, attackerOwner, -AggressionOf(world, defenderOwner));
        ChangeRelation(world, attackerOwner, defenderOwner, AggressionOf(world, attackerOwner));
        KillUnit(world, d);
    }
}

// The explosion starts at frame 0 only for a unit with the bomb code. CurrentUnit, BombUnit and
// the timer interval of 100 are set in either case.
void ArmComputerBomb(GameWorld& world, int a) {
    world.Combat.Attacker = a;
    if (HasSpecialCode(world, a, SpecialNuclearBomb)) {
        world.Combat.ExplosionFrame = 0;
        world.Combat.ExplosionActive = true;
        if (world.Options.On(SwitchNuclearMaxDrawing)) world.UI().SetMapTimer(true);
    }
    world.CurrentUnit = a;
    world.Combat.BombUnit = a;
    world.UI().SetMapTimerInterval(100);
}

}  // namespace skyring
