// Player 1's fog of war at the end of a month: what was in view ages towards a remembered
// picture, and what player 1's cities, square buildings and units see comes into view again.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// Visibility values: 255, 254 and 253 are in view; 1..251 remember a building code; 252 remembers
// an empty square; 0 was never seen.
constexpr uint8_t VisibilityRememberedEmpty = 252;
// Building codes 253..255 would read as "in view" and keep a square in view for ever; such a
// square is remembered as a special object (251) instead.
constexpr uint8_t VisibilityRememberedSpecial = 251;

void RefreshVisibility(GameWorld& world);

}  // namespace skyring
