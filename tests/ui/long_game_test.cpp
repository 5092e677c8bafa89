// Twenty months played as a new player plays them: walk the builders, found cities, end the
// month from the menu, and look at the map at the end.
#include <gtest/gtest.h>

#include "play/map_commands.h"
#include "screen/new_map_window.h"
#include "ui/ui_harness.h"

namespace skyring::uitest {
namespace {

char FreeStep(GameWorld& world) {
    if (world.CurrentUnit <= 0) return 0;
    const jednotka& unit = world.Units[world.CurrentUnit];
    for (char key : std::string("dcxeqwya")) {
        MapKey k = MapKeyFor(key);
        int tx = unit.X + k.Dx, ty = unit.Y + k.Dy;
        if (!world.OnMap(tx, ty) || !CanEnterSquare(world, world.CurrentUnit, tx, ty, 1)) continue;
        bool foreign = world.Map[tx][ty].Building == BuildingCity && world.Map[tx][ty].BuildingOwner != 1;
        for (uint32_t u : world.Map[tx][ty].UnitsHere)
            if (u && u < world.Units.size() && world.Units[u].IsLive() && world.Units[u].Owner != 1) foreign = true;
        if (!foreign) return key;
    }
    return 0;
}

TEST(LongGame, TwentyMonthsOfWalkingFoundingAndEndingTurns) {
    UiHarness ui;
    SDL_Rect r = ui.Form->Title().EntryRect(screen::TitleEntry::NewGame);
    ui.ClickAt(r.x + r.w / 2, r.y + r.h / 2);
    ui.WaitForWindow("Nastavení nové mapy");
    ui.Do([&] {
        auto& fields = dynamic_cast<screen::TForm3*>(ui.Window.TopModal())->Fields();
        fields.MapSizeXField = 48;
        fields.MapSizeYField = 48;
    });
    ui.Do([&] { dynamic_cast<screen::TForm3*>(ui.Window.TopModal())->CommitComputerCount(1); });
    ui.ClickItem("OK");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    ASSERT_EQ(world.MonthCounter, 1);

    int founded = 0;
    for (int month = 1; month <= 20; ++month) {
        // Every movable unit of player 1 takes a step or two, the first builders found cities.
        for (int action = 0; action < 12 && world.CurrentUnit > 0; ++action) {
            const jednotka& unit = world.Units[world.CurrentUnit];
            bool builder = world.ValidUnitType(unit.Type) && world.TypeOf(unit).HasSpecial(SpecialBuilder);
            if (builder && founded < 2 && month >= 2 && month % 2 == 0) {
                int cities = world.LastCityNumber();
                ui.TypeText("b");
                ASSERT_TRUE(ui.RunScript()) << ui.Failed();
                if (world.LastCityNumber() > cities) {
                    ++founded;
                    continue;
                }
            }
            char key = FreeStep(world);
            ui.TypeText(key ? std::string(1, key) : std::string(" "));
            ASSERT_TRUE(ui.RunScript()) << ui.Failed();
        }
        ui.ClickItem("Konec kola");
        ASSERT_TRUE(ui.RunScript(3000)) << ui.Failed() << " in month " << month;
        ASSERT_EQ(world.MonthCounter, month + 1);
    }
    EXPECT_EQ(world.MonthCounter, 21);
    EXPECT_GE(founded, 1);
    ui.Form->RenderMapNow();
    ui.Screenshot("twenty_months");
}

}  // namespace
}  // namespace skyring::uitest
