// Worker moves of computer cities, for the player CurrentPlayer who owns the city.
#include "ai/city_workers.h"

#include <cstdint>
#include <string>

#include "ai/square_rules.h"
#include "world/notify.h"

namespace skyring {

namespace {

// A work slot's map square. The onMap flag guards every Map access made through it.
struct SlotSquare {
    int x = 0, y = 0;
    bool onMap = false;
};

SlotSquare SlotOf(const GameWorld& world, const mesto& city, int slot) {
    SlotSquare s{city.X + CitySlotOffsets[slot].dx, city.Y + CitySlotOffsets[slot].dy, false};
    s.onMap = world.OnMap(s.x, s.y);
    return s;
}

// Owner 0 counts as free, and the city's player may take or keep such a square.
bool OwnOrFree(const udaje& square, int player) { return square.SurfaceOwner == 0 || square.SurfaceOwner == player; }

// The $Y2, $X1 and $X2 messages end in a number for diagnosis: the city's number, after a
// space, so that whoever reads the message knows which city's work area is in conflict.
void ExchangeError(GameWorld& world, const char* tag, int city) {
    NotifyDebug(world, Say("LADICI INFO: CHYBA PRI VYMENE POZEMKU VRAMCI JEDNOHO MESTA {1} {2}", tag, city));
}

}  // namespace

// Swaps the city's weakest worked slot for its richest unworked one. Slots run from 1 to 13, and
// index 0 means none was found. Off-map and foreign squares keep value 0.
void ExchangeWorkedSquares(GameWorld& world, int city) {
    mesto& c = world.Cities[city];
    const int player = world.CurrentPlayer;
    uint32_t value[14] = {};
    SlotSquare square[14];
    for (int s = 1; s <= 13; ++s) {
        square[s] = SlotOf(world, c, s);
        // A negative sum wraps in the cast: -1 becomes 4294967295, which ranks above every
        // positive sum.
        if (square[s].onMap && OwnOrFree(world.Map[square[s].x][square[s].y], player)) {
            const int x = square[s].x, y = square[s].y;
            // Summed in 64 bits (yields of -2^31 would overflow 32), then compared as the
            // unsigned 32-bit number the rule compares.
            value[s] = uint32_t(2 * int64_t(TerrainYield(world, x, y, 1)) + TerrainYield(world, x, y, 2) +
                                4 * int64_t(TerrainYield(world, x, y, 3)) + 8 * int64_t(TerrainYield(world, x, y, 4)));
        }
    }
    int worst = 0, best = 0;
    for (int s = 1; s <= 13; ++s) {
        // The strict comparisons keep the lowest-numbered slot among equal values. Worked values
        // other than 0 and 1 take no part.
        if (c.Worked[s] == 1 && (worst == 0 || value[s] < value[worst])) worst = s;
        if (c.Worked[s] == 0 && (best == 0 || value[s] > value[best])) best = s;
    }
    // Nothing moves unless the unworked square is strictly better.
    if (worst == 0 || best == 0 || value[worst] >= value[best]) return;

    bool refused = false;
    if (square[worst].onMap) {
        udaje& sq = world.Map[square[worst].x][square[worst].y];
        // A worked square held by another player is handed back to the city's player and the swap
        // is refused. That slot stays worked and the best square is not taken.
        if (!OwnOrFree(sq, player)) {
            refused = true;
            NotifySwitchable(world, SwitchSolvedProblemMessages, LogKind::Message,
                             Say("LADICI INFO: CHYBA PRI VYMENE POZEMKU VRAMCI JEDNOHO MESTA $Y1. Problem je s pozemkem X:{1} "
                                 "Y:{2} - Patri majiteli: {3} ale mel by patrit hraci cislo : {4}",
                                 square[worst].x, square[worst].y, sq.SurfaceOwner, player));
            sq.SurfaceOwner = uint8_t(player);
        } else {
            sq.SurfaceOwner = 0;
        }
    }
    if (!refused) c.Worked[worst] = 0;

    if (square[best].onMap) {
        udaje& sq = world.Map[square[best].x][square[best].y];
        if (!OwnOrFree(sq, player)) {
            ExchangeError(world, "$Y2", city);
        } else if (!refused) {
            sq.SurfaceOwner = uint8_t(player);
            c.Worked[best] = 1;
        }
    }
}

// Runs only when the city's size exceeds the food of its worked squares. It then trades the worked
// slot with the least food for the unworked slot with the most. Food -1 marks off-map or foreign
// squares.
void RescueFood(GameWorld& world, int city) {
    mesto& c = world.Cities[city];
    const int player = world.CurrentPlayer;
    int64_t food[14];
    int64_t totals[5] = {};
    SlotSquare square[14];
    for (int s = 1; s <= 13; ++s) {
        food[s] = -1;
        square[s] = SlotOf(world, c, s);
        if (!square[s].onMap) continue;
        const int x = square[s].x, y = square[s].y;
        if (OwnOrFree(world.Map[x][y], player)) food[s] = TerrainYield(world, x, y, 1);
        // The totals count every worked on-map square, foreign ones included.
        if (c.Worked[s] == 1)
            for (int k = 1; k <= 4; ++k) totals[k] += TerrainYield(world, x, y, k);
    }
    // Example: size 5 with worked food 1 + 1 + 2 = 4 goes on, while size 4 stops here.
    if (!(c.Size > totals[1])) return;

    // bestFood starts at 0, so only an unworked square with positive food can be taken.
    int64_t worstFood = 9999999, bestFood = 0;
    for (int s = 1; s <= 13; ++s) {
        if (c.Worked[s] == 1 && food[s] >= 0 && food[s] < worstFood) worstFood = food[s];
        if (c.Worked[s] == 0 && food[s] > bestFood) bestFood = food[s];
    }
    if (!(worstFood < bestFood)) return;
    int release = 0, take = 0;
    // With no break, the last slot holding the matching food wins. A slot index left at 0 refers
    // to a default square whose onMap is false, so nothing changes for it.
    for (int s = 1; s <= 13; ++s) {
        if (c.Worked[s] == 1 && food[s] == worstFood) release = s;
        if (c.Worked[s] == 0 && food[s] == bestFood) take = s;
    }

    if (square[release].onMap) {
        udaje& sq = world.Map[square[release].x][square[release].y];
        if (OwnOrFree(sq, player)) {
            sq.SurfaceOwner = 0;
            c.Worked[release] = 0;
        } else {
            ExchangeError(world, "$X1", city);
        }
    }
    if (square[take].onMap) {
        udaje& sq = world.Map[square[take].x][square[take].y];
        if (!OwnOrFree(sq, player)) {
            ExchangeError(world, "$X2", city);
        } else {
            sq.SurfaceOwner = uint8_t(player);
            c.Worked[take] = 1;
        }
    }
}

}  // namespace skyring
