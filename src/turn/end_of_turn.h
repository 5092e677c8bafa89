// The end of a month ("Konec kola"): the whole sequence from the calendar to handing the
// game back to player 1.
#pragma once

#include <functional>

#include "world/world.h"

namespace skyring {

// The computer players' part of the month, handed in by the caller so that the month's
// rules do not depend on the computer players' code. It runs after research and the random
// event, visits players 2 .. PlayerCount in order with CurrentPlayer set to each, and may
// leave CurrentPlayer as it likes: the month hands the game back to player 1 afterwards.
using ComputerPlayersTurn = std::function<void(GameWorld&)>;

void EndOfTurn(GameWorld& world, const ComputerPlayersTurn& computerPlayers);

// Steps of the month that belong to the end of turn itself.
// Every unit with an owner, health and a type gets its type's full movement points.
void RestoreMovementPoints(GameWorld& world);
// Removes the first destroyed city record (Owner 0, Size 0), if any, by moving the last city
// into its slot. Returns the number of the slot removed, or 0.
int CompactCities(GameWorld& world);

}  // namespace skyring
