// Production: the monthly step, the queue and buying.
#include "turn/production.h"

#include "fixture.h"

namespace skyring::testing {
namespace {

// Tests the monthly production step, the buy price and buying on the fixture's city at (5, 5).
// Each AdvanceProduction call moves resources from the city's Store into Invested for the unit or
// building in production. When Invested covers the cost and the unit's price and specialists are
// present, the item is finished: surplus goes back to the stores, leftover work becomes money, and
// the next Queue entry is started. BuyProduction fills what Invested lacks, for money and after
// asking, but the item itself only appears at the next monthly step. ProductionTest adds a count
// of the live units of one type.
class ProductionTest : public CityTest {
protected:
    // Starts at index 1 because BuildWorld keeps an empty unit in slot 0.
    int UnitsOfType(int type) const {
        int n = 0;
        for (size_t i = 1; i < world.Units.size(); ++i)
            if (world.Units[i].IsLive() && world.Units[i].Type == type) ++n;
        return n;
    }
};

// Arrays are indexed as terrain yields are: 0 unused, 1 food, 2 work, 3 plutonium, 4 Vardium.
struct InvestCase {
    const char* name;
    std::array<int64_t, 5> store;
    std::array<int64_t, 5> invested;
    std::array<int64_t, 5> expectStore;
    std::array<int64_t, 5> expectInvested;
    long double expectMoney;
};

// In the second case 2 food (12 minus the 10 kept) and 20 work are invested, and the 30 work left
// over pays 100 + 30. In the last case 1 food and 1 work complete the builder, the price 10 is
// paid, the 6 remaining work is paid out and 44 food stays.
TEST_F(ProductionTest, UnitCollectsResourcesKeepingTenFoodAndLeftoverWorkBecomesMoney) {
    // The builder costs 30 food and 20 work; money 100 pays its price 10 on completion.
    const InvestCase cases[] = {
        {"food short, 10 kept", {0, 25, 5, 0, 0}, {}, {0, 10, 0, 0, 0}, {0, 15, 5, 0, 0}, 100},
        {"work to spare becomes money", {0, 12, 50, 0, 0}, {0, 0, 0, 0, 0}, {0, 10, 0, 0, 0}, {0, 2, 20, 0, 0}, 130},
        {"food at the floor", {0, 10, 0, 4, 0}, {0, 29, 0, 0, 0}, {0, 10, 0, 4, 0}, {0, 29, 0, 0, 0}, 100},
        {"completes, surplus back", {0, 45, 7, 3, 0}, {0, 29, 19, 0, 0}, {0, 44, 0, 3, 0}, {}, 100 - 10 + 6},
    };
    // Only money is reset per case; the city and its units carry over, and only the last case
    // finishes a builder.
    for (const InvestCase& t : cases) {
        SCOPED_TRACE(t.name);
        City().Store = t.store;
        City().Invested = t.invested;
        City().ProducingUnit = Builder;
        world.Players[1].Money = 100;

        AdvanceProduction(world, city);

        EXPECT_EQ(City().Store, t.expectStore);
        EXPECT_EQ(City().Invested, t.expectInvested);
        EXPECT_EQ(world.Players[1].Money, t.expectMoney);
    }
    EXPECT_EQ(UnitsOfType(Builder), 1);
}

// First month: 15 food (25 minus the 10 kept) and 10 work. Second month: 15 more food and 10 work
// reach the cost 30/20, leaving 15 food.
TEST_F(ProductionTest, UnitIsBuiltAcrossTurnsAndTakesTheCitysRole) {
    City().ProducingUnit = Builder;
    City().NextUnitRole = 4;
    City().Store = {0, 25, 10, 0, 0};
    world.Players[1].Money = 50;

    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Builder), 0);
    EXPECT_EQ(City().Invested[1], 15);
    EXPECT_EQ(City().Invested[2], 10);

    City().Store = {0, 30, 10, 0, 0};
    AdvanceProduction(world, city);
    ASSERT_EQ(UnitsOfType(Builder), 1);
    const jednotka& unit = world.Units[world.LastUnitNumber()];
    EXPECT_EQ(unit.X, 5);
    EXPECT_EQ(unit.Y, 5);
    EXPECT_EQ(unit.Owner, 1);
    // The new unit takes the city's NextUnitRole.
    EXPECT_EQ(unit.Role, 4);
    EXPECT_EQ(City().ProducingUnit, 0);
    EXPECT_EQ(City().Store[1], 15);  // 30 - 15 needed
    EXPECT_EQ(world.Players[1].Money, 50 - 10);
    // A finished unit sends no message, unlike a building.
    EXPECT_TRUE(ui.Lines.empty());
}

