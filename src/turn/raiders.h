// The random event of the month: a raider nation ("Kharun") appears at the Skyring gate.
#pragma once

#include "world/world.h"

namespace skyring {

// The raiders' unit type and military group, as the rule set numbers them.
constexpr int RaiderUnitType = 184;
constexpr int RaiderGroup = 2;

// Creates the raider player and its units at the last Skyring gate of the map. Returns false
// and changes nothing when the rule set lacks the raiders' unit type or group, when the map
// has no gate, or when no further player number fits the map's 8-bit owner marks.
bool SpawnRaiderNation(GameWorld& world);

}  // namespace skyring
