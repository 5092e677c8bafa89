// The computer players' turns at the end of a month: players 2 .. PlayerCount in order, each
// with its cities, its units by role, its relations and its attacks on cities.
#pragma once

#include "world/world.h"

namespace skyring {

// Every computer player's turn with CurrentPlayer set to it; CurrentPlayer is 1 afterwards.
void RunComputerPlayers(GameWorld& world);

// One turn of the player CurrentPlayer: cities, units, relation drift, attacks on cities.
void ComputerTurn(GameWorld& world);
// Hands every unit of CurrentPlayer (except garrisons) to the handler of its role, at most
// MaxMoves + 1 times.
void RunComputerUnits(GameWorld& world);
// Sends spare attackers of every city (whoever owns it) against a weaker foreign city nearby.
void PlanCityAttacks(GameWorld& world);

}  // namespace skyring
