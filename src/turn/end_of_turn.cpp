// Placeholder until the month's rules land: only the calendar moves.
#include "turn/end_of_turn.h"

namespace skyring {

void EndOfTurn(GameWorld& world, const ComputerPlayersTurn& computerPlayers) {
    world.MonthCounter += 1;
    if (computerPlayers) computerPlayers(world);
    world.CurrentPlayer = 1;
}

}  // namespace skyring
