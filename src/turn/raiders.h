// The random event of the month: a raider nation ("Kharun") appears at the Skyring gate.
#pragma once

#include "world/world.h"

namespace skyring {

// The raiders' unit type and military group, as the rule set numbers them.
constexpr int RaiderUnitType = 184;
constexpr int RaiderGroup = 2;
// The raiders' flag picture; without it (fewer flags in the game) they fly the empty flag 0.
constexpr uint16_t RaiderFlag = 21;

// Creates the raider player and its units at the last Skyring gate of the map. Returns false
// and changes nothing when the rule set lacks the raiders' unit type or group, when the map
// has no gate, or when no further player number fits the map's 8-bit owner marks.
bool SpawnRaiderNation(GameWorld& world);

}  // namespace skyring
