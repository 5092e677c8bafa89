// Computer cities: moving workers and the production ladder.
#include "ai/ai_constants.h"
#include "ai/city_production.h"
#include "ai/city_workers.h"
#include "fixture.h"

namespace skyring::testing {
namespace {

class ComputerCity : public AiWorld {
protected:
    int OwnCity(int x = 6, int y = 6, int player = 2) {
        world.CurrentPlayer = uint16_t(player);
        return City(x, y, player);
    }
};

// Slot 7 is the city square; slot 3 (dx 1, dy 0) and slot 11 (dx -1, dy 0) are beside it.
TEST_F(ComputerCity, MovesAWorkerFromTheWorstToTheBestSquare) {
    const int c = OwnCity();
    world.Map[7][6].Terrain = Hills;  // slot 3: value 0 + 2 + 8 + 0 = 10 > plains 5
    world.Map[5][6].Terrain = Sea;    // slot 11: value 2
    world.Cities[c].Worked[11] = 1;
    world.Map[5][6].SurfaceOwner = 2;
    ExchangeWorkedSquares(world, c);
    EXPECT_EQ(world.Cities[c].Worked[11], 0);
    EXPECT_EQ(world.Map[5][6].SurfaceOwner, 0);
    EXPECT_EQ(world.Cities[c].Worked[3], 1);
    EXPECT_EQ(world.Map[7][6].SurfaceOwner, 2);
}

TEST_F(ComputerCity, EqualSquaresAreNeverExchanged) {
    const int c = OwnCity();
    auto before = world.Cities[c].Worked;
    ExchangeWorkedSquares(world, c);  // plains everywhere
    EXPECT_EQ(world.Cities[c].Worked, before);
}

TEST_F(ComputerCity, ASquareWorkedByAnotherPlayerIsTakenBackAndTheExchangeRefused) {
    const int c = OwnCity();
    world.Map[7][6].Terrain = Hills;
    world.Cities[c].Worked[11] = 1;
    world.Map[5][6].SurfaceOwner = 3;  // worth 0 to player 2: the worst
    ExchangeWorkedSquares(world, c);
    EXPECT_EQ(world.Map[5][6].SurfaceOwner, 2);
    EXPECT_EQ(world.Cities[c].Worked[11], 1);
    EXPECT_EQ(world.Cities[c].Worked[3], 0);
    EXPECT_TRUE(ui.Lines.empty());  // the message waits for the diagnostic setting

    world.Map[5][6].SurfaceOwner = 3;
    world.Options.Switches[SwitchSolvedProblemMessages] = 1;
    ExchangeWorkedSquares(world, c);
    EXPECT_TRUE(ui.Contains("INFO: LADICI INFO: CHYBA PRI VYMENE POZEMKU VRAMCI JEDNOHO MESTA $Y1. Problem je s "
                            "pozemkem X:5 Y:6 - Patri majiteli: 3 ale mel by patrit hraci cislo : 2"));
}

TEST_F(ComputerCity, RescueFoodMovesAWorkerToFoodOnlyWhenTheCityGoesHungry) {
    const int c = OwnCity();
    Fill(1, 1, 12, 12, Hills);  // no food anywhere...
    world.Map[6][8].Terrain = Plains;  // ...but slot 9 (dx 0, dy 2)
    world.Cities[c].Size = 1;
    RescueFood(world, c);
    // Food 0 < size 1: the worker on the city square (the highest worked slot with the
    // least food) goes to the plains.
    EXPECT_EQ(world.Cities[c].Worked[7], 0);
    EXPECT_EQ(world.Cities[c].Worked[9], 1);
    EXPECT_EQ(world.Map[6][8].SurfaceOwner, 2);

    BuildFixtureWorld(world);
    const int fed = OwnCity();  // plains: food 2 >= size 1
    auto before = world.Cities[fed].Worked;
    RescueFood(world, fed);
    EXPECT_EQ(world.Cities[fed].Worked, before);

    BuildFixtureWorld(world);
    Fill(1, 1, 12, 12, Hills);
    const int barren = OwnCity();  // hungry, but no square has food
    before = world.Cities[barren].Worked;
    RescueFood(world, barren);
    EXPECT_EQ(world.Cities[barren].Worked, before);
}

TEST_F(ComputerCity, UnitCostScoreLeavesOutCostsTheStoreCannotPay) {
    const int c = OwnCity();
    auto& t = world.Rules.UnitTypes[Infantry];
    t.Cost = {0, 5, 10, 3, 1, 0, 0};
    t.Price = 10;
    world.Cities[c].Size = 2;
    world.Cities[c].Store[3] = 2;  // too little plutonium
    world.Cities[c].Store[4] = 1;  // enough Vardium
    // (20 + 20 + 16 + 20) / 2 / (3 x 10 + 1)
    EXPECT_FLOAT_EQ(UnitCostScore(world, Infantry, c, 1), 76.0f / 2.0f / 31.0f);
    EXPECT_FLOAT_EQ(UnitCostScore(world, Infantry, c, 2), 76.0f / 2.0f / 21.0f);
}

struct LadderCase {
    const char* what;
    int size;
    int aggression;
    int scouts;           // defence only
    int tanks;            // attack, and defence 1
    bool builderNear;
    int citiesAround;     // other players' cities within 10 squares
    int expectUnit;       // -1: a random fighting unit
    int expectBuilding;   // -1: the one researched building
    uint8_t expectRole;   // 0: not checked
};

TEST_F(ComputerCity, ProductionLadder) {
    const LadderCase cases[] = {
        {"no defender: the cheapest defence", 1, 0, 0, 0, false, 0, Infantry, 0, RoleGarrison},
        {"size 1 wants a builder but cannot make one", 1, 0, 1, 0, false, 0, 0, 0, 0},
        {"size 2 without a builder near: a builder", 2, 0, 1, 0, false, 0, Builder, 0, 0},
        {"a builder near, no attacker: the best attacker", 2, 0, 1, 0, true, 0, Tank, 0, RoleHunter},
        // The city's own square counts among the city squares around it.
        {"six city squares around and no field to lay: the attacker", 2, 0, 1, 0, false, 5, Tank, 0, RoleHunter},
        {"five city squares around: still a builder", 2, 0, 1, 0, false, 4, Builder, 0, 0},
        {"garrison complete, aggression 0: a building", 2, 0, 1, 1, true, 0, 0, -1, 0},
        {"size 5 with aggression 100 needs 3 defenders", 5, 100, 1, 1, true, 0, -1, 0, RoleGarrison},
        {"size 5 with aggression 49 needs 2 defenders", 5, 49, 1, 1, true, 0, 0, -1, 0},
        {"aggression 50: the aggressive quota wants a second defender", 2, 50, 0, 1, true, 0, -1, 0, RoleGarrison},
        {"aggression 49: no aggressive quota", 2, 49, 0, 1, true, 0, 0, -1, 0},
    };
    for (const auto& k : cases) {
        BuildFixtureWorld(world);
        world.Players[2].Aggression = uint8_t(k.aggression);
        for (int i = 0; i < k.citiesAround; ++i) City(1 + 2 * i, 12, 3);
        const int c = OwnCity();
        world.Cities[c].Size = k.size;
        for (int i = 0; i < k.scouts; ++i) Place(6, 6, Scout, 2);
        for (int i = 0; i < k.tanks; ++i) Place(6, 6, Tank, 2);
        if (k.builderNear) Place(8, 8, Builder, 2);
        ChooseProduction(world, c);
        const mesto& city = world.Cities[c];
        if (k.expectUnit == -1) {
            EXPECT_TRUE(city.ProducingUnit == Infantry || city.ProducingUnit == Tank || city.ProducingUnit == Ship)
                << k.what << ": " << city.ProducingUnit;
        } else {
            EXPECT_EQ(city.ProducingUnit, k.expectUnit) << k.what;
        }
        if (k.expectBuilding == -1)
            EXPECT_EQ(city.ProducingBuilding, 1) << k.what;
        else
            EXPECT_EQ(city.ProducingBuilding, k.expectBuilding) << k.what;
        if (k.expectRole != 0) EXPECT_EQ(city.NextUnitRole, k.expectRole) << k.what;
    }
}

TEST_F(ComputerCity, ACityBusyWithProductionIsLeftAlone) {
    const int c = OwnCity();
    world.Cities[c].ProducingBuilding = 2;
    ChooseProduction(world, c);
    EXPECT_EQ(world.Cities[c].ProducingUnit, 0);
    EXPECT_EQ(world.Cities[c].ProducingBuilding, 2);
}

TEST_F(ComputerCity, FieldsToLayAskForABuilderAndAreReported) {
    for (int i = 0; i < 6; ++i) City(1 + 2 * i, 12, 3);
    const int c = OwnCity();
    world.Cities[c].Size = 2;
    Place(6, 6, Scout, 2);
    world.Map[7][7].SurfaceOwner = 2;  // own plains without a field
    world.Options.Switches[SwitchCityUnitMessages] = 1;
    ChooseProduction(world, c);
    EXPECT_EQ(world.Cities[c].ProducingUnit, Builder);
    // The city square itself is own land too but holds the city; the report names the city.
    EXPECT_TRUE(ui.Contains("Nalezl v okoli mesta ctverec na kterem se pracuje a potreboval by zavlazeni X: 6 Y: 6"));
}

TEST_F(ComputerCity, BestUnitFollowsResearchAndRace) {
    const int c = OwnCity();
    // Locked types are the best value but not researched; unlocking one makes it the choice.
    ChooseBestAttacker(world, c);
    EXPECT_EQ(world.Cities[c].ProducingUnit, Tank);
    world.Players[2].ResearchLevel[2] = 9;
    world.Cities[c].ProducingUnit = 0;
    ChooseBestAttacker(world, c);
    EXPECT_EQ(world.Cities[c].ProducingUnit, Locked);  // types 5..13 are as good but not allowed
    // An empty race list allows nothing.
    world.Rules.MilitaryGroups[1].AllowedUnits.clear();
    world.Cities[c].ProducingUnit = 0;
    ChooseBestDefender(world, c);
    EXPECT_EQ(world.Cities[c].ProducingUnit, 0);
}

TEST_F(ComputerCity, RandomChoicesAreReproducibleWithTheSeed) {
    auto run = [&](uint64_t seed) {
        BuildFixtureWorld(world);
        world.Rng.Seed(seed);
        const int c = OwnCity();
        std::vector<int> picks;
        for (int i = 0; i < 20; ++i) {
            world.Cities[c].ProducingUnit = world.Cities[c].ProducingBuilding = 0;
            ChooseRandomUnit(world, c, ChooseBestAttacker);
            picks.push_back(world.Cities[c].ProducingUnit);
        }
        return picks;
    };
    const auto first = run(5);
    EXPECT_EQ(first, run(5));
    // Candidates need attack and defence: the builder, the bomb and the scout never appear.
    for (int p : first) EXPECT_TRUE(p == Infantry || p == Tank || p == Ship) << p;
}

}  // namespace
}  // namespace skyring::testing
