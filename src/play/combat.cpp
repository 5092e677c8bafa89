// The rules of a fight. See combat.h.
#include "play/combat.h"

#include <cmath>

#include "play/diplomacy.h"
#include "play/movement.h"
#include "play/nuclear.h"

namespace skyring {

namespace {

bool IsLiveUnit(const GameWorld& world, int u) {
    return world.IsLiveUnit(u) && world.ValidUnitType(world.Units[u].Type);
}

}  // namespace

bool FightUsesBomb(GameWorld& world) {
    return world.Combat.Attacker > 0 && HasSpecialCode(world, world.Combat.Attacker, SpecialNuclearBomb);
}

void BeginFight(GameWorld& world) {
    CapUnitRelationAtWar(world, world.Combat.Attacker, world.Combat.Defender);
    CapUnitRelationAtWar(world, world.Combat.Defender, world.Combat.Attacker);
}

void SetOffBombInFight(GameWorld& world) {
    const int defender = world.Combat.Defender;
    world.Combat.BombUnit = defender;
    int x = 0, y = 0;
    if (defender >= 1 && defender < int(world.Units.size())) {
        x = world.Units[defender].X;
        y = world.Units[defender].Y;
    }
    world.UI().ShowInformation(IllustrationBombArmed,
                               Say("Atomova bomba aktivovana na pozici X:{1} Y:{2}", x, y));
    ArmNuclearBomb(world, BombArming::Attacker);
    world.UI().SetMapTimer(true);
}

CombatHits DrawCombatHits(GameWorld& world, const jednotkainfo& attackerType, const jednotkainfo& defenderType) {
    // No attack mode and no bonus changes a blow: both factors are 1.0 (the window shows 0 %).
    const double attackFactor = 1.0, defenceFactor = 1.0;
    CombatHits hits;
    const double r1 = double(world.Rng.Next(100) + 1);
    hits.OnAttacker = r1 / 100.0 * (double(defenderType.Defence) + 1.0) * defenceFactor;
    const double r2 = double(world.Rng.Next(100) + 1);
    hits.OnDefender = r2 / 100.0 * (double(attackerType.Attack) + 1.0) * attackFactor;
    return hits;
}

bool CombatRound(GameWorld& world) {
    const int a = world.Combat.Attacker;
    const int d = world.Combat.Defender;
    // A fight whose units are gone (or never were) is over; nobody is killed twice.
    if (!IsLiveUnit(world, a) || !IsLiveUnit(world, d)) return true;
    world.Rng.ReseedFromClock();
    jednotka& attacker = world.Units[a];
    jednotka& defender = world.Units[d];
    double A = attacker.Health;
    double D = defender.Health;
    const CombatHits hits = DrawCombatHits(world, world.TypeOf(attacker), world.TypeOf(defender));
    D -= hits.OnDefender;
    // Why the rounded value decides: health is stored as a whole number, and a defender left
    // with less than half a point is dead; it must not strike back from the grave.
    if (std::nearbyint(D) > 0) A -= hits.OnAttacker;
    if (A < 0) A = 0;
    if (D < 0) D = 0;
    attacker.Health = uint16_t(std::nearbyint(A));
    defender.Health = uint16_t(std::nearbyint(D));

    const bool attackerDied = attacker.Health == 0;
    const bool defenderDied = defender.Health == 0;
    const bool humanAttackerDied = attackerDied && attacker.Owner == 1;
    if (attackerDied) KillUnit(world, a);
    if (defenderDied) {
        const int owner = defender.Owner;
        const int aggression = owner >= 1 && owner < int(world.Players.size()) ? world.Players[owner].Aggression : 0;
        ChangeUnitRelation(world, d, a, -aggression);
        KillUnit(world, d);
    }
    if (humanAttackerDied) {
        world.CurrentUnit = 0;
        SelectNextUnit(world, NextUnitView);
    }
    return attackerDied || defenderDied;
}

}  // namespace skyring
