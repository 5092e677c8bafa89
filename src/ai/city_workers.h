// Computer cities move their workers: one from the worst worked square to the best free one,
// and one toward food when the worked squares do not feed the city.
#pragma once

#include "world/world.h"

namespace skyring {

void ExchangeWorkedSquares(GameWorld& world, int city);
void RescueFood(GameWorld& world, int city);

}  // namespace skyring
