// The monthly spreading, merging and decay of square pollution, and the world warning.
#include "turn/pollution.h"

#include <string>

#include "world/notify.h"

namespace skyring {

namespace {

// Gives the neighbour an eighth of the difference when it is cleaner; the neighbour's share
// waits in its inflow so that squares later in the scan still compare with its old amount.
// Written without branches (a share of 0 changes nothing) because on a polluted map the
// outcome of every comparison is a coin toss for the processor.
inline void FlowTo(uint32_t& from, udaje& to) {
    const uint32_t level = to.Pollution;
    const uint32_t inflow = to.PollutionInflow;
    uint32_t share = level < from ? (from - level) / 8 : 0;
    share = inflow + share < UINT16_MAX ? share : 0;
    to.PollutionInflow = uint16_t(inflow + share);
    from -= share;
}

// The flow out of every square of column x into its neighbours' inflow.
void SpreadColumn(GameWorld& world, int x) {
    const int sizeX = world.MapSizeX;
    const int sizeY = world.MapSizeY;
    udaje* west = world.Map[x - 1];
    udaje* here = world.Map[x];
    udaje* east = world.Map[x + 1];
    const bool hasWest = x >= 2;
    const bool hasEast = x + 1 <= sizeX;
    for (int y = 1; y <= sizeY; ++y) {
        // Less than 8 can never move: every share would be 0.
        if (here[y].Pollution < 8) continue;
        uint32_t s = here[y].Pollution;
        const bool hasNorth = y >= 2;
        const bool hasSouth = y + 1 <= sizeY;
        if (hasWest && hasNorth) FlowTo(s, west[y - 1]);
        if (hasWest) FlowTo(s, west[y]);
        if (hasNorth) FlowTo(s, here[y - 1]);
        if (hasWest && hasSouth) FlowTo(s, west[y + 1]);
        if (hasEast && hasNorth) FlowTo(s, east[y - 1]);
        if (hasSouth) FlowTo(s, here[y + 1]);
        if (hasEast) FlowTo(s, east[y]);
        if (hasEast && hasSouth) FlowTo(s, east[y + 1]);
        here[y].Pollution = uint16_t(s);
    }
}

// Merges the inflow of column x and lets each square decay at random; returns the column's total.
uint64_t SettleColumn(GameWorld& world, int x) {
    uint64_t total = 0;
    udaje* column = world.Map[x];
    for (int y = 1; y <= world.MapSizeY; ++y) {
        udaje& s = column[y];
        uint32_t amount = uint32_t(s.Pollution) + s.PollutionInflow;
        s.PollutionInflow = 0;
        if (amount > UINT16_MAX) amount = UINT16_MAX;  // the square holds 16 bits
        if (amount >= 1 && world.Rng.Next(2) == 1) amount -= 1;
        s.Pollution = uint16_t(amount);
        total += amount;
    }
    return total;
}

}  // namespace

uint64_t PollutionWarningLimit(const GameWorld& world) {
    return uint64_t(uint32_t(world.MapSizeX)) * uint64_t(uint32_t(world.MapSizeY)) * 250u;
}

uint64_t SpreadPollution(GameWorld& world) {
    const int sizeX = world.MapSizeX;
    const int sizeY = world.MapSizeY;
    if (sizeX < 1 || sizeY < 1 || world.Map.Columns() < sizeX + 2 || world.Map.Rows() < sizeY + 2) return 0;

    // The rules spread over the whole map, then settle the whole map. Column x - 1 is final
    // for the spread once column x has spread (only columns x - 1 .. x + 1 receive from x, and
    // x + 1 reads the amounts of x, not of x - 1), so it is settled right then, while it is
    // still in the cache: the same amounts and the same random draws in the same order as two
    // passes, with the map read once.
    uint64_t total = 0;
    for (int x = 1; x <= sizeX; ++x) {
        SpreadColumn(world, x);
        if (x >= 2) total += SettleColumn(world, x - 1);
    }
    total += SettleColumn(world, sizeX);

    if (total > PollutionWarningLimit(world) && world.Rng.Next(12) == 0)
        NotifySwitchable(world, SwitchImportantMoments, LogKind::Information,
                         SayN("VAROVÁNÍ: Světové znečištění činí : {1} tun.", "VAROVÁNÍ: Světové znečištění činí : {1} tun.",
                              uint64_t(total), total),
                         IllustrationPollutionWarning);
    return total;
}

}  // namespace skyring
