// The square and city window and the production menu, driven as a player drives them: Enter on
// the map, clicks on the work area, the worker groups, the unit pictures and the buttons.
#include <gtest/gtest.h>

#include "panels/city_window.h"
#include "screen/production_menu.h"
#include "screen/city_window.h"
#include "turn/production.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

using screen::CityWindow;
using screen::ProductionMenu;
using screen::WorkAreaScale;

// The centre of a slot's click zone inside the (scaled) work-area picture.
void ClickSlot(UiHarness& ui, int slot) {
    // One row per slot 1..13; row 0 is a filler so that a slot number indexes the table directly.
    // Each pair is a point well inside that slot's click zone, in the coordinates of the unscaled
    // picture, e.g. slot 6 at (50, 50).
    static const int centre[14][2] = {{0, 0},     {125, 25}, {75, 25},  {100, 50}, {125, 75},
                                      {25, 25},   {50, 50},  {75, 75},  {100, 100}, {125, 125},
                                      {25, 75},   {50, 100}, {75, 125}, {25, 125}};
    // The work area is drawn scaled, so the point is multiplied by WorkAreaScale before being
    // taken as an offset inside the "Pracovni oblast" item.
    ClickInside(ui, "Pracovni oblast", centre[slot][0] * WorkAreaScale, centre[slot][1] * WorkAreaScale);
}

// A slot of the city that is on the map, not worked and whose square nobody works.
int FreeSlot(const GameWorld& world, int city) {
    // Slots are tried in order 1..13 and the first one that passes is returned.
    const mesto& c = world.Cities[city];
    for (int slot = 1; slot <= 13; ++slot) {
        // CitySlotOffsets gives each slot's square as an offset from the city's own square.
        const int x = c.X + CitySlotOffsets[slot].dx, y = c.Y + CitySlotOffsets[slot].dy;
        // Squares with a coordinate below 1 or off the map are rejected, and so are squares with a
        // SurfaceOwner, so that a worker dropped there can only fail because of the window.
        if (c.Worked[slot] == 0 && x >= 1 && y >= 1 && world.OnMap(x, y) && world.Map[x][y].SurfaceOwner == 0) return slot;
    }
    // 0 means no free slot; the test asserts a non-zero result.
    return 0;
}

// Slot 7 is passed over unless it is the only slot worked; 0 when the city works none.
int WorkedSlot(const GameWorld& world, int city) {
    for (int slot = 1; slot <= 13; ++slot)
        if (slot != 7 && world.Cities[city].Worked[slot] == 1) return slot;
    return world.Cities[city].Worked[7] == 1 ? 7 : 0;
}

