// Pollution: once a month it flows from every square to its cleaner neighbours, decays at
// random, and the world total may bring a warning.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// Spreads, merges and decays the pollution of the whole map and returns the world total
// (the sum of every square's Pollution afterwards); shows the warning when it is due.
uint64_t SpreadPollution(GameWorld& world);

// The total above which the warning may come: 250 per square of the map.
uint64_t PollutionWarningLimit(const GameWorld& world);

}  // namespace skyring
