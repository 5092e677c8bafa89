// A city's month: yields, building upkeep and effects, specialists, growth, starvation.
#include "turn/city_economy.h"

#include "fixture.h"

namespace skyring::testing {
namespace {

using CityEconomyTest = TurnTest;

// Only food stored before the population eats decides growth and starvation here: the city
// works no square and has no buildings.
struct FoodCase {
    // Each case is one city's inputs (size, food in Store[1], science specialists in
    // Specialists[2]) and the same three values expected after one ProcessCityTurn.
    int size;
    int64_t food;
    uint16_t scienceSpecialists;
    int expectSize;
    int64_t expectFood;
    uint16_t expectScienceSpecialists;
};

TEST_F(CityEconomyTest, GrowthAndStarvationFollowTheStoreAfterEating) {
    // The store after eating is food minus size: in the third row 2 inhabitants eat from -3,
    // giving -5, the city drops to 1 and the store stays at -5, while in the fourth 4 eat from -2,
    // giving -6, the city drops to 3 and the store is set to 10; in the last row 1 - 1 = 0 is not
    // below zero, so nothing is lost.
    const FoodCase cases[] = {
        {3, 160, 0, 4, 37, 0},    // eats 3 -> 157 > 150: grows, pays 120
        {3, 153, 0, 3, 150, 0},   // exactly 150 after eating does not grow
        {2, -3, 0, 1, -5, 0},     // left with one inhabitant: keeps the hunger
        {4, -2, 1, 3, 10, 0},     // the science specialist leaves, food back to 10
        {1, 1, 0, 1, 0, 0},       // eats its last food and survives
    };
    for (const FoodCase& t : cases) {
        SCOPED_TRACE("size " + std::to_string(t.size) + " food " + std::to_string(t.food));
        // The world is built again for every case, so each city is founded in a fresh world.
        BuildWorld(world);
        const int c = FoundCity(world, 5, 5, 1);
        // With no worked slot and a desert centre, stored food and eating are the only things that
        // change Store[1].
        world.Cities[c].Worked = {};
        world.Map[5][5].Terrain = Desert;  // yields no food even if worked
        world.Cities[c].Size = t.size;
        world.Cities[c].Store[1] = t.food;
        world.Cities[c].Specialists[2] = t.scienceSpecialists;

        ProcessCityTurn(world, c);

        EXPECT_EQ(world.Cities[c].Size, t.expectSize);
        EXPECT_EQ(world.Cities[c].Store[1], t.expectFood);
        EXPECT_EQ(world.Cities[c].Specialists[2], t.expectScienceSpecialists);
        // Owner stays 1 in every row, even the city left at size 1 with -5 food: only shrinking a
        // city of one destroys it.
        EXPECT_EQ(world.Cities[c].Owner, 1);
    }
}

TEST_F(CityEconomyTest, StarvingCityOfOneIsDestroyed) {
    const int c = FoundCity(world, 5, 5, 1);
    // Slot 3 is worked so that the test can check that destruction also clears the owner of a
    // worked square, not only the centre. Both squares are desert, so 0 - 1 eaten leaves the store
    // negative.
    WorkSlot(world, c, 3);
    world.Map[5][5].Terrain = Desert;
    SlotSquare(world, c, 3).Terrain = Desert;
    world.Cities[c].Store[1] = 0;
    // Store[2] and Invested[2] are made non-zero so that the zeroed arrays below show they were
    // wiped.
    world.Cities[c].Store[2] = 7;
    world.Cities[c].Invested[2] = 4;
    world.Cities[c].ProducingUnit = Soldier;
    // The centre starts unseen, so the 255 below shows that destruction leaves the square in view.
    world.Map[5][5].Visibility = 0;

    ProcessCityTurn(world, c);

    const mesto& city = world.Cities[c];
    EXPECT_EQ(city.Owner, 0);
    EXPECT_EQ(city.Size, 0);
    EXPECT_EQ(city.Store, (std::array<int64_t, 5>{}));
    EXPECT_EQ(city.Invested, (std::array<int64_t, 5>{}));
    EXPECT_EQ(city.Worked, (std::array<uint8_t, 14>{}));
    EXPECT_EQ(city.ProducingUnit, Soldier);  // the record keeps its production until compacted
    EXPECT_EQ(world.Map[5][5].Building, BuildingNone);
    EXPECT_EQ(world.Map[5][5].SurfaceOwner, 0);
    EXPECT_EQ(SlotSquare(world, c, 3).SurfaceOwner, 0);
    EXPECT_EQ(world.Map[5][5].Visibility, 255);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFO: Rusim mesto cislo: 1 nebot pred snizenim populace ma 1 obyvatel"}));

    // A destroyed city does nothing more.
    ProcessCityTurn(world, c);
    // Player 1's money is still 0 after the second call.
    EXPECT_EQ(world.Players[1].Money, 0);
}

TEST_F(CityEconomyTest, FarmerOnThePoorestSquareLeavesFirst) {
    const int c = FoundCity(world, 5, 5, 1);
    WorkSlot(world, c, 2);
    WorkSlot(world, c, 4);
    WorkSlot(world, c, 9);
    SlotSquare(world, c, 4).Terrain = Hills;  // food 0
    SlotSquare(world, c, 9).Terrain = Hills;  // food 0, later slot
    world.Cities[c].Size = 4;

    // Slots 4 and 9 tie at food 0, and the lower slot, 4, is freed and loses its surface owner,
    // while slot 9 and the richer slot 2 keep their workers.
    ShrinkCity(world, c);

    EXPECT_EQ(world.Cities[c].Size, 3);
    EXPECT_EQ(world.Cities[c].Worked[4], 0);
    EXPECT_EQ(SlotSquare(world, c, 4).SurfaceOwner, 0);
    EXPECT_EQ(world.Cities[c].Worked[9], 1);
    EXPECT_EQ(world.Cities[c].Worked[2], 1);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFO: Snizuji populaci mesta(na pozici ROLNIK) cislo: 1 na 3 obyvatel"}));
}

TEST_F(CityEconomyTest, SpecialistsLeaveBeforeFarmersInMoneyScienceHappinessOrder) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].Size = 5;
    world.Cities[c].Specialists = {0, 0, 1, 2};

