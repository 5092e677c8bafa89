// Production: the monthly step, the queue, buying and the production menu's operations.
#include "turn/production.h"

#include "fixture.h"

namespace skyring::testing {
namespace {

class ProductionTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        city = FoundCity(world, 5, 5, 1);
        world.SelectedX = 5;
        world.SelectedY = 5;
    }
    mesto& City() { return world.Cities[city]; }
    int UnitsOfType(int type) const {
        int n = 0;
        for (size_t i = 1; i < world.Units.size(); ++i)
            if (world.Units[i].IsLive() && world.Units[i].Type == type) ++n;
        return n;
    }
    int city = 0;
};

struct InvestCase {
    const char* name;
    std::array<int64_t, 5> store;
    std::array<int64_t, 5> invested;
    std::array<int64_t, 5> expectStore;
    std::array<int64_t, 5> expectInvested;
    long double expectMoney;
};

TEST_F(ProductionTest, UnitCollectsResourcesKeepingTenFoodAndLeftoverWorkBecomesMoney) {
    // The builder costs 30 food and 20 work; money 100 pays its price 10 on completion.
    const InvestCase cases[] = {
        {"food short, 10 kept", {0, 25, 5, 0, 0}, {}, {0, 10, 0, 0, 0}, {0, 15, 5, 0, 0}, 100},
        {"work to spare becomes money", {0, 12, 50, 0, 0}, {0, 0, 0, 0, 0}, {0, 10, 0, 0, 0}, {0, 2, 20, 0, 0}, 130},
        {"food at the floor", {0, 10, 0, 4, 0}, {0, 29, 0, 0, 0}, {0, 10, 0, 4, 0}, {0, 29, 0, 0, 0}, 100},
        {"completes, surplus back", {0, 45, 7, 3, 0}, {0, 29, 19, 0, 0}, {0, 44, 0, 3, 0}, {}, 100 - 10 + 6},
    };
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
    EXPECT_EQ(unit.Role, 4);
    EXPECT_EQ(City().ProducingUnit, 0);
    EXPECT_EQ(City().Store[1], 15);  // 30 - 15 needed
    EXPECT_EQ(world.Players[1].Money, 50 - 10);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(ProductionTest, FinishedUnitWaitsForMoneyAndSpecialists) {
    // The soldier needs 2 science specialists and 50 money.
    City().ProducingUnit = Soldier;
    City().Invested = {0, 10, 20, 0, 5};
    City().Specialists[2] = 2;
    world.Players[1].Money = 49;
    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Soldier), 0);
    EXPECT_EQ(City().Invested, (std::array<int64_t, 5>{0, 10, 20, 0, 5}));

    world.Players[1].Money = 60;
    City().Specialists[2] = 1;
    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Soldier), 0);

    City().Specialists[2] = 2;
    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Soldier), 1);
    EXPECT_EQ(world.Players[1].Money, 10);
}

TEST_F(ProductionTest, BuildingIsAddedAndAnnouncedToPlayerOne) {
    City().ProducingBuilding = Farm;  // 30 work
    City().Store[2] = 20;
    AdvanceProduction(world, city);
    EXPECT_EQ(City().Invested[2], 20);
    EXPECT_EQ(City().Buildings.size(), 1u);

    City().Store[2] = 15;
    AdvanceProduction(world, city);
    EXPECT_EQ(City().Buildings, (std::vector<uint8_t>{0, Farm}));
    EXPECT_EQ(City().ProducingBuilding, 0);
    EXPECT_EQ(City().Invested[2], 0);
    EXPECT_EQ(world.Players[1].Money, 5);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFO: Budova Farma byla úspěšně postavena"}));
}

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
    EXPECT_EQ(world.Players[1].Money, 9);  // the work of this month went to money
    ASSERT_EQ(City().Queue.size(), 2u);
    EXPECT_EQ(City().Queue[1].Item, Soldier);

    City().Store[2] = 9;
    AdvanceProduction(world, city);
    EXPECT_EQ(City().Invested[2], 9);
    EXPECT_EQ(City().Queue.size(), 2u);  // busy: the queue waits
}