// The soldier's cost row has 2 in slot 5, matched here against Specialists[2].
TEST_F(ProductionTest, FinishedUnitWaitsForMoneyAndSpecialists) {
    // The soldier needs 2 science specialists and 50 money.
    City().ProducingUnit = Soldier;
    City().Invested = {0, 10, 20, 0, 5};
    City().Specialists[2] = 2;
    world.Players[1].Money = 49;
    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Soldier), 0);
    // With 49 money against the price 50, nothing completes and nothing more is collected.
    EXPECT_EQ(City().Invested, (std::array<int64_t, 5>{0, 10, 20, 0, 5}));

    world.Players[1].Money = 60;
    City().Specialists[2] = 1;
    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Soldier), 0);

    City().Specialists[2] = 2;
    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Soldier), 1);
    // 60 minus the price 50.
    EXPECT_EQ(world.Players[1].Money, 10);
}

TEST_F(ProductionTest, BuildingIsAddedAndAnnouncedToPlayerOne) {
    City().ProducingBuilding = Farm;  // 30 work
    City().Store[2] = 20;
    AdvanceProduction(world, city);
    EXPECT_EQ(City().Invested[2], 20);
    EXPECT_EQ(City().Buildings.size(), 1u);

    // Only 10 of the 15 work are needed; the other 5 become money.
    City().Store[2] = 15;
    AdvanceProduction(world, city);
    EXPECT_EQ(City().Buildings, (std::vector<uint8_t>{0, Farm}));
    EXPECT_EQ(City().ProducingBuilding, 0);
    EXPECT_EQ(City().Invested[2], 0);
    EXPECT_EQ(world.Players[1].Money, 5);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFO: Budova Farma byla úspěšně postavena"}));
}

// The builder is already fully invested, so it is finished before anything is collected; its price
// 10 takes the money to 0.
TEST_F(ProductionTest, QueueSuppliesTheNextItemWhichStartsCollectingNextMonth) {
    City().ProducingUnit = Builder;
    City().Invested = {0, 30, 20, 0, 0};
    City().Queue = {QueueEntry{}, {Farm, QueueBuilding}, {Soldier, QueueUnit}};
    City().Store[2] = 9;
    world.Players[1].Money = 10;

    AdvanceProduction(world, city);

    EXPECT_EQ(UnitsOfType(Builder), 1);
    EXPECT_EQ(City().ProducingBuilding, Farm);
    EXPECT_EQ(City().Invested[2], 0);
    // The farm only starts collecting next month, so this month's 9 work is paid out as money.
    EXPECT_EQ(world.Players[1].Money, 9);  // the work of this month went to money
    ASSERT_EQ(City().Queue.size(), 2u);
    EXPECT_EQ(City().Queue[1].Item, Soldier);

    City().Store[2] = 9;
    AdvanceProduction(world, city);
    EXPECT_EQ(City().Invested[2], 9);
    // Slot 0 of the queue is empty, so size 2 means the soldier is still waiting.
    EXPECT_EQ(City().Queue.size(), 2u);  // busy: the queue waits
}

TEST_F(ProductionTest, CityWithoutProductionTurnsItsWorkIntoMoney) {
    City().Store[2] = 12;
    AdvanceProduction(world, city);
    EXPECT_EQ(world.Players[1].Money, 12);
    EXPECT_EQ(City().Store[2], 0);
}

// Unit type 99 is beyond the rule set's unit types.
TEST_F(ProductionTest, ItemUnknownToTheRulesIsDroppedAndTheQueueMovesOn) {
    City().ProducingUnit = 99;
    City().Queue = {QueueEntry{}, {Farm, QueueBuilding}};
    AdvanceProduction(world, city);
    EXPECT_EQ(City().ProducingUnit, 0);
    EXPECT_EQ(City().ProducingBuilding, Farm);
}

struct PriceCase {
    const char* name;
    int unit;
    int building;
    std::array<int64_t, 5> invested;
    int64_t expect;
};