    // Specialists[1] is the money specialist, [2] science and [3] happiness; with no money
    // specialist, the first call takes the science one and the second takes one of the two
    // happiness ones. Slot 7 keeps its farmer.
    ShrinkCity(world, c);
    ShrinkCity(world, c);

    EXPECT_EQ(world.Cities[c].Specialists, (std::array<uint16_t, 4>{0, 0, 0, 1}));
    EXPECT_EQ(world.Cities[c].Size, 3);
    EXPECT_EQ(world.Cities[c].Worked[7], 1);
    // The message names the size before the loss.
    EXPECT_EQ(ui.Lines.front(), "INFO: Snizuji populaci mesta(na pozici EKONOMICKY ZAMESTNANEC) cislo: 1 na 5 obyvatel");
}

TEST_F(CityEconomyTest, PopulationMessagesFollowTheirSwitch) {
    world.Options.Switches[SwitchPopulationMessages] = 0;
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].Size = 2;
    // Two shrinks take the city from 2 to 0, and with the switch at 0 neither one writes a line.
    ShrinkCity(world, c);
    ShrinkCity(world, c);
    EXPECT_EQ(world.Cities[c].Size, 0);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(CityEconomyTest, WorkerOffTheMapIsRepairedIntoAMoneySpecialist) {
    const int c = FoundCity(world, 1, 5, 1);
    world.Cities[c].Worked[13] = 1;  // (-1, 5): off the map
    world.Cities[c].Size = 3;

    // For a city at (1,5), slot 13 lies two columns west, at (-1,5). Its worker is cleared and
    // counted as a money specialist in Specialists[1], and the single loss then falls on the
    // farmer at slot 7, leaving size 2.
    ShrinkCity(world, c);

    EXPECT_EQ(world.Cities[c].Worked[13], 0);
    EXPECT_EQ(world.Cities[c].Worked[7], 0);  // the only farmer on the map leaves
    EXPECT_EQ(world.Cities[c].Specialists[1], 1);
    EXPECT_EQ(world.Cities[c].Size, 2);
}

// expectStore is the city's whole store after the yield of slot 1 alone has been added to a store
// that was zeroed first.
struct YieldCase {
    const char* name;
    uint8_t terrain;
    uint8_t building;
    uint8_t surfaceOwner;
    uint8_t worked;
    std::array<int64_t, 5> expectStore;
};

