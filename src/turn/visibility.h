// Player 1's fog of war at the end of a month: what was in view ages towards a remembered
// picture, and what player 1's cities, square buildings and units see comes into view again.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// The values are world/records.h's VisibilityValue. Building codes 253..255 would read as "in
// view" and keep a square in view for ever; such a square is remembered as a special object
// (VisibilityRememberedSpecial) instead.

void RefreshVisibility(GameWorld& world);

}  // namespace skyring
