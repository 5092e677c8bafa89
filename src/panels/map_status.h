// The texts of the map screen's status band and side panel: money, the month with its Czech
// name, the year, and how many of player 1's units may still move this month.
#pragma once

#include <string>

#include "world/world.h"

namespace skyring {

// The month of the year, 1 to 12 (the stored counter starts the year at 0).
int MonthOfYear(int32_t monthCounter);
// "leden" .. "prosinec" for month 1 .. 12.
const char* MonthName(int month);

struct MapStatus {
    std::string Money;   // "Penize: 1250"
    std::string Month;   // "Mesic: 3 – březen"
    std::string Year;    // "Rok: 4"
    int UnitsWithMoves = 0;
    std::string Moves;   // "S pohybem: 3" (units; fits the side panel)
};

MapStatus DescribeStatus(const GameWorld& world);

// Live units of `player` with moves left this month.
int UnitsWithMovesLeft(const GameWorld& world, int player);

}  // namespace skyring
