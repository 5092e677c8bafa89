// The texts of the map screen's status band and side panel: money, the month with its name,
// the year, and how many of player 1's units may still move this month, in the player's
// language (described anew for every frame).
#pragma once

#include <string>

#include "world/world.h"

namespace skyring {

// The calendar the player reads: a new game starts at counter 1, so counter 1 is month 1
// ("leden") of year 0 and counter 12 its "prosinec"; counter 13 opens year 1. (The stored counter
// and the engine's messages, whose year is counter / 12, stay as they are.) A counter below 1 (no
// game yet, or a crafted file) reads as the first month.
int MonthOfYear(int32_t monthCounter);
int YearOfGame(int32_t monthCounter);
// "leden" .. "prosinec" for month 1 .. 12, in the player's language; "" for any other number.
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
