// The production menu: what it offers by research and race, the details of a line, and its
// buttons on the city of the selected square.
#include "panels/production_menu.h"

#include <algorithm>

#include "panels/in_english.h"
#include "turn/fixture.h"
#include "world/city_names.h"

namespace skyring::testing {
namespace {

using ProductionTest = CityTest;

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
    EXPECT_EQ(menu.Moves, "Pohyb: 1");
    EXPECT_EQ(menu.Price, "CENA :  Penez: 50   Jidla : 10   Prace : 20   Vardium : 5   Vedy : 2");
    EXPECT_EQ(menu.Description, "POPIS : Popis Voják");
    EXPECT_EQ(menu.UnitPicture, Soldier);
    EXPECT_EQ(menu.Pollution, "");

    SelectProductionLine(world, menu, 3);  // the farm
    EXPECT_EQ(menu.Name, "Farma");
    EXPECT_EQ(menu.Attack, "");
    EXPECT_EQ(menu.Moves, "");  // a building does not move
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
    EXPECT_EQ(menu.Name, "Ke stavbě byla zvolena jednotka: Voják");
    EXPECT_TRUE(menu.ShowCancel);
    // The menu position is the program's business: kept in the log, shown only in debug mode.
    EXPECT_EQ(ui.Lines.back(), "INFO: Ke stavbě byla zvolena jednotka: Voják");
    ASSERT_FALSE(world.Log.Entries().empty());
    EXPECT_EQ(world.Log.Entries().back().Text, "Jednotka typu : Voják se zacala stavet. Je to 3. polozka menu");
    EXPECT_FALSE(world.Log.Entries().back().Shown);

    SelectProductionLine(world, menu, 4);
    StartProduction(world, menu);
    EXPECT_EQ(City().ProducingBuilding, Bank);
    EXPECT_EQ(City().ProducingUnit, 0);
    EXPECT_EQ(menu.Name, "Ke stavbě byla zvolena budova: Banka");
    // Chosen, not built: nothing claims the building stands.
    EXPECT_EQ(ui.Lines.back(), "INFO: Ke stavbě byla zvolena budova: Banka");
    EXPECT_FALSE(ui.Contains("postavena"));

    ui.Lines.clear();
    AddToQueue(world, menu);
    SelectProductionLine(world, menu, 0);
    AddToQueue(world, menu);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFO: Budova : Banka byla pridana do fronty",
                                                   "INFO: Jednotka typu : Stavitel byla pridana do fronty"}));
    // In debug mode the queue's length is shown as well.
    world.Options.Switches[SwitchDebugMenus] = 1;
    ui.Lines.clear();
    AddToQueue(world, menu);
    EXPECT_EQ(ui.Lines.back(), "INFO: Delka pole fronty je : 4");
    City().Queue.pop_back();
    world.Options.Switches[SwitchDebugMenus] = 0;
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