TEST_F(CityEconomyTest, WorkedSquareYield) {
    // A field doubles a plain's food from 2 to 4, and a road adds nothing. The desert's negative
    // yields are dropped rather than subtracted, so even with a field it adds nothing. A square
    // owned by player 2, or one the city does not work, yields nothing at all.
    const YieldCase cases[] = {
        {"plain", Plain, BuildingNone, 1, 1, {0, 2, 1, 0, 0}},
        {"plain with field", Plain, BuildingField, 1, 1, {0, 4, 1, 0, 0}},
        {"plain with field and road", Plain, BuildingFieldRoad, 1, 1, {0, 4, 1, 0, 0}},
        {"plain with road", Plain, BuildingRoad, 1, 1, {0, 2, 1, 0, 0}},
        {"hills", Hills, BuildingNone, 1, 1, {0, 0, 1, 2, 3}},
        {"desert: negative yields ignored", Desert, BuildingField, 1, 1, {0, 0, 0, 0, 0}},
        {"square of another player", Plain, BuildingNone, 2, 1, {0, 0, 0, 0, 0}},
        {"not worked", Plain, BuildingNone, 1, 0, {0, 0, 0, 0, 0}},
    };
    for (const YieldCase& t : cases) {
        SCOPED_TRACE(t.name);
        BuildWorld(world);
        const int c = FoundCity(world, 5, 5, 1);
        world.Cities[c].Store = {};
        udaje& square = SlotSquare(world, c, 1);
        square.Terrain = t.terrain;
        square.Building = t.building;
        square.SurfaceOwner = t.surfaceOwner;
        world.Cities[c].Worked[1] = t.worked;

        const SquarePosition at = CitySlotSquare(world, c, 1);
        AddWorkedSquareYield(world, 1, c, at.X, at.Y);

        EXPECT_EQ(world.Cities[c].Store, t.expectStore);
    }
}

TEST_F(CityEconomyTest, SlotSquaresFollowTheWorkAreaNumbering) {
    const int c = FoundCity(world, 5, 5, 1);
    EXPECT_EQ(CitySlotSquare(world, c, 1).X, 7);
    EXPECT_EQ(CitySlotSquare(world, c, 2).Y, 4);
    EXPECT_EQ(CitySlotSquare(world, c, 7).X, 5);
    EXPECT_EQ(CitySlotSquare(world, c, 13).X, 3);
    // For a city at (5,5), slot 1 is (7, ·), slot 2 is (·, 4), slot 7 is (5, ·) and slot 13 is (3,
    // ·). Slot numbers outside 1..13, and city index 9, which holds no city, give coordinate 0,
    // which is the margin and not the map.
    EXPECT_EQ(CitySlotSquare(world, c, 0).X, 0);
    EXPECT_EQ(CitySlotSquare(world, c, 14).Y, 0);
    EXPECT_EQ(CitySlotSquare(world, 9, 1).X, 0);
}

TEST_F(CityEconomyTest, NewInhabitantTakesTheLastFreeSquareWithTheMostFood) {
    const int c = FoundCity(world, 5, 5, 1);
    for (int slot = 1; slot <= 13; ++slot) SlotSquare(world, c, slot).Terrain = Desert;
    SlotSquare(world, c, 2).Terrain = Oasis;
    SlotSquare(world, c, 10).Terrain = Oasis;
    SlotSquare(world, c, 12).Terrain = Oasis;
    SlotSquare(world, c, 12).SurfaceOwner = 2;  // worked by a neighbour
    SlotSquare(world, c, 6).Terrain = Hills;

    // Oases at slots 2 and 10 tie for the most food, and the later slot, 10, is taken. Slot 12 is
    // skipped because player 2 owns it.
    PlaceNewInhabitant(world, c);
    EXPECT_EQ(world.Cities[c].Worked[10], 1);
    EXPECT_EQ(SlotSquare(world, c, 10).SurfaceOwner, 1);

    PlaceNewInhabitant(world, c);
    EXPECT_EQ(world.Cities[c].Worked[2], 1);

    // Food 0 is still acceptable; food below 0 never is.
    PlaceNewInhabitant(world, c);
    EXPECT_EQ(world.Cities[c].Worked[6], 1);
    PlaceNewInhabitant(world, c);
    EXPECT_EQ(world.Cities[c].Specialists[1], 1);
    EXPECT_EQ(SlotSquare(world, c, 12).SurfaceOwner, 2);
}

TEST_F(CityEconomyTest, NewInhabitantNearTheEastEdgeMayWorkTheLastColumn) {
    const int c = FoundCity(world, 9, 5, 1);
    for (int slot = 1; slot <= 13; ++slot)
        if (slot != 2) SlotSquare(world, c, slot).SurfaceOwner = 2;
    // Slot 2 of a city at (9,5) is (10,4), the last column. With every other slot owned by player
    // 2 it is the only choice, and the inhabitant takes it.
    PlaceNewInhabitant(world, c);
    EXPECT_EQ(world.Cities[c].Worked[2], 1);
    EXPECT_EQ(world.Map[10][4].SurfaceOwner, 1);
}

