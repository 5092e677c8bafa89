// The overview tables, the pollution map, the about, known-problems and dial-pad windows and
// the information window, each opened from its menu entry as a player opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "panels/overview_tables.h"
#include "screen/information_window.h"
#include "screen/overview_window.h"
#include "screen/pollution_map_window.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

using screen::PollutionMapWindow;
using screen::OverviewWindow;

// Turns on the switch that adds the debug entries; without it the "Přehled" menu offers no
// "Ostatni".
void DebugMenus(Settings& s) { s.Switches[SwitchDebugMenus] = 1; }

TEST(OverviewWindow, EachButtonShowsItsTableAsTheEngineWritesIt) {
    UiHarness ui(DebugMenus);
    StartSmallGame(ui, 3);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    ui.ClickItem("Přehled");
    ui.ClickItem("Ostatni");
    ui.WaitForWindow("Nepritel");
    // Opening shows the diplomatic table with its legend; every button its own table.
    ui.Do([&] {
        const OverviewTable& t = Top<OverviewWindow>(ui)->Table();
        EXPECT_EQ(t.Title, "DIPLOMATICKÝ PŘEHLED : ");
        EXPECT_TRUE(t.ShowLegend);
        // One row more than players. The Nation table below puts headings in row 0 and a player's
        // name in that player's row, with the row as Cell's second index.
        EXPECT_EQ(t.RowCount(), world.PlayerCount + 1);
        EXPECT_EQ(t.Cell(1, 1), "------------");
    });
    Picture(ui, "overview_diplomacy");
    // Pairs each button with the table function the window is compared against and the title it
    // must show.
    struct Case {
        const char* Button;
        OverviewTable (*Make)(const GameWorld&);
        const char* Title;
    };
    const Case cases[] = {
        {"Finance a výzkum", FinanceResearchTable, "FINANCE A VÝZKUM :"},
        {"Národ", NationTable, "NÁROD :"},
        {"Města", CityTable, "MĚSTA :"},
        {"Jednotky", UnitTable, "JEDNOTKY :"},
        {"Diplomatický přehled", DiplomaticTable, "DIPLOMATICKÝ PŘEHLED : "},
    };
    for (const Case& c : cases) {
        ui.ClickItem(c.Button);
        ui.Then([] { return true; }, "a frame");
        // c is copied into the step, which runs only later, inside RunScript.
        ui.Do([&ui, &world, c] {
            const OverviewTable& shown = Top<OverviewWindow>(ui)->Table();
            // The expected table is built from the world at the moment the step runs, the same
            // state the window drew from.
            const OverviewTable expected = c.Make(world);
            EXPECT_EQ(shown.Title, c.Title);
            EXPECT_EQ(shown.Rows, expected.Rows) << c.Button;
        });
        Picture(ui, std::string("overview_") + c.Button);
    }
    // Returns to the Nation table to check its heading cell, a player's name and that it shows no
    // legend.
    ui.ClickItem("Národ");
    ui.Then([] { return true; }, "a frame");
    ui.Do([&] {
        const OverviewTable& t = Top<OverviewWindow>(ui)->Table();
        EXPECT_EQ(t.Cell(1, 0), "Jméno hráče");
        EXPECT_EQ(t.Cell(1, 2), world.Players[2].Name);
        EXPECT_FALSE(t.ShowLegend);
    });
    ui.ClickItem("Zavřít okno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST(OverviewWindow, WithoutTheDebugSwitchTheMenuOffersOnlyThePollutionMap) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ui.ClickItem("Přehled");
    // A frame passes so the opened menu is drawn and its entries can be found.
    ui.Then([] { return true; }, "a frame");
    ui.Do([&] {
        SDL_Rect r;
        EXPECT_TRUE(ui.Window.ItemRect("Znečištění", r));
        EXPECT_FALSE(ui.Window.ItemRect("Ostatni", r));
    });
    ui.ClickItem("Znečištění");
    ui.WaitForWindow("Znecisteni");
    ui.ClickItem("Zavřít okno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST(PollutionMap, AFullyPollutedSeenSquareIsBlackAndACleanOneWhite) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    // Two seen squares on the map's sampling grid: one fouled to the maximum, one clean.
    const int sx = screen::MinimapStep(world.MapSizeX, 120), sy = screen::MinimapStep(world.MapSizeY, 120);
    // Both coordinates are multiples of the step, so they fall on sampled squares, near the middle
    // but at least one step in. With a step of 1 on a map 40 wide, x = 1 * max(1, 40 / 2) = 20.
    const int x = sx * std::max(1, world.MapSizeX / (2 * sx)), y = sy * std::max(1, world.MapSizeY / (2 * sy));
    // One step further in y, so the clean square lands on its own sample next to the dirty one.
    const int cleanX = x, cleanY = y + sy;
    // 65535 is the largest uint16_t pollution, 254 a low one; visibility 255 and no building make
    // each square one the map draws by its pollution alone.
    for (auto [px, py, pollution] : {std::tuple{x, y, 65535}, std::tuple{cleanX, cleanY, 254}}) {
        world.Map[px][py].Pollution = uint16_t(pollution);
        world.Map[px][py].Visibility = 255;
        world.Map[px][py].Building = 0;
    }
    ui.ClickItem("Přehled");
    ui.ClickItem("Znečištění");
    ui.WaitForWindow("Znecisteni");
    ui.Do([&] {
        SDL_Surface* map = Top<PollutionMapWindow>(ui)->MapSurface();
        ASSERT_NE(map, nullptr);
        auto grey = [&](int px, int py) {
            const int zoom = screen::MinimapZoom(world);
            // Map y runs across the picture and map x down it, reversed; each sample is zoom
            // pixels wide, and pitch / 4 is the row length in 32-bit pixels. With x = 20 on a
            // 40-wide map, step 1 and zoom 2, the row is (40 - 20) * 2 = 40.
            Uint32 pixel = static_cast<Uint32*>(map->pixels)[((world.MapSizeX - px) / sx) * zoom * (map->pitch / 4) + py / sy * zoom];
            Uint8 r, g, b;
            SDL_GetRGB(pixel, map->format, &r, &g, &b);
            return std::tuple{int(r), int(g), int(b)};
        };
        EXPECT_EQ(grey(x, y), std::make_tuple(0, 0, 0));
        EXPECT_EQ(grey(cleanX, cleanY), std::make_tuple(255, 255, 255));
    });
    Picture(ui, "pollution_map");
    ui.ClickItem("Zavřít okno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST(PictureWindows, AboutKnownProblemsAndDialPadOpenFromTheirMenusAndChangeNothing) {
    UiHarness ui(DebugMenus);
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    // Month and money are kept to show that none of these windows changes the game.
    const int month = ui.World.MonthCounter;
    const long double money = ui.World.Players[1].Money;

    ui.ClickItem("O programu");
    ui.WaitForWindow("O programu");
    Picture(ui, "about");
    ui.ClickItem("OK");
    WaitForMap(ui);
    ui.ClickItem("Menu");
    ui.ClickItem("Chyby v programu");
    ui.WaitForWindow("Chyby v programu");
    Picture(ui, "bugs");
    ui.ClickItem("OK");
    WaitForMap(ui);
    ui.ClickItem("Skyring");
    ui.WaitForWindow("Skyring");
    ui.ClickItem("5");  // the dial's buttons do nothing
    Picture(ui, "dial_pad");
    ui.ClickItem("Zavřít okno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.MonthCounter, month);
    EXPECT_EQ(ui.World.Players[1].Money, money);
}

TEST(InformationWindow, EveryAnnouncementWaitsForItsOkAndPictureZeroShowsOnlyText) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    // Two announcements in a row (as the engine makes them, after the frame).
    WaitForInformation(ui, 0, [&] {
        ui.Do([&] {
            // Defer raises both announcements after the frame, as the engine does; the second
            // waits until the first has its OK.
            ui.Window.Defer([&] {
                ui.World.UI().ShowInformation(0, "První zpráva");
                ui.World.UI().ShowInformation(8, "Druhá zpráva");
            });
        });
    });
    ui.Do([&] { EXPECT_EQ(Top<screen::InformationWindow>(ui)->Text(), "První zpráva"); });
    ui.ClickItem("OK");
    // No action: the second announcement is already queued and opens after the first closes.
    WaitForInformation(ui, 8, [] {});
    ui.Do([&] { EXPECT_EQ(Top<screen::InformationWindow>(ui)->Text(), "Druhá zpráva"); });
    Picture(ui, "information_pollution");
    ui.ClickItem("OK");
    ResumeAutoOk(ui);
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

}  // namespace
}  // namespace skyring::uitest

namespace skyring::uitest {
namespace {

// A map smaller than the side panel's overview fills it in blocks; a click on a block centres
// the view on the square drawn there.
TEST(Minimap, ASmallMapFillsTheBoxAndAClickCentresOnTheSquareDrawnThere) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    const int zoom = screen::MinimapZoom(world);
    // The test relies on this zoom: every map square is a 2 x 2 block.
    ASSERT_EQ(zoom, 2) << "a 40 x 30 map in 120 x 120 pixels";
    const jednotka& unit = world.Units[world.CurrentUnit];
    const int sx = screen::MinimapStep(world.MapSizeX, 120), sy = screen::MinimapStep(world.MapSizeY, 120);
    // Picture coordinates of the unit's square, built as in the pollution map, plus 1 to land
    // inside the block. A unit at X 10, Y 5 with steps of 1 gives px = 5 * 2 + 1 = 11 and py = (40
    // - 10) * 2 + 1 = 61.
    const int px = unit.Y / sy * zoom + 1, py = (world.MapSizeX - unit.X) / sx * zoom + 1;
    // The unit's square is seen: its block has the colour of its terrain, not the panel's.
    SDL_Surface* picture = ui.Main->GetMinimap().Surface();
    Uint8 r, g, b;
    SDL_GetRGB(static_cast<Uint32*>(picture->pixels)[py * (picture->pitch / 4) + px], picture->format, &r, &g, &b);
    EXPECT_NE(std::make_tuple(int(r), int(g), int(b)), std::make_tuple(40, 35, 28));
    // The view is moved to the origin first, so the origins checked below can only have come from
    // the click.
    world.ViewOriginX = world.ViewOriginY = 0;
    ui.ClickAt(ui.Main->MinimapX() + px, ui.Main->MinimapY() + py);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    // Centred as the map keys centre a unit: the unit's square in the middle of the view.
    EXPECT_EQ(world.ViewOriginX, -(unit.X + CentredView.Dx));
    EXPECT_EQ(world.ViewOriginY, CentredView.Dy - unit.Y);
}

}  // namespace
}  // namespace skyring::uitest
