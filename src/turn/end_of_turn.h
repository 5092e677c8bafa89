// The end of a month ("Konec kola"): the whole sequence from the calendar to handing the
// game back to player 1.
#pragma once

#include <functional>

#include "world/world.h"

namespace skyring {

// The computer players' part of the month, handed in by the caller so that the month's
// rules do not depend on the computer players' code.
using ComputerPlayersTurn = std::function<void(GameWorld&)>;

void EndOfTurn(GameWorld& world, const ComputerPlayersTurn& computerPlayers);

}  // namespace skyring
