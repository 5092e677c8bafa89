// What an idle computer city produces: a defender, a builder, an attacker or a city building,
// by a fixed ladder of tests on its garrison, its surroundings and the player's aggression.
#pragma once

#include "world/world.h"

namespace skyring {

// Acts only on a city that produces nothing.
void ChooseProduction(GameWorld& world, int city);

// Cost of unit type t for the city, per unit of defence (kind 1) or attack (kind 2); lower is
// better. Single precision, as the choice between near-equal types depends on it.
float UnitCostScore(const GameWorld& world, int type, int city, int kind);
void ChooseBestDefender(GameWorld& world, int city);
void ChooseBestAttacker(GameWorld& world, int city);
// With 80 chances in 101 a random researched, allowed and affordable fighting type as a
// garrison unit; otherwise the fallback.
void ChooseRandomUnit(GameWorld& world, int city, void (*fallback)(GameWorld&, int));
void ChooseBuilder(GameWorld& world, int city);
void ChooseRandomBuilding(GameWorld& world, int city);

}  // namespace skyring
