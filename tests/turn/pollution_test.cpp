// Pollution: the flow to cleaner neighbours in the fixed order, decay, saturation, the warning.
#include "turn/pollution.h"

#include <algorithm>
#include <utility>

#include "fixture.h"

namespace skyring::testing {
namespace {

using PollutionTest = TurnTest;

// After the merge each square has what it got, or one less when the decay draw hit it.
void ExpectAmountOrOneLess(const udaje& square, int amount, const char* where) {
    EXPECT_TRUE(square.Pollution == amount || square.Pollution == amount - 1)
        << where << ": " << square.Pollution << " instead of " << amount;
}

uint64_t SumOfMap(const GameWorld& world) {
    uint64_t sum = 0;
    for (int x = 1; x <= world.MapSizeX; ++x)
        for (int y = 1; y <= world.MapSizeY; ++y) sum += world.Map[x][y].Pollution;
    return sum;
}

TEST_F(PollutionTest, SingleSquareGivesItsNeighboursAnEighthInTheFixedOrder) {
    world.Map[5][5].Pollution = 800;
    RandomGenerator decay = world.Rng;  // replays the merge's draws
    const uint64_t total = SpreadPollution(world);

    // What each square holds after spreading, listed in the merge's scan order (x, then y);
    // in the spreading order the neighbours got 100, 87, 76, 67, 58, 51, 45 and 39.
    const struct { int x, y, amount; } expected[] = {
        {4, 4, 100}, {4, 5, 87}, {4, 6, 67}, {5, 4, 76}, {5, 5, 277}, {5, 6, 51}, {6, 4, 58}, {6, 5, 45}, {6, 6, 39}};
    uint64_t sum = 0;
    for (const auto& e : expected) {
        const int exact = e.amount - int(decay.Next(2));
        EXPECT_EQ(world.Map[e.x][e.y].Pollution, exact) << "(" << e.x << "," << e.y << ")";
        sum += exact;
    }
    EXPECT_EQ(total, sum);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            EXPECT_EQ(world.Map[x][y].PollutionInflow, 0);
            if (std::abs(x - 5) > 1 || std::abs(y - 5) > 1) {
                EXPECT_EQ(world.Map[x][y].Pollution, 0);
            }
        }
}

TEST_F(PollutionTest, DifferenceBelowEightMovesNothing) {
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) world.Map[x][y].Pollution = 10;
    world.Map[3][4].Pollution = 17;
    SpreadPollution(world);
    ExpectAmountOrOneLess(world.Map[3][4], 17, "17");
    for (int x = 2; x <= 4; ++x)
        for (int y = 3; y <= 5; ++y)
            if (x != 3 || y != 4) ExpectAmountOrOneLess(world.Map[x][y], 10, "10");
}

TEST_F(PollutionTest, NothingLeavesTheMap) {
    // 40 wide, 30 tall: x = 35 still has eastern neighbours.
    BuildWorld(world, 40, 30);
    world.Map[35][10].Pollution = 800;
    SpreadPollution(world);
    EXPECT_GT(world.Map[36][9].Pollution + world.Map[36][10].Pollution + world.Map[36][11].Pollution, 0);

    // 30 wide, 40 tall: the last column gives nothing eastward; the margin stays clean.
    BuildWorld(world, 30, 40);
    world.Map[30][40].Pollution = 800;
    world.Map[1][1].Pollution = 800;
    const uint64_t total = SpreadPollution(world);
    for (int y = 0; y <= 42; ++y) {
        EXPECT_EQ(world.Map[31][y].Pollution, 0);
        EXPECT_EQ(world.Map[0][y].Pollution, 0);
    }
    for (int x = 0; x <= 32; ++x) {
        EXPECT_EQ(world.Map[x][41].Pollution, 0);
        EXPECT_EQ(world.Map[x][0].Pollution, 0);
    }
    EXPECT_GE(total, 1600u - 18);
    EXPECT_EQ(total, SumOfMap(world));
}

TEST_F(PollutionTest, MergedAmountSaturates) {
    // Neighbours dirtier than the square take nothing from it and give it their share.
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) world.Map[x][y].Pollution = 65535;
    world.Map[5][5].Pollution = 65000;
    world.Map[5][5].PollutionInflow = 1000;
    SpreadPollution(world);
    ExpectAmountOrOneLess(world.Map[5][5], 65535, "merged");
}

TEST_F(PollutionTest, InflowNeverReachesTheLimit) {
    // A share that would bring the neighbour's inflow to 65535 stays where it is.
    world.Map[5][5].Pollution = 65535;
    world.Map[4][4].PollutionInflow = 65000;
    SpreadPollution(world);
    // (4,4) would get 8191 and is skipped; (4,5) is the first to receive.
    ExpectAmountOrOneLess(world.Map[4][4], 65000, "skipped");
    ExpectAmountOrOneLess(world.Map[4][5], 65535 / 8, "first receiver");
}

