// The city window: moving workers, the units on the square and their paging,
// quick building, the texts and the production progress.
#include "panels/city_window.h"

#include <limits>

#include "panels/in_english.h"
#include "play/fixture.h"
#include "world/city_names.h"

namespace skyring::testing {
namespace {

// Each test works on player 1's city at (4, 4), made the selected square, so every window call
// below reads that city; state carries the picked worker and the unit page from one call to the
// next, as the window keeps them between clicks.
class CityWindow : public PlayWorld {
protected:
    void SetUp() override {
        PlayWorld::SetUp();
        // Slots are offsets from the city square: 7 is the square itself, 3 is x + 1 (5, 4), 1 is
        // x + 2 (6, 4), 8 is y + 1 (4, 5) and 13 is x - 2.
        city = City(1, 4, 4);  // works its own square (slot 7)
        world.SelectedX = 4;
        world.SelectedY = 4;
    }
    // Indexes world.Cities on each call, so the returned reference shows what the last click
    // changed.
    mesto& C() { return world.Cities[city]; }
    int city = 0;
    CityWindowState state;
};

// A move takes two clicks: the first on a worked slot only picks it and returns false, the second
// on a free slot moves the worker and returns true, clearing Worked and the surface owner of the
// old square, setting both for the new one and dropping the pick.
TEST_F(CityWindow, AWorkerMovesFromSquareToSquare) {
    EXPECT_FALSE(ClickWorkArea(world, state, 3)) << "an unworked slot with nothing picked does nothing";
    EXPECT_EQ(state.PickedWorker, 0);
    EXPECT_FALSE(ClickWorkArea(world, state, 7));
    EXPECT_EQ(state.PickedWorker, 7);
    EXPECT_TRUE(ClickWorkArea(world, state, 3));  // (5, 4)
    EXPECT_EQ(C().Worked[7], 0);
    EXPECT_EQ(Sq(4, 4).SurfaceOwner, 0);
    EXPECT_EQ(C().Worked[3], 1);
    EXPECT_EQ(Sq(5, 4).SurfaceOwner, 1);
    EXPECT_EQ(state.PickedWorker, 0);
}

// When the target square's surface belongs to another player, the worker is not placed there: it
// becomes a specialist of group 1, and player 2's claim on (6, 4) stays.
TEST_F(CityWindow, ADropOnASquareAnotherCityWorksMakesAMoneySpecialist) {
    Sq(6, 4).SurfaceOwner = 2;  // slot 1 is worked by a city of player 2
    ClickWorkArea(world, state, 7);
    ClickWorkArea(world, state, 1);
    EXPECT_EQ(C().Worked[1], 0);
    EXPECT_EQ(C().Specialists[1], 1);
    EXPECT_EQ(Sq(6, 4).SurfaceOwner, 2);
    EXPECT_EQ(C().Worked[7], 0);
}

// Specialist groups share the pick-and-drop of the slots: picking from group 2 records 15 as the
// pick, clicking the group the pick came from puts the worker back unchanged, and a click on an
// empty group picks nothing.
TEST_F(CityWindow, WorkersMoveBetweenGroups) {
    ClickWorkArea(world, state, 7);
    ClickSpecialistGroup(world, state, 2);  // square worker -> science
    EXPECT_EQ(C().Specialists[2], 1);
    EXPECT_EQ(C().Worked[7], 0);
    ClickSpecialistGroup(world, state, 2);  // pick it
    EXPECT_EQ(state.PickedWorker, 15);
    ClickSpecialistGroup(world, state, 2);  // put back
    EXPECT_EQ(state.PickedWorker, 0);
    EXPECT_EQ(C().Specialists[2], 1);
    ClickSpecialistGroup(world, state, 2);
    ClickSpecialistGroup(world, state, 3);  // science -> happiness
    EXPECT_EQ(C().Specialists[2], 0);
    EXPECT_EQ(C().Specialists[3], 1);
    ClickSpecialistGroup(world, state, 3);
    ClickWorkArea(world, state, 8);  // happiness -> square (4, 5)
    EXPECT_EQ(C().Specialists[3], 0);
    EXPECT_EQ(C().Worked[8], 1);
    EXPECT_EQ(Sq(4, 5).SurfaceOwner, 1);
    ClickSpecialistGroup(world, state, 1);
    EXPECT_EQ(state.PickedWorker, 0) << "an empty group gives no worker";
}

// The pick holds only a slot number, not the city; once the selection moves to another city the
// drop makes no worker there, the first city keeps its own and the pick is dropped, so changing
// windows cannot turn one worker into two.
TEST_F(CityWindow, AStalePickCreatesNoWorker) {
    ClickWorkArea(world, state, 7);
    // Another city's window: the pick does not travel with the player.
    const int other = City(1, 8, 8);
    world.SelectedX = world.SelectedY = 8;
    ClickWorkArea(world, state, 3);
    EXPECT_EQ(world.Cities[other].Worked[3], 0);
    EXPECT_EQ(C().Worked[7], 1);
    EXPECT_EQ(state.PickedWorker, 0);
}

// With the city at (1, 1), slot 13 lies at (-1, 1), outside the map, so the drop is refused and
// the worker stays on slot 7.
TEST_F(CityWindow, SlotsBeyondTheMapEdgeCannotBeWorked) {
    const int edge = City(1, 1, 1);
    world.SelectedX = world.SelectedY = 1;
    ClickWorkArea(world, state, 7);
    EXPECT_FALSE(ClickWorkArea(world, state, 13));  // (-1, 1)
    EXPECT_EQ(world.Cities[edge].Worked[13], 0);
    EXPECT_EQ(world.Cities[edge].Worked[7], 1);
}

// Only player 1's units with a role of 5 or less are listed, five here; three show at
// ShownUnits[1..3] and each page shifts by one unit, so page 0 starts at the first, page 1 at the
// second and page 2 at the third, where the fifth is already in view and NextUnitPage stops.
TEST_F(CityWindow, UnitPagingWithFiveUnits) {
    int units[6] = {};
    for (int i = 1; i <= 5; ++i) units[i] = Unit(Soldier, 1, 4, 4);
    Unit(Soldier, 2, 4, 4);                 // not the player's
    U(Unit(Soldier, 1, 4, 4)).Role = 6;     // a role above 5 is not listed
    ShowSquareUnits(world, state);
    EXPECT_EQ(state.UnitCount, 5);
    EXPECT_EQ(state.ShownUnits[1], units[1]);
    NextUnitPage(world, state);
    EXPECT_EQ(state.ShownUnits[1], units[2]);
    EXPECT_EQ(state.ShownUnits[3], units[4]);
    NextUnitPage(world, state);
    EXPECT_EQ(state.ShownUnits[1], units[3]);
    EXPECT_EQ(state.ShownUnits[3], units[5]);
    NextUnitPage(world, state);
    EXPECT_EQ(state.UnitPage, 2) << "nothing more";
    // One step back from page 2 lands on page 0, and more steps keep it at 0.
    PreviousUnitPage(world, state);
    EXPECT_EQ(state.UnitPage, 0) << "a page of 1 becomes 0";
    PreviousUnitPage(world, state);
    EXPECT_EQ(state.UnitPage, 0);

    // With this switch on the choice is also said as an INFO message; choosing empties that shown
    // entry, so a second choice of the same place returns false.
    world.Options.Switches[SwitchCityUnitMessages] = 1;
    EXPECT_TRUE(ChooseShownUnit(world, state, 2));
    EXPECT_EQ(world.CurrentUnit, units[2]);
    EXPECT_EQ(state.ShownUnits[2], 0);
    EXPECT_TRUE(Said("INFO: Byla zvolena jednotka cislo: " + std::to_string(units[2]) +
                     " a typu : Vojakpocatek je: 0 konec: 5"));
    EXPECT_FALSE(ChooseShownUnit(world, state, 2));
}

// The list has seven entries and QuickBuild counts its items from 1, so item 7 is list[6], the
// building at the end, and item 8 lies past the end and fails; the built building's entry in
// C().Buildings becomes 1.
TEST_F(CityWindow, QuickBuildingMakesUnitsAndBuildings) {
    const auto list = QuickBuildList(world);
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[6], "Kasarna");
    EXPECT_TRUE(QuickBuild(world, Soldier));
    EXPECT_EQ(world.Units.back().Type, Soldier);
    EXPECT_EQ(world.Units.back().X, 4);
    EXPECT_TRUE(Said("INFO: Jednotka Vojak byla úspěšně postavena"));
    EXPECT_TRUE(QuickBuild(world, 7));
    ASSERT_EQ(C().Buildings.size(), 2u);
    EXPECT_EQ(C().Buildings[1], 1);
    EXPECT_TRUE(Said("INFO: Budova Kasarna byla úspěšně postavena"));
    EXPECT_FALSE(QuickBuild(world, 8));
    // (9, 4) holds no city, so a quick-built item has nowhere to go.
    world.SelectedX = 9;
    EXPECT_FALSE(QuickBuild(world, Soldier)) << "no city, no quick building";
}

// With the city building on it the city square yields food 2 and work 1; slot 3 yields food 4 and
// work 1.
TEST_F(CityWindow, TextsOfACity) {
    Sq(4, 4).Building = BuildingCity;
    C().Worked[3] = 1;                // (5, 4) land: food 2, work 1
    Sq(5, 4).Building = BuildingField;  // food doubled
    C().Size = 5;
    C().Store[1] = 100;
    C().Store[2] = 7;
    C().ProducingUnit = Soldier;
    world.Rules.UnitTypes[Soldier].Price = 30;
    world.Rules.UnitTypes[Soldier].Cost[2] = 12;
    world.CityNames = {"Lhota", "Kladno"};
    CityWindowTexts t = DescribeCityWindow(world, state);
    EXPECT_EQ(t.CityName, CityName(world.CityNames, city, 4, 4)) << "the name heads the window";
    EXPECT_EQ(t.CityOwner, 1);
    // Food is 2 from the city square plus 4 from the field, less 5 eaten by a city of size 5,
    // which is the + 1 shown in Stores[1].
    EXPECT_EQ(t.YieldSums[1], 2 + 4 - 5);
    EXPECT_EQ(t.Stores[1], "100    + 1");
    // Work is 1 from each of the two worked squares, so + 2.
    EXPECT_EQ(t.Stores[2], "7    + 2");
    EXPECT_EQ(t.Stores[3], "0    - 0");
    EXPECT_EQ(t.GrowthPercent, 40);
    EXPECT_EQ(t.Workers, "Pracujicich delniku: 2");
    EXPECT_EQ(t.PickedOrCity, "Cislomesta : " + std::to_string(city));
    EXPECT_EQ(t.CitySize, "Velikost mesta: 5");
    EXPECT_EQ(t.Producing, "Právě se staví jednotka Vojak");
    EXPECT_EQ(t.PriceLine, "Penez: 30   Prace : 12");
    // The need adds the money price to the costs: 30 + 12 = 42.
    EXPECT_EQ(t.ProductionNeed, 42);
    EXPECT_EQ(t.UnitsLine, "Počet jednotek ve městě :0");

    // A city that eats exactly what it grows.
    C().Size = 6;
    // At size 6 food is 2 + 4 - 6 = 0, and a zero change is written with a minus sign.
    EXPECT_EQ(DescribeCityWindow(world, state).Stores[1], "100    - 0");
}

// Need sums price and costs, 4 + 2 + 1 = 7; icons run food, money, science: two food for
// Invested[1] = 2, two money because only whole coins of the 2.9 count, and one science icon
// though three science specialists work.
TEST_F(CityWindow, ProgressIconsFollowTheInvestment) {
    C().ProducingUnit = Soldier;
    world.Rules.UnitTypes[Soldier].Price = 4;
    world.Rules.UnitTypes[Soldier].Cost[1] = 2;
    world.Rules.UnitTypes[Soldier].Cost[5] = 1;  // the item needs 7 in all
    C().Invested[1] = 2;
    C().Specialists[2] = 3;
    world.Players[1].Money = 2.9L;  // two whole coins of the price of 4
    ProductionProgress p = DescribeProductionProgress(world, city);
    EXPECT_EQ(p.Need, 7);
    EXPECT_EQ(p.Icons, (std::vector<ProgressIcon>{IconFood, IconFood, IconMoney, IconMoney, IconScience}));

    C().ProducingUnit = 0;
    C().ProducingBuilding = 1;
    // For a building the need is its WorkCost alone, and each invested unit of work is one icon:
    // 12 of 23.
    world.Rules.CityBuildingTypes[1].WorkCost = 23;
    C().Invested[2] = 12;
    p = DescribeProductionProgress(world, city);
    EXPECT_EQ(p.Need, 23);
    EXPECT_EQ(p.Icons, std::vector<ProgressIcon>(12, IconWork));

    C().ProducingBuilding = 0;  // nothing in production: no picture
    EXPECT_EQ(DescribeProductionProgress(world, city).Need, 0);
    EXPECT_TRUE(DescribeProductionProgress(world, city).Icons.empty());
}

// Money is an extended real: beyond 9.2e18 no 64-bit integer holds it, and the window shows it
// in full all the same. The growth gauge and the money icons stop at their largest value.
TEST_F(CityWindow, AmountsBeyondAnyIntegerAreShownWhole) {
    struct Case {
        long double money;
        const char* shown;
    };
    // Money is cut to a whole number, 2.5 shown as 2 in both texts, and 1e19 either way, past the
    // int64 range, is still printed digit for digit.
    const Case cases[] = {{1e19L, "10000000000000000000"}, {-1e19L, "-10000000000000000000"}, {2.5L, "2"}};
    for (const Case& c : cases) {
        world.Players[1].Money = c.money;
        EXPECT_EQ(DescribeCityWindow(world, state).OwnerMoney, std::string("Penize majitele : ") + c.shown);
        EXPECT_EQ(DescribeSquareBuilding(world).Money, std::string("Vaše hotovost : ") + c.shown);
    }

    // At the int64 extremes of the food store GrowthPercent is held at the int limits instead of
    // wrapping.
    C().Store[1] = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(DescribeCityWindow(world, state).GrowthPercent, std::numeric_limits<int>::max());
    C().Store[1] = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(DescribeCityWindow(world, state).GrowthPercent, std::numeric_limits<int>::min());

    C().ProducingUnit = Soldier;
    world.Rules.UnitTypes[Soldier].Price = 3;
    // Money icons stop at the price: 1e30 coins against a price of 3 give three.
    world.Players[1].Money = 1e30L;
    EXPECT_EQ(DescribeProductionProgress(world, city).Icons, std::vector<ProgressIcon>(3, IconMoney));
}

// (9, 2) holds no city, so the window falls back to the square's own texts: pollution, terrain and
// coordinates.
TEST_F(CityWindow, TextsOfAnEmptySquare) {
    world.SelectedX = 9;
    world.SelectedY = 2;
    Sq(9, 2).Pollution = 17;
    CityWindowTexts t = DescribeCityWindow(world, state);
    EXPECT_EQ(t.CitySize, "Zde nestoji zadne mesto");
    EXPECT_EQ(t.UnitsLine, "TENTO POZEMEK NEMA MAJITELE");
    EXPECT_EQ(t.PickedOrCity, "Zvolena pozice : 0");
    EXPECT_EQ(t.Pollution, "Znecisteni ctverce : 17");
    EXPECT_EQ(t.TerrainName, "Pevnina");
    EXPECT_EQ(t.X, "X : 9");
}

// Building code 7 reads as its name and surface owner 1 as its nation; name and sale price show
// only while the surface belongs to player 1, and code 249 gives no details at all.
TEST_F(CityWindow, TheSquaresBuildingTexts) {
    world.SelectedX = 3;
    world.SelectedY = 3;
    Sq(3, 3).Building = 7;
    Sq(3, 3).SurfaceOwner = 1;
    world.Players[1].Money = 1234.5L;
    world.Players[1].Nation = "Horalé";
    SquareBuildingTexts t = DescribeSquareBuilding(world);
    EXPECT_EQ(t.Money, "Vaše hotovost : 1234");
    // Codes read as words: the owner's nation, the building's name.
    EXPECT_EQ(t.Owner, "Majitel : Horalé");
    EXPECT_EQ(t.Building, "Budova : Dul");
    const CityWindowTexts square = DescribeCityWindow(world, CityWindowState{});
    EXPECT_EQ(square.Terrain, "Povrch : Pevnina");
    EXPECT_EQ(square.SurfaceOwner, "Majitel povrchu : Horalé");
    // BuildingOwner is never set on (3, 3) here, and the line names nobody, as owner 0 does in the
    // English test.
    EXPECT_EQ(square.BuildingOwner, "Majitel budovy : nikdo");
    EXPECT_EQ(square.Building, "Budova : Dul");
    EXPECT_TRUE(t.HasBuildingDetails);
    EXPECT_EQ(t.Name, "Dul");
    EXPECT_EQ(t.SalePrice, "Prodejni cena : 150");
    EXPECT_EQ(t.PollutionOutput, "Produkce znecisteni : 12");
    EXPECT_EQ(t.PollutionLimit, "Maximální povolené znečištění : 900");
    EXPECT_TRUE(t.ShowNameAndPrice);
    Sq(3, 3).SurfaceOwner = 2;
    EXPECT_FALSE(DescribeSquareBuilding(world).ShowNameAndPrice);
    Sq(3, 3).Building = 249;
    EXPECT_FALSE(DescribeSquareBuilding(world).HasBuildingDetails);
}

// In English the price line also lists the food cost that Cost[1] = 4 adds, and with nothing in
// production the line says all goes into capital, trailing space included.
TEST_F(CityWindow, TextsOfACityInEnglish) {
    Sq(4, 4).Building = BuildingCity;
    C().Size = 5;
    C().ProducingUnit = Soldier;
    world.Rules.UnitTypes[Soldier].Price = 30;
    world.Rules.UnitTypes[Soldier].Cost[1] = 4;
    world.Rules.UnitTypes[Soldier].Cost[2] = 12;
    Sq(4, 4).BuildingOwner = 0;
    const InEnglish english;
    ASSERT_TRUE(english.Active());
    CityWindowTexts t = DescribeCityWindow(world, state);
    EXPECT_EQ(t.CityName, TrName(CityName(world, city)));
    EXPECT_EQ(t.CitySize, "City size: 5");
    EXPECT_EQ(t.Producing, "Now building the unit " + TrName("Vojak"));
    EXPECT_EQ(t.PriceLine, "Money: 30   Food: 4   Work: 12");
    EXPECT_EQ(t.UnitsLine, "Units in the city: 0");
    EXPECT_EQ(t.BuildingOwner, "Building owner: nobody");
    C().ProducingUnit = 0;
    EXPECT_EQ(DescribeCityWindow(world, state).Producing, "All production goes into capital ");
    EXPECT_EQ(QuickBuildList(world)[6], TrName("Kasarna"));
}

// The window's sentences go to the port: recorded in Czech whatever the language, shown in
// the player's, with the gaps in the translation's own order.
TEST_F(CityWindow, ItsSentencesAreRecordedInCzechAndShownInEnglish) {
    // With the switch off the choice only reaches the log; the entry keeps the Czech text without
    // the INFO prefix and with the type's name run into the next words, while Said.Shown gives the
    // English sentence with its gaps in its own order.
    const int unit = Unit(Soldier, 1, 4, 4);
    ShowSquareUnits(world, state);
    world.Options.Switches[SwitchCityUnitMessages] = 0;  // kept in the log only
    const InEnglish english;
    ASSERT_TRUE(english.Active());
    EXPECT_TRUE(ChooseShownUnit(world, state, 1));
    ASSERT_FALSE(world.Log.Entries().empty());
    const LogEntry& entry = world.Log.Entries().back();
    EXPECT_EQ(entry.Text, "Byla zvolena jednotka cislo: " + std::to_string(unit) + " a typu : Vojakpocatek je: 0 konec: 1");
    EXPECT_EQ(entry.Said.Shown(), "Chosen: a " + TrName("Vojak") + ", unit number " + std::to_string(unit) + "; list from 0 to 1");

    // This recorder keeps both the Czech line and the shown sentence; world.Ui goes back to the
    // fixture's ui before shown leaves scope, so the world never points at a destroyed recorder.
    ShowingUserInterface shown;
    world.Ui = &shown;
    EXPECT_TRUE(QuickBuild(world, 7));
    EXPECT_EQ(shown.Lines.back(), "INFO: Budova Kasarna byla úspěšně postavena");
    EXPECT_EQ(shown.Shown.back(), "Building " + TrName("Kasarna") + " was built successfully");
    world.Ui = &ui;
}

}  // namespace
}  // namespace skyring::testing