TEST_F(CityEconomyTest, BuildingsArePaidInListOrderAndIdleWithoutMoney) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].Worked = {};
    world.Cities[c].Buildings = {0, Farm, Farm};
    world.Cities[c].Store[1] = 20;
    world.Players[1].Money = 5;

    // Money 5 pays the first farm and leaves 1, too little for the second farm, which idles. The
    // working farm adds 5 food, the one inhabitant eats 1, and the centre gets 100 pollution from
    // one farm only.
    ProcessCityTurn(world, c);

    EXPECT_EQ(world.Players[1].Money, 1);
    EXPECT_EQ(world.Cities[c].Store[1], 20 + 5 - 1);
    EXPECT_EQ(world.Map[5][5].Pollution, 100);
}

TEST_F(CityEconomyTest, MoneyFromABuildingPaysTheBuildingsAfterIt) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].Worked = {};
    world.Cities[c].Buildings = {0, Lab, Mint, Lab, Reactor};
    // Store[3] holds 3, one short of the reactor's 4, and Store[2] starts at 0 so that any
    // conversion would show there. Money 6 is the mint's 10 less the second lab's upkeep of 4.
    world.Cities[c].Store = {0, 30, 0, 3, 0};
    world.Players[1].Money = 0;

    ProcessCityTurn(world, c);

    // The first lab is idle (no money yet); the mint's 10 pay the second lab.
    EXPECT_EQ(world.Players[1].Money, 6);
    EXPECT_EQ(world.Players[1].ResearchPoints, 3);
    // The reactor needs 4 plutonium and finds 3: nothing converted.
    EXPECT_EQ(world.Cities[c].Store[3], 3);
    EXPECT_EQ(world.Cities[c].Store[2], 0);
}

TEST_F(CityEconomyTest, BonusesWrapAtEightBitsAndSpecialistsKeepFractions) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].Worked = {};
    world.Cities[c].Store[1] = 20;
    world.Cities[c].Specialists = {0, 2, 1, 0};
    world.Rules.CityBuildingTypes[Library].Production = 306;  // low 8 bits: 50
    world.Cities[c].Buildings = {0, Bank, Bank, Bank, Library};

    ProcessCityTurn(world, c);

    // Three banks of 100 % give 300 mod 256 = 44 %.
    EXPECT_NEAR(double(world.Players[1].Money), 2 * 1.44, 1e-12);
    // The one science specialist's point gains the library's 50 %, giving 1.5, and the two money
    // specialists give 2 × 1.44. Neither result is rounded to a whole number.
    EXPECT_EQ(world.Players[1].ResearchPoints, 1.5L);
}

TEST_F(CityEconomyTest, BuildingPollutionSaturatesTheSquare) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].Buildings = {0, Farm};
    world.Players[1].Money = 10;
    world.Map[5][5].Pollution = 65500;
    // 65500 + 100 would pass 65535; the square stops at 65535 instead of wrapping around to 64.
    ProcessCityTurn(world, c);
    EXPECT_EQ(world.Map[5][5].Pollution, 65535);
}

TEST_F(CityEconomyTest, FoodArrivesBeforeThePeopleEat) {
    const int c = FoundCity(world, 5, 5, 1);  // own square: plain, 2 food
    world.Cities[c].Store[1] = 0;
    world.Cities[c].Size = 2;
    WorkSlot(world, c, 3);
    SlotSquare(world, c, 3).Building = BuildingField;  // 4 food

    // Had the two inhabitants eaten first, 0 - 2 would have starved the city. Instead 2 + 4
    // arrives, 2 is eaten and 4 remains, and the two plain squares each add 1 to Store[2].
    ProcessCityTurn(world, c);

    EXPECT_EQ(world.Cities[c].Size, 2);
    EXPECT_EQ(world.Cities[c].Store[1], 2 + 4 - 2);
    EXPECT_EQ(world.Cities[c].Store[2], 2);
}

TEST_F(CityEconomyTest, CityOfAnUnknownOwnerIsLeftAlone) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].Owner = 9;
    world.Cities[c].Store[1] = -5;
    // Owner 9 is beyond this world's players, and the call returns with no eating and no starving.
    ProcessCityTurn(world, c);
    EXPECT_EQ(world.Cities[c].Size, 1);
    EXPECT_EQ(world.Cities[c].Store[1], -5);
}

}  // namespace
}  // namespace skyring::testing
