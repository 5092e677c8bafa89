/*
 * Runs the end-of-turn sequence with RunComputerPlayers as its computer step, once per month asked
 * for.
 */
#include "ai/end_month.h"

#include "ai/computer_turn.h"
#include "turn/end_of_turn.h"

namespace skyring {

void EndMonth(GameWorld& world) { EndOfTurn(world, RunComputerPlayers); }

void EndMonths(GameWorld& world, int count) {
    for (int i = 0; i < count; ++i) EndMonth(world);
}

}  // namespace skyring
