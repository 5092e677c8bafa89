// The tooltip of the hovered map square: what player 1 knows of it, one line each — terrain,
// owner, building or city, the food and work it yields, and the units on it. A square never
// seen says only that; a remembered square tells what was remembered (its building as seen
// last) and no units.
#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace skyring {

struct SquareTooltip {
    std::vector<std::string> Lines;
};

SquareTooltip DescribeSquare(const GameWorld& world, int x, int y);

}  // namespace skyring
