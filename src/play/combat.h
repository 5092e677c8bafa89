// The rules of a fight between two units (world.Combat holds attacker and defender): whether
// the attacker is a bomb, what starting a fight does to the players' relations, the bomb set
// off instead, and one round of blows, which the combat window's timer runs every 50 ms until a
// unit dies. What the combat window shows is panels/combat_window.h.
#pragma once

#include "world/world.h"

namespace skyring {

// Whether the fight's attacker is a nuclear bomb: the window then offers "Atomový útok"
// instead of "Útok" (a unit that does not exist is reported).
bool FightUsesBomb(GameWorld& world);
// A fight starts: both players' relations toward each other are capped at war.
void BeginFight(GameWorld& world);
// The bomb goes off on the defender's square instead of a fight: announced, armed, and the map
// timer runs again to draw the explosion.
void SetOffBombInFight(GameWorld& world);

// The two hits of one exchange, drawn r1 (the blow on the attacker) before r2 (on the
// defender): r / 100 x (strength + 1). Shared with the computer players' own fights.
struct CombatHits {
    double OnAttacker = 0;
    double OnDefender = 0;
};
CombatHits DrawCombatHits(GameWorld& world, const jednotkainfo& attackerType, const jednotkainfo& defenderType);

// One round: re-seeds the generator, exchanges blows (the defender strikes back only when it
// survives), stores the healths rounded halves-to-even, kills the dead and reports the kill to
// diplomacy. Returns true when the fight has ended (a unit died, or there is no fight).
bool CombatRound(GameWorld& world);

}  // namespace skyring