TEST_F(PollutionTest, WarningComesOnlyAboveTheLimitAndWithItsSwitch) {
    auto fill = [&](uint16_t amount) {
        BuildWorld(world, 40, 30);
        for (int x = 1; x <= 40; ++x)
            for (int y = 1; y <= 30; ++y) world.Map[x][y].Pollution = amount;
    };
    auto warnings = [&] {
        int n = 0;
        for (const auto& line : ui.Lines) n += line.rfind("INFORMATION 8: VAROVÁNÍ: Světové znečištění činí : ", 0) == 0;
        return n;
    };
    EXPECT_EQ(PollutionWarningLimit(world), 2500u * 10);

    fill(300);  // 360000 > 300000
    uint64_t last = 0;
    for (int month = 0; month < 60; ++month) last = SpreadPollution(world);
    EXPECT_GT(warnings(), 0);
    EXPECT_LT(warnings(), 30);
    EXPECT_EQ(ui.Lines.back().substr(ui.Lines.back().size() - 5), " tun.");

    ui.Lines.clear();
    world.Options.Switches[SwitchImportantMoments] = 0;
    for (int month = 0; month < 120; ++month) SpreadPollution(world);
    EXPECT_EQ(warnings(), 0);

    world.Options.Switches[SwitchImportantMoments] = 1;
    fill(240);  // below the limit
    for (int month = 0; month < 120; ++month) SpreadPollution(world);
    EXPECT_EQ(warnings(), 0);
    EXPECT_GT(last, 300000u);
}

TEST_F(PollutionTest, WarningTextCarriesTheTotal) {
    BuildWorld(world, 2, 2);
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 2; ++y) world.Map[x][y].Pollution = 1000;
    for (int month = 0; month < 200 && ui.Lines.empty(); ++month) {
        const uint64_t total = SpreadPollution(world);
        if (!ui.Lines.empty()) {
            EXPECT_EQ(ui.Lines.front(), "INFORMATION 8: VAROVÁNÍ: Světové znečištění činí : " + std::to_string(total) + " tun.");
        }
    }
    EXPECT_FALSE(ui.Lines.empty());
}

TEST_F(PollutionTest, LimitOfTheLargestMapsDoesNotOverflow) {
    world.MapSizeX = 60000;
    world.MapSizeY = 60000;
    EXPECT_EQ(PollutionWarningLimit(world), 900000000000ull);
}

// The map is spread and settled column by column in one walk; on random maps (sizes down to
// one column or row) it must give what the whole spread followed by the whole merge gives,
// with the same decay draws.
TEST_F(PollutionTest, OneWalkEqualsSpreadingThenSettlingTheWholeMap) {
    auto plainTwoPasses = [](GameWorld& w) {
        const int sx = w.MapSizeX, sy = w.MapSizeY;
        for (int x = 1; x <= sx; ++x)
            for (int y = 1; y <= sy; ++y) {
                uint32_t s = w.Map[x][y].Pollution;
                for (const auto& [dx, dy] : {std::pair{-1, -1}, {-1, 0}, {0, -1}, {-1, 1}, {1, -1}, {0, 1}, {1, 0}, {1, 1}}) {
                    if (!w.OnMap(x + dx, y + dy)) continue;
                    udaje& to = w.Map[x + dx][y + dy];
                    uint32_t share = to.Pollution < s ? (s - to.Pollution) / 8 : 0;
                    if (to.PollutionInflow + share >= UINT16_MAX) share = 0;
                    to.PollutionInflow = uint16_t(to.PollutionInflow + share);
                    s -= share;
                }
                w.Map[x][y].Pollution = uint16_t(s);
            }
        uint64_t total = 0;
        for (int x = 1; x <= sx; ++x)
            for (int y = 1; y <= sy; ++y) {
                udaje& q = w.Map[x][y];
                uint32_t amount = std::min<uint32_t>(uint32_t(q.Pollution) + q.PollutionInflow, UINT16_MAX);
                q.PollutionInflow = 0;
                if (amount >= 1 && w.Rng.Next(2) == 1) amount -= 1;
                q.Pollution = uint16_t(amount);
                total += amount;
            }
        if (total > PollutionWarningLimit(w)) w.Rng.Next(12);  // the warning's draw
        return total;
    };
    for (const auto& [sx, sy] : {std::pair{1, 1}, {1, 7}, {6, 1}, {2, 2}, {9, 5}, {17, 23}}) {
        GameWorld fast, plain;
        fast.MapSizeX = plain.MapSizeX = sx;
        fast.MapSizeY = plain.MapSizeY = sy;
        AllocateMap(fast);
        AllocateMap(plain);
        RandomGenerator maker;
        maker.Seed(uint64_t(sx * 100 + sy));
        for (int x = 1; x <= sx; ++x)
            for (int y = 1; y <= sy; ++y) {
                const uint32_t kind = maker.Next(4);  // clean, a little, a lot, near the limit
                const uint16_t amount = uint16_t(kind == 0 ? 0 : kind == 1 ? maker.Next(20) : kind == 2 ? maker.Next(5000)
                                                                                                 : 65535 - maker.Next(9));
                fast.Map[x][y].Pollution = plain.Map[x][y].Pollution = amount;
            }
        fast.Rng.Seed(7);
        plain.Rng.Seed(7);
        for (int month = 0; month < 3; ++month) {
            EXPECT_EQ(SpreadPollution(fast), plainTwoPasses(plain)) << sx << " x " << sy;
            for (int x = 0; x < fast.Map.Columns(); ++x)
                for (int y = 0; y < fast.Map.Rows(); ++y)
                    ASSERT_EQ(fast.Map[x][y].Pollution, plain.Map[x][y].Pollution) << sx << " x " << sy << " at " << x << "," << y;
            EXPECT_TRUE(fast.Rng.State() == plain.Rng.State());
        }
    }
}

}  // namespace
}  // namespace skyring::testing
