// Research: costs, the monthly step and the computer players' target choice.
#include "turn/research.h"

#include <climits>
#include <set>

#include "fixture.h"

namespace skyring::testing {
namespace {

using ResearchTest = TurnTest;

// The cost asked is always that of the level after the current one: level 0 pays the first rung
// (100), level 4 pays 500, and levels 5 and 40 stay at 500 because the ladder's last rung repeats
// for every level above it.
TEST_F(ResearchTest, CostFollowsTheLadderAndRepeatsItsLastLevel) {
    // Levels 1..5 cost 100..500.
    const struct { uint16_t level; int32_t cost; } cases[] = {{0, 100}, {1, 200}, {4, 500}, {5, 500}, {40, 500}};
    for (const auto& t : cases) {
        world.Players[1].ResearchLevel[FieldNavy] = t.level;
        EXPECT_EQ(ResearchCost(world, 1, FieldNavy), t.cost) << "level " << t.level;
    }
    // Field numbers 0 and 9 fall outside the fields this test uses and come back as INT32_MAX, a
    // price no stored points are expected to reach.
    EXPECT_EQ(ResearchCost(world, 1, 0), INT32_MAX);
    EXPECT_EQ(ResearchCost(world, 1, 9), INT32_MAX);
    // A field whose ladder is reduced to one default-built technologie is also priced INT32_MAX
    // rather than taking a cost from that entry.
    world.Rules.TechLevels[FieldSpace] = {technologie{}};
    EXPECT_EQ(ResearchCost(world, 1, FieldSpace), INT32_MAX);
}

TEST_F(ResearchTest, OneLevelPerMonthAndPointsToSpareStay) {
    hraciinfo& p = world.Players[1];
    p.ResearchTarget = FieldTanks;
    p.ResearchPoints = 250;

    // 250 points against the first level's 100: one level is bought and 150 are kept for later,
    // not spent or dropped.
    AdvanceResearch(world, 1);
    EXPECT_EQ(p.ResearchLevel[FieldTanks], 1);
    EXPECT_EQ(p.ResearchPoints, 150);
    EXPECT_EQ(p.ResearchTarget, FieldTanks);  // player 1 keeps the field
    // The notice is the only UI line; with SwitchImportantMoments set to 0 (next test) a level is
    // gained and no line appears, so the notice depends on that switch.
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFORMATION 2: BYL UČINĚN NOVÝ VÝZKUM - Podívejte se do sekce VÝZKUM a "
                                                   "případně nastavte nový směr výzkumu"}));

    AdvanceResearch(world, 1);  // level 2 costs 200: not yet
    EXPECT_EQ(p.ResearchLevel[FieldTanks], 1);
    EXPECT_EQ(p.ResearchPoints, 150);
}

TEST_F(ResearchTest, FractionShortOfTheCostIsNotEnough) {
    hraciinfo& p = world.Players[1];
    p.ResearchTarget = FieldInfantry;
    // Half a point short of 100 still fails: the long double is compared as it stands, with no
    // rounding up.
    p.ResearchPoints = 99.5L;
    world.Options.Switches[SwitchImportantMoments] = 0;
    AdvanceResearch(world, 1);
    EXPECT_EQ(p.ResearchLevel[FieldInfantry], 0);
    p.ResearchPoints = 100;
    AdvanceResearch(world, 1);
    EXPECT_EQ(p.ResearchLevel[FieldInfantry], 1);
    // Points equal to the cost are enough, and they leave exactly 0.
    EXPECT_EQ(p.ResearchPoints, 0);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(ResearchTest, PlayerOneWithoutTargetOnlyCollects) {
    world.Players[1].ResearchPoints = 1000;
    // Target 0 stands for no field: the 1000 points stay whole and player 1 is given no target.
    AdvanceResearch(world, 1);
    EXPECT_EQ(world.Players[1].ResearchTarget, 0);
    EXPECT_EQ(world.Players[1].ResearchPoints, 1000);
}

TEST_F(ResearchTest, ComputerPlayerPicksItsFocusOnceAnotherFieldCatchesUp) {
    hraciinfo& p = world.Players[2];
    p.TechFocus = FieldAirForce;
    p.ResearchTarget = FieldAirForce;
    // Index 0 is the unused field slot; fields 1..8 all start at level 3, so the focus is level
    // with every other field.
    p.ResearchLevel = {0, 3, 3, 3, 3, 3, 3, 3, 3};
    p.ResearchPoints = 400;

    // 400 points pay the 400 that level 3 to 4 costs, leaving nothing; the new target must then be
    // a real field, 1 to 8.
    AdvanceResearch(world, 2);  // reaches level 4 in its focus: strictly ahead now
    EXPECT_EQ(p.ResearchLevel[FieldAirForce], 4);
    EXPECT_GE(p.ResearchTarget, 1);
    EXPECT_LE(p.ResearchTarget, 8);

    // Strictly ahead, the choice is left to chance: over many draws more than one field comes up.
    std::set<int> chosen;
    for (int i = 0; i < 40; ++i) {
        // Points are reset to 0 on each draw, so the call can only choose a target and never buys
        // a level that would change the situation.
        p.ResearchTarget = 0;
        p.ResearchPoints = 0;
        AdvanceResearch(world, 2);
        chosen.insert(p.ResearchTarget);
    }
    EXPECT_GT(chosen.size(), 1u);

    // Space catching up to level 4 means the focus is no longer strictly ahead, and the computer
    // player returns to it.
    p.ResearchLevel[FieldSpace] = 4;
    p.ResearchTarget = 0;
    AdvanceResearch(world, 2);
    EXPECT_EQ(p.ResearchTarget, FieldAirForce);
    // None of the computer player's levels or choices wrote a UI line.
    EXPECT_TRUE(ui.Lines.empty());
}

// UINT16_MAX already holds a level; the cost would be the repeated last rung (500), so 10000
// points would cover it, yet the level stays where it is and no points are spent.
TEST_F(ResearchTest, LevelAtItsLimitDoesNotWrap) {
    hraciinfo& p = world.Players[1];
    p.ResearchTarget = FieldTanks;
    p.ResearchLevel[FieldTanks] = UINT16_MAX;
    p.ResearchPoints = 10000;
    AdvanceResearch(world, 1);
    EXPECT_EQ(p.ResearchLevel[FieldTanks], UINT16_MAX);
    EXPECT_EQ(p.ResearchPoints, 10000);
}

}  // namespace
}  // namespace skyring::testing
