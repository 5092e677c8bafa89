// The computer players' turns at the end of a month: players 2 .. PlayerCount in order.
#pragma once

#include "world/world.h"

namespace skyring {

void RunComputerPlayers(GameWorld& world);

}  // namespace skyring