TEST_F(ProductionTest, CityWithoutProductionTurnsItsWorkIntoMoney) {
    City().Store[2] = 12;
    AdvanceProduction(world, city);
    EXPECT_EQ(world.Players[1].Money, 12);
    EXPECT_EQ(City().Store[2], 0);
}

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
    EXPECT_EQ(City().Invested, (std::array<int64_t, 5>{0, 10, 20, 0, 5}));
    EXPECT_EQ(UnitsOfType(Soldier), 0);  // completed at the end of the month

    // Still needs its price and two science specialists then.
    City().Specialists[2] = 2;
    AdvanceProduction(world, city);
    EXPECT_EQ(UnitsOfType(Soldier), 1);
    EXPECT_EQ(world.Players[1].Money, 250);
}

TEST_F(ProductionTest, BuyingNeedsACityWithProduction) {
    world.Players[1].Money = 1000;
    EXPECT_EQ(BuyProduction(world), BuyOutcome::NothingInProduction);
    world.SelectedX = 2;
    EXPECT_EQ(BuyProduction(world), BuyOutcome::NoCity);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(ProductionTest, ProductionListFollowsResearchAndRace) {
    auto list = BuildProductionList(world);
    // Builder once, the soldier twice (listed twice by the race), no tank (needs tanks 1);
    // buildings 1..5 but not the library (needs buildings 2).
    std::vector<std::pair<int, int>> got;
    for (size_t i = 1; i < list.size(); ++i) got.push_back({list[i].Kind, list[i].Item});
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{
                       {1, Builder}, {1, Soldier}, {1, Soldier}, {2, Farm}, {2, Bank}, {2, Lab}, {2, Mint}, {2, Reactor}}));

    world.Players[1].ResearchLevel[FieldTanks] = 1;
    world.Players[1].ResearchLevel[FieldBuildings] = 2;
    list = BuildProductionList(world);
    EXPECT_EQ(list.size(), 1u + 4 + 6);

    world.Players[1].Race = 7;  // a race the rules do not know offers no units
    list = BuildProductionList(world);
    EXPECT_EQ(list.size(), 1u + 6);
}

TEST_F(ProductionTest, RequirementWithoutAResearchFieldIsMetOnlyAtLevelZero) {
    auto& farm = world.Rules.CityBuildingTypes[Farm];
    struct Case { uint8_t field; uint16_t level; bool offered; } cases[] = {
        {0, 0, true}, {9, 0, true}, {200, 0, true}, {9, 1, false}, {0, 3, false}};
    for (const auto& t : cases) {
        SCOPED_TRACE(int(t.field));
        farm.ReqField2 = t.field;
        farm.ReqLevel2 = t.level;
        const auto list = BuildProductionList(world);
        bool offered = false;
        for (const auto& entry : list) offered |= entry.Kind == QueueBuilding && entry.Item == Farm;
        EXPECT_EQ(offered, t.offered);
    }
}

TEST_F(ProductionTest, MenuDetailsOfAUnitAndABuilding) {
    ProductionMenuState menu = OpenProductionMenu(world);
    ASSERT_EQ(menu.City, city);
    EXPECT_EQ(menu.Lines.front(), "Stavitel");
    EXPECT_FALSE(menu.ShowCancel);

    SelectProductionLine(world, menu, 1);  // the soldier
    EXPECT_EQ(menu.Name, "Voják");
    EXPECT_EQ(menu.Attack, "Utok: 2");
    EXPECT_EQ(menu.Defence, "Obrana: 3");
    EXPECT_EQ(menu.Health, "Healt: 10");
    EXPECT_EQ(menu.Price, "CENA :  Penez: 50   Jidla : 10   Prace : 20   Vardium : 5   Vedy : 2");
    EXPECT_EQ(menu.Description, "POPIS : Popis Voják");
    EXPECT_EQ(menu.UnitPicture, Soldier);
    EXPECT_EQ(menu.Pollution, "");

    SelectProductionLine(world, menu, 3);  // the farm
    EXPECT_EQ(menu.Name, "Farma");
    EXPECT_EQ(menu.Attack, "");
    EXPECT_EQ(menu.Defence, "Produkce budovy : 5");
    EXPECT_EQ(menu.Health, "Udrzba budovy (penez za kolo) : 4");
    EXPECT_EQ(menu.Price, "Cena budovy (potrebna prace) : 30");
    EXPECT_EQ(menu.Pollution, "Produkce znecisteni : 100");
    EXPECT_EQ(menu.Description, "POPIS : Tato budova produkuje Jidlo");
    EXPECT_EQ(menu.UnitPicture, 0);
}