TEST(CityWindow, EnterOpensTheCityAndWorkersMoveBetweenSquaresAndGroups) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const int city = FoundCityWithFirstBuilder(ui);
    ASSERT_GT(city, 0);
    GameWorld& world = ui.World;
    // State() is reached through the class rather than a window, so it is reset here; a worker
    // still picked from earlier would turn the first click into a drop.
    CityWindow::State() = CityWindowState{};

    const int from = WorkedSlot(world, city), to = FreeSlot(world, city);
    ASSERT_GT(from, 0);
    ASSERT_GT(to, 0);
    const mesto& c = world.Cities[city];
    // Workers are counted across the three specialist groups and every worked slot; moving one
    // between them must leave this total unchanged, as checked near the end.
    int workers = c.Specialists[1] + c.Specialists[2] + c.Specialists[3];
    for (int slot = 1; slot <= 13; ++slot) workers += c.Worked[slot];
    // The target slot's map square, used to check that SurfaceOwner follows the worker.
    const int tx = c.X + CitySlotOffsets[to].dx, ty = c.Y + CitySlotOffsets[to].dy;

    OpenCityWindowWithEnter(ui);
    ui.Do([&] {
        CityWindow* window = Top<CityWindow>(ui);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Texts().CitySize, "Velikost mesta: " + std::to_string(c.Size));
        EXPECT_EQ(window->Texts().PickedOrCity, "Cislomesta : " + std::to_string(city));
        EXPECT_EQ(window->Texts().Producing, "Veškerá výroba se převádí na kapitál ");
    });
    Picture(ui, "square_window_city");
    // Pick the worker, drop it onto the free square.
    ClickSlot(ui, from);
    ui.Do([&] { EXPECT_EQ(CityWindow::State().PickedWorker, from); });
    // The drop moves the worker: the old slot is emptied, the new one is worked, the square is
    // marked as owned by player 1, and the pick is cleared.
    ClickSlot(ui, to);
    ui.Do([&] {
        EXPECT_EQ(c.Worked[from], 0);
        EXPECT_EQ(c.Worked[to], 1);
        EXPECT_EQ(world.Map[tx][ty].SurfaceOwner, 1);
        EXPECT_EQ(CityWindow::State().PickedWorker, 0);
    });
    // The same worker becomes a scientist, then a money specialist.
    ClickSlot(ui, to);
    ui.ClickItem("Specialista2");
    // A check that is always true takes up one frame, so the window's texts are rebuilt before
    // they are read.
    ui.Then([] { return true; }, "a frame");
    ui.Do([&] {
        EXPECT_EQ(c.Worked[to], 0);
        EXPECT_EQ(world.Map[tx][ty].SurfaceOwner, 0);
        EXPECT_EQ(c.Specialists[2], 1);
        EXPECT_EQ(Top<CityWindow>(ui)->Texts().Specialists[2], "1");
    });
    // The first click picks a specialist out of group 2 and the second puts it into group 1.
    ui.ClickItem("Specialista2");
    ui.ClickItem("Specialista1");
    ui.Then([] { return true; }, "a frame");
    ui.Do([&] {
        EXPECT_EQ(c.Specialists[2], 0);
        EXPECT_EQ(c.Specialists[1], 1);
        // Every worker is still counted, wherever it went.
        EXPECT_EQ(Top<CityWindow>(ui)->Texts().Workers, "Pracujicich delniku: " + std::to_string(workers));
    });
    // A click on an unworked square with nothing picked changes nothing.
    ClickSlot(ui, to);
    ui.Do([&] {
        EXPECT_EQ(CityWindow::State().PickedWorker, 0);
        EXPECT_EQ(c.Worked[to], 0);
    });
    ui.ClickItem("Zavřít okno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

}  // namespace
}  // namespace skyring::uitest

namespace skyring::uitest {
namespace {

// A unit type player 1 may build that needs no specialists, from the production list.
int CheapUnitLine(const GameWorld& world) {
    // Entry 0 of the list is skipped and only entries 1..15 are searched. The returned value is
    // one less than the list index, because the menu labels its lines from 0; -1 when nothing
    // qualifies.
    const std::vector<ProductionChoice> list = BuildProductionList(world);
    for (size_t i = 1; i < list.size() && i <= 15; ++i) {
        if (list[i].Kind != QueueUnit) continue;
        const jednotkainfo& type = world.Rules.UnitTypes[list[i].Item];
        // Cost indices 5 and 6 must be 0 (no specialists) and the price under 2000, so that buying
        // it in "Urychlit" later is affordable.
        if (type.Cost[5] == 0 && type.Cost[6] == 0 && type.Price < 2000) return int(i) - 1;
    }
    return -1;
}

TEST(CityWindow, ProductionIsChosenQueuedBoughtAndTheUnitFollowsAtTheEndOfTheMonth) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const int city = FoundCityWithFirstBuilder(ui);
    ASSERT_GT(city, 0);
    GameWorld& world = ui.World;
    const mesto& c = world.Cities[city];
    const int line = CheapUnitLine(world);
    ASSERT_GE(line, 0) << "no cheap unit in the first lines of the production menu";
    // The line number is turned back into a list index (+1) to get the unit type that line builds.
    const int type = BuildProductionList(world)[size_t(line) + 1].Item;
    const std::string lineLabel = "ProductionList:" + std::to_string(line);

