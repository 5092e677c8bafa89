// What "Konec kola", "1 Rok" and "10 rok" run: the month's sequence with the computer players
// taking their turns inside it. The game, the headless tool and the tests all call this.
#pragma once

#include "world/world.h"

namespace skyring {

void EndMonth(GameWorld& world);
// "1 Rok" is 12 months, "10 rok" 120.
void EndMonths(GameWorld& world, int count);

}  // namespace skyring