TEST_F(ProductionTest, AnItemReplacedByAnotherIsToldWithSwitch5AndLoggedWithout) {
    for (const bool report : {true, false}) {
        SCOPED_TRACE(report ? "switch 5 on" : "switch 5 off");
        world.Options.Switches[SwitchReportProductionChange] = report ? 1 : 0;
        City().ProducingUnit = 0;
        City().ProducingBuilding = 0;
        ProductionMenuState menu = OpenProductionMenu(world);
        SelectProductionLine(world, menu, 2);
        StartProduction(world, menu);  // nothing was being built: nothing replaced
        SelectProductionLine(world, menu, 2);
        StartProduction(world, menu);  // the same item again: nothing replaced
        ui.Lines.clear();
        SelectProductionLine(world, menu, 4);
        StartProduction(world, menu);
        const std::string told = "Ve městě Město " + std::to_string(city) + " byla výroba Voják nahrazena výrobou Banka.";
        EXPECT_EQ(ui.Contains(told), report);
        int logged = 0;
        for (const LogEntry& e : world.Log.Entries()) logged += e.Text == told && e.Shown == report;
        EXPECT_EQ(logged, report ? 0 : 1);  // shown ones reach the log through the logging interface
    }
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

// The menu keeps what it shows between frames: a change of language re-words the open menu
// (also the sentence that replaced the name line), and back in Czech every text is as before.
TEST_F(ProductionTest, AnOpenMenuFollowsAChangeOfLanguage) {
    ProductionMenuState menu = OpenProductionMenu(world);
    SelectProductionLine(world, menu, 3);  // the farm
    SelectProductionLine(world, menu, 2);  // the soldier
    const ProductionMenuState czech = menu;
    {
        const InEnglish english;
        ASSERT_TRUE(english.Active());
        ShowProductionMenuTexts(world, menu);
        EXPECT_EQ(menu.Lines.front(), TrName("Stavitel"));
        EXPECT_EQ(menu.Attack, "Attack: 2");
        EXPECT_EQ(menu.Moves, "Moves: 1");
        EXPECT_EQ(menu.Price, "PRICE:  Money: 50   Food: 10   Work: 20   Vardium: 5   Science: 2");
        EXPECT_EQ(menu.Description, "DESCRIPTION: " + TrName("Popis Voják"));
        SelectProductionLine(world, menu, 3);
        EXPECT_EQ(menu.Health, "Building's upkeep (money per month): 4");
        EXPECT_EQ(menu.Description, "DESCRIPTION: This building produces food");
        SelectProductionLine(world, menu, 2);
    }
    ShowProductionMenuTexts(world, menu);
    EXPECT_EQ(menu.Lines, czech.Lines);
    for (auto text : {&ProductionMenuState::Name, &ProductionMenuState::Attack, &ProductionMenuState::Defence,
                      &ProductionMenuState::Health, &ProductionMenuState::Moves, &ProductionMenuState::Price,
                      &ProductionMenuState::Description, &ProductionMenuState::Pollution})
        EXPECT_EQ(menu.*text, czech.*text);

    // "Začít stavět": the port records the Czech sentence, the player reads English, and the
    // menu's name line says the same after another change of language.
    ShowingUserInterface shown;
    world.Ui = &shown;
    const InEnglish english;
    StartProduction(world, menu);
    EXPECT_EQ(shown.Lines.back(), "INFO: Ke stavbě byla zvolena jednotka: Voják");
    EXPECT_EQ(shown.Shown.back(), "Unit chosen for production: " + TrName("Voják"));
    EXPECT_EQ(menu.Name, "Unit chosen for production: " + TrName("Voják"));
    UseLanguage(Language::Czech, {});
    ShowProductionMenuTexts(world, menu);
    EXPECT_EQ(menu.Name, "Ke stavbě byla zvolena jednotka: Voják");
    world.Ui = &ui;
}

TEST_F(ProductionTest, TheBlankMenuAndAReplacedItemInEnglish) {
    const InEnglish english;
    ASSERT_TRUE(english.Active());
    ProductionMenuState menu = OpenProductionMenu(world);
    EXPECT_EQ(menu.Name, "Name:");
    EXPECT_EQ(menu.Price, "Price:");
    EXPECT_EQ(menu.Description, "Description:");
    world.Options.Switches[SwitchReportProductionChange] = 1;
    ShowingUserInterface shown;
    world.Ui = &shown;
    SelectProductionLine(world, menu, 2);
    StartProduction(world, menu);
    SelectProductionLine(world, menu, 4);
    StartProduction(world, menu);
    const std::string cityName = TrName(CityName(world, city));
    EXPECT_TRUE(shown.Contains("INFO: Ve městě " + CityName(world, city) + " byla výroba Voják nahrazena výrobou Banka."));
    EXPECT_NE(std::find(shown.Shown.begin(), shown.Shown.end(),
                        "In " + cityName + ", the production of " + TrName("Voják") + " was replaced by " + TrName("Banka") + "."),
              shown.Shown.end());
    world.Ui = &ui;
}

}  // namespace
}  // namespace skyring::testing