    ClickSquareOnMap(ui, c.X, c.Y);
    ui.WaitForWindow("Povrch");
    ui.ClickItem("Upravit vyrobu");
    ui.WaitForWindow("Nabídka možné výroby v tomto městě");
    // Clicking a line only shows that unit's details in the menu; nothing is built until "Začít
    // stavět".
    ui.ClickItem(lineLabel);
    ui.Then([] { return true; }, "a frame");
    ui.Do([&] {
        ProductionMenu* menu = Top<ProductionMenu>(ui);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->Menu().Name, world.Rules.UnitTypes[type].Name);
        EXPECT_EQ(menu->Menu().Attack, "Utok: " + std::to_string(world.Rules.UnitTypes[type].Attack));
        // rfind at position 0 works as a starts-with test: only the price's label is fixed, not
        // the amount.
        EXPECT_EQ(menu->Menu().Price.rfind("CENA :  Penez: ", 0), 0u);
    });
    Picture(ui, "production_menu");
    ui.ClickItem("Začít stavět");
    ui.WaitForWindow("Nabídka možné výroby v tomto městě");
    ui.Do([&] {
        EXPECT_EQ(c.ProducingUnit, type);
        EXPECT_TRUE(ui.Main->Ui().HistoryContains("Ke stavbě byla zvolena jednotka: " + world.Rules.UnitTypes[type].Name));
        EXPECT_EQ(Top<ProductionMenu>(ui)->Menu().Name, "Ke stavbě byla zvolena jednotka: " + world.Rules.UnitTypes[type].Name);
    });
    // The queue already holds the unit being built at position 0, so the added copy lands at
    // position 1 and the size becomes 2.
    ui.ClickItem("Přidat do fronty");
    ui.WaitForWindow("Nabídka možné výroby v tomto městě");
    ui.Do([&] {
        ASSERT_EQ(c.Queue.size(), 2u);
        EXPECT_EQ(c.Queue[1].Item, type);
        EXPECT_TRUE(ui.Main->Ui().HistoryContains(" byla pridana do fronty"));
    });
    ui.ClickItem("Zavřít okno");
    ui.WaitForWindow("Povrch");
    ui.Do([&] { EXPECT_EQ(Top<CityWindow>(ui)->Texts().Producing, "Právě se staví jednotka " + world.Rules.UnitTypes[type].Name); });
    Picture(ui, "square_window_producing");