// Each missing food or work costs 10, each missing Vardium 100, plus the unit's price. Example:
// the first soldier lacks 15 work and 5 Vardium, so 150 + 500 + 50. A farm adds no price.
TEST_F(ProductionTest, BuyPrice) {
    const PriceCase cases[] = {
        {"soldier", Soldier, 0, {0, 10, 5, 0, 0}, 0 + 150 + 0 + 500 + 50},
        {"soldier from nothing", Soldier, 0, {}, 100 + 200 + 500 + 50},
        {"over-invested term counts 0", Soldier, 0, {0, 40, 25, 3, 5}, 50},
        {"farm", 0, Farm, {0, 0, 10, 0, 0}, 200},
        {"farm fully invested", 0, Farm, {0, 0, 30, 0, 0}, 0},
        {"nothing", 0, 0, {}, 0},
    };
    for (const PriceCase& t : cases) {
        SCOPED_TRACE(t.name);
        City().ProducingUnit = t.unit;
        City().ProducingBuilding = t.building;
        City().Invested = t.invested;
        EXPECT_EQ(BuyPrice(world, city), t.expect);
    }
}

TEST_F(ProductionTest, BuyingAsksRefusesAndPays) {
    City().ProducingUnit = Soldier;
    City().Invested = {0, 10, 5, 0, 0};

    world.Players[1].Money = 699;
    EXPECT_EQ(BuyProduction(world), BuyOutcome::NotEnoughMoney);
    // 699 is one short of the 700 price.
    EXPECT_EQ(ui.Lines.back(), "INFO: Nemate dostatek penez k dokonceni vyroby: ");

    world.Players[1].Money = 1000;
    ui.Answer = false;
    EXPECT_EQ(BuyProduction(world), BuyOutcome::Declined);
    EXPECT_EQ(ui.Lines.back(), "INFO: Pokud nechcete dokoncovat, tak se nebude dokoncovat: ");
    EXPECT_EQ(world.Players[1].Money, 1000);

    ui.Answer = true;
    ui.Lines.clear();
    EXPECT_EQ(BuyProduction(world), BuyOutcome::Bought);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"ASK: Chcete dokoupit vyrobu ? Cena bude : 700"}));
    EXPECT_EQ(world.Players[1].Money, 300);
    // Only the missing 15 work and 5 Vardium are filled in.
    EXPECT_EQ(City().Invested, (std::array<int64_t, 5>{0, 10, 20, 0, 5}));
    EXPECT_EQ(UnitsOfType(Soldier), 0);  // completed at the end of the month

    // Still needs its price and two science specialists then.
    City().Specialists[2] = 2;
    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Soldier), 1);
    // The unit's price 50 is charged again on completion: 300 - 50.
    EXPECT_EQ(world.Players[1].Money, 250);
}

// Buying completes what is missing and keeps what was invested beyond the cost (the item was
// changed while resources were in it): that surplus returns to the stores on completion.
TEST_F(ProductionTest, BuyingKeepsWhatWasInvestedBeyondTheCost) {
    City().ProducingUnit = Soldier;  // costs 10 food, 20 work, 0 plutonium, 5 Vardium
    // Food and work are already over the cost and 3 plutonium is not needed at all; only the 5
    // Vardium is missing.
    City().Invested = {0, 40, 25, 3, 0};
    City().Store = {0, 10, 0, 0, 0};
    City().Specialists[2] = 2;
    world.Players[1].Money = 1000;
    ui.Answer = true;

    ASSERT_EQ(BuyProduction(world), BuyOutcome::Bought);
    EXPECT_EQ(world.Players[1].Money, 1000 - (500 + 50));  // only the Vardium and the price
    EXPECT_EQ(City().Invested, (std::array<int64_t, 5>{0, 40, 25, 3, 5}));

    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Soldier), 1);
    // The 30 surplus food and the 3 plutonium return to the store.
    EXPECT_EQ(City().Store, (std::array<int64_t, 5>{0, 10 + 30, 0, 3, 0}));  // the 5 work became money
    // 450 after buying, minus the price 50, plus the 5 surplus work.
    EXPECT_EQ(world.Players[1].Money, 450 - 50 + 5);
}

TEST_F(ProductionTest, BuyingNeedsACityWithProduction) {
    world.Players[1].Money = 1000;
    EXPECT_EQ(BuyProduction(world), BuyOutcome::NothingInProduction);
    // (2, 5) holds no city.
    world.SelectedX = 2;
    EXPECT_EQ(BuyProduction(world), BuyOutcome::NoCity);
    EXPECT_TRUE(ui.Lines.empty());
}

}  // namespace
}  // namespace skyring::testing
