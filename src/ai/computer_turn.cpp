// Placeholder until the computer players land: they pass.
#include "ai/computer_turn.h"

namespace skyring {

void RunComputerPlayers(GameWorld& world) {}

}  // namespace skyring