    // "Urychlit": the question names the price; "Ano" pays it.
    const long double money = world.Players[1].Money;
    int64_t price = 0;
    // The price is read inside Do so that it is taken at that point in the script, after
    // production was chosen and before the question opens.
    ui.Do([&] { price = BuyPrice(world, city); });
    ui.ClickItem("Urychlit");
    ui.WaitForWindow("Potvrzení");
    ui.Do([&] { EXPECT_TRUE(ui.Main->Ui().HistoryContains("Chcete dokoupit vyrobu ? Cena bude : " + std::to_string(price))); });
    ui.ClickItem("Ano");
    ui.WaitForWindow("Povrch");
    ui.Do([&] {
        // "Ano" takes exactly the price that the question named, with nothing added.
        EXPECT_EQ(world.Players[1].Money, money - price);
        // Resources 1..4 are invested up to at least the unit's cost, so the month's end can
        // complete it.
        for (int r = 1; r <= 4; ++r) EXPECT_GE(c.Invested[r], world.Rules.UnitTypes[type].Cost[r]);
    });
    Picture(ui, "square_window_bought");
    ui.ClickItem("Zavřít okno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();

    // The month completes the unit on the city's square and takes the queued item. The computer
    // players found cities in the same month, so the city record is looked up afresh (the city
    // table may have moved) and only player 1's units are counted (founding uses builders up).
    const int cityX = c.X, cityY = c.Y;
    auto unitsOfTypeHere = [&] {
        int n = 0;
        // Unit slot 0 is skipped, and dead entries are left out through IsLive.
        for (size_t u = 1; u < world.Units.size(); ++u)
            if (world.Units[u].IsLive() && world.Units[u].Owner == 1 && world.Units[u].Type == type &&
                world.Units[u].X == cityX && world.Units[u].Y == cityY)
                ++n;
        return n;
    };
    auto unitsOfPlayer1 = [&] {
        int n = 0;
        for (size_t u = 1; u < world.Units.size(); ++u) n += world.Units[u].IsLive() && world.Units[u].Owner == 1;
        return n;
    };
    const int here = unitsOfTypeHere();
    const int before = unitsOfPlayer1();
    // Ending the turn runs the month, and the script then waits for the map to come back.
    ui.ClickItem("Konec kola");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(unitsOfPlayer1(), before + 1);
    EXPECT_EQ(unitsOfTypeHere(), here + 1);
    // The built unit is replaced by the queued copy, and the queue shrinks from 2 to 1.
    EXPECT_EQ(world.Cities[city].ProducingUnit, type);  // the queued entry
    EXPECT_EQ(world.Cities[city].Queue.size(), 1u);

    // "Stornuj vyrobu" asks; "Ano" empties the production.
    ClickSquareOnMap(ui, cityX, cityY);
    ui.WaitForWindow("Povrch");
    ui.ClickItem("Upravit vyrobu");
    ui.WaitForWindow("Nabídka možné výroby v tomto městě");
    ui.ClickItem("Stornuj vyrobu");
    ui.WaitForWindow("Potvrzení");
    ui.ClickItem("Ano");
    ui.WaitForWindow("Nabídka možné výroby v tomto městě");
    ui.Do([&] {
        EXPECT_EQ(world.Cities[city].ProducingUnit, 0);
        // With no production, the menu's name line keeps only its label.
        EXPECT_EQ(Top<ProductionMenu>(ui)->Menu().Name, "Jmeno : ");
    });
    ui.ClickItem("Zavřít okno");
    ui.WaitForWindow("Povrch");
    ui.ClickItem("Zavřít okno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST(CityWindow, UnitsArePagedThreeAtATimeAndAPictureMakesTheUnitCurrent) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const int city = FoundCityWithFirstBuilder(ui);
    ASSERT_GT(city, 0);
    GameWorld& world = ui.World;
    const int x = world.Cities[city].X, y = world.Cities[city].Y;
    std::vector<int32_t> list;
    ui.Do([&] {
        // Five soldiers stand in the city (a fixture: the month would take long to make them).
        world.SelectedX = x;
        world.SelectedY = y;
        // Units already on the square are counted, so only enough type-2 units for player 1 are
        // added to reach five.
        const int soldiers = 5 - int(SquareUnitList(world).size());
        for (int i = 0; i < soldiers; ++i) CreateUnit(world, x, y, city, 2, 1);
        list = SquareUnitList(world);
        ASSERT_EQ(list.size(), 5u);
    });
    ClickSquareOnMap(ui, x, y);
    ui.WaitForWindow("Povrch");
    // shown(first) builds a check that the three unit pictures show list[first], list[first+1] and
    // list[first+2]; first is captured by value because the check runs later in the script.
    auto shown = [&](size_t first) {
        return [&, first] {
            const CityWindowState& s = CityWindow::State();
            EXPECT_EQ(s.UnitCount, 5);
            EXPECT_EQ(s.ShownUnits[1], list[first]);
            EXPECT_EQ(s.ShownUnits[2], list[first + 1]);
            EXPECT_EQ(s.ShownUnits[3], list[first + 2]);
        };
    };
    ui.Do(shown(0));
    Picture(ui, "square_window_units");
    // "Dalsi" moves the window along by one unit, not by three, and it stops once the last three
    // are shown (first = 2 of 5).
    ui.ClickItem("Dalsi");
    ui.Do(shown(1));
    ui.ClickItem("Dalsi");
    ui.Do(shown(2));
    ui.ClickItem("Dalsi");  // positions 3..5 are the last
    ui.Do(shown(2));
    ui.ClickItem("Predchozi");  // page 1 becomes 0
    ui.Do(shown(0));
    // The second picture holds list[1] on the first page; clicking it makes that unit current and
    // closes the window.
    ui.ClickItem("Jednotka2");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(world.CurrentUnit, list[1]);
}

TEST(CityWindow, BuilderButtonsRefuseWithoutABuilderAndABareSquareHasNoOwner) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    // A land square far from everyone's units and cities.
    int bx = 0, by = 0;
    // The search starts at column and row 2. Both loops stop at the first match, and a square is
    // skipped if it has terrain 3, a building, a surface owner or any units.
    for (int x = 2; x < world.MapSizeX && !bx; ++x)
        for (int y = 2; y < world.MapSizeY && !bx; ++y) {
            const udaje& s = world.Map[x][y];
            if (s.Terrain != 3 && s.Building == 0 && s.SurfaceOwner == 0 && s.UnitsHere.empty()) {
                bx = x;
                by = y;
            }
        }
    ASSERT_GT(bx, 0);
    ClickSquareOnMap(ui, bx, by);
    ui.WaitForWindow("Povrch");
    ui.Do([&] {
        const CityWindowTexts& t = Top<CityWindow>(ui)->Texts();
        // On a square with no city the window shows a no-city line and a no-owner line in place of
        // the city's data.
        EXPECT_EQ(t.CitySize, "Zde nestoji zadne mesto");
        EXPECT_EQ(t.UnitsLine, "TENTO POZEMEK NEMA MAJITELE");
        EXPECT_EQ(t.X, "X : " + std::to_string(bx));
    });
    Picture(ui, "square_window_bare");
    // Without a unit with the Stavitel ability on the square, the button only shows a notice and
    // builds nothing.
    ui.ClickItem("Postavit pole");
    // Told in a notice: the window stays in front, nothing to click away.
    ui.WaitForNotice("Na tomto ctverci neni zadna jednotka se schopnosti Stavitel");
    ui.WaitForWindow("Povrch");
    ui.Do([&] { EXPECT_EQ(world.Map[bx][by].Building, 0); });
    ui.ClickItem("Zavřít okno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST(CityWindow, EscapeClosesItAsItsCloseBoxDoes) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ASSERT_GT(FoundCityWithFirstBuilder(ui), 0);
    OpenCityWindowWithEnter(ui);
    // Escape gets the same result as the close box: the window goes and the map returns.
    ui.PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST(CityWindow, QuickBuildingWithItsSwitchBuildsAtOnceForFree) {
    // The settings hook turns on SwitchQuickBuild before the game starts.
    UiHarness ui([](Settings& s) { s.Switches[SwitchQuickBuild] = 1; });
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const int city = FoundCityWithFirstBuilder(ui);
    ASSERT_GT(city, 0);
    GameWorld& world = ui.World;
    const mesto& c = world.Cities[city];
    const int unitTypes = RuleSet::Count(world.Rules.UnitTypes);
    const long double money = world.Players[1].Money;
    ClickSquareOnMap(ui, c.X, c.Y);
    ui.WaitForWindow("Povrch");
    ui.ClickItem("Cheat:1");
    // With the switch on, "Postavit" builds the chosen type straight away, and the new unit
    // appears among the pictures.
    ui.ClickItem("Postavit");
    ui.WaitForWindow("Povrch");
    ui.Do([&] {
        EXPECT_TRUE(ui.Main->Ui().HistoryContains("Jednotka " + world.Rules.UnitTypes[1].Name + " byla úspěšně postavena"));
        EXPECT_EQ(CityWindow::State().ShownUnits[1] > 0, true);
    });
    Picture(ui, "square_window_quick");
    ui.ClickItem("Zavřít okno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    // Money is unchanged, so the quick build cost nothing.
    EXPECT_EQ(world.Players[1].Money, money);
    bool built = false;
    for (size_t u = 1; u < world.Units.size(); ++u)
        built |= world.Units[u].IsLive() && world.Units[u].Type == 1 && world.Units[u].X == c.X && world.Units[u].Y == c.Y;
    EXPECT_TRUE(built);
    (void)unitTypes;
}

}  // namespace
}  // namespace skyring::uitest
