// Pollution: the flow to cleaner neighbours in the fixed order, decay, saturation, the warning.
#include "turn/pollution.h"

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

}  // namespace
}  // namespace skyring::testing