TEST_F(ProductionTest, MenuStartsQueuesAndCancels) {
    ProductionMenuState menu = OpenProductionMenu(world);
    StartProduction(world, menu);  // no line selected: nothing
    EXPECT_EQ(City().ProducingUnit, 0);

    City().Invested[1] = 7;
    SelectProductionLine(world, menu, 2);
    StartProduction(world, menu);
    EXPECT_EQ(City().ProducingUnit, Soldier);
    EXPECT_EQ(City().Invested[1], 7);  // what is invested counts toward the new item
    EXPECT_EQ(menu.Name, "Ke stavbe byla zvolena jednotka: Voják");
    EXPECT_TRUE(menu.ShowCancel);
    EXPECT_EQ(ui.Lines.back(), "INFO: Jednotka typu : Voják se zacala stavet. Je to 3. polozka menu");

    SelectProductionLine(world, menu, 4);
    StartProduction(world, menu);
    EXPECT_EQ(City().ProducingBuilding, Bank);
    EXPECT_EQ(City().ProducingUnit, 0);
    EXPECT_EQ(menu.Name, "Ke stavbe byla zvolena budova: Banka");

    ui.Lines.clear();
    AddToQueue(world, menu);
    SelectProductionLine(world, menu, 0);
    AddToQueue(world, menu);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFO: Budova : Banka byla pridana do fronty", "INFO: Delka pole fronty je : 2",
                                                   "INFO: Jednotka typu : Stavitel byla pridana do fronty",
                                                   "INFO: Delka pole fronty je : 3"}));
    ASSERT_EQ(City().Queue.size(), 3u);
    EXPECT_EQ(City().Queue[2].ItemKind, QueueUnit);

    ui.Answer = false;
    CancelProduction(world, menu);
    EXPECT_EQ(City().ProducingBuilding, Bank);
    ui.Answer = true;
    CancelProduction(world, menu);
    EXPECT_EQ(City().ProducingBuilding, 0);
    EXPECT_EQ(City().Invested, (std::array<int64_t, 5>{}));
    EXPECT_EQ(City().Queue.size(), 3u);
    EXPECT_FALSE(menu.ShowCancel);
    EXPECT_EQ(menu.Name, "Jmeno : ");
}

TEST_F(ProductionTest, MenuRefusesToSwitchAHalfBuiltPairOfItems) {
    City().ProducingUnit = Soldier;
    City().ProducingBuilding = Farm;
    City().Invested[2] = 3;
    ProductionMenuState menu = OpenProductionMenu(world);
    EXPECT_TRUE(menu.ShowCancel);
    SelectProductionLine(world, menu, 0);
    StartProduction(world, menu);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"WARNING: Mesto ma jiz rozestavenou jednotku: Voják"}));
    EXPECT_EQ(City().ProducingUnit, Soldier);
}

TEST_F(ProductionTest, MenuWorksOnTheHighestNumberedCityOfTheSquare) {
    const int second = CreateCity(world, 5, 5, 1);
    ProductionMenuState menu = OpenProductionMenu(world);
    EXPECT_EQ(menu.City, second);
    world.SelectedX = 1;
    menu = OpenProductionMenu(world);
    EXPECT_EQ(menu.City, 0);
    EXPECT_FALSE(menu.Lines.empty());
    SelectProductionLine(world, menu, 0);
    AddToQueue(world, menu);
    StartProduction(world, menu);
    EXPECT_TRUE(ui.Lines.empty());
}

}  // namespace
}  // namespace skyring::testing
