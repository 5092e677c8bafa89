// Twenty months played as a new player plays them: walk the builders, found a city, end the
// month from the menu, be attacked by a computer player's soldier halfway and fight it out in
// the combat window, and look at the map at the end.
#include <gtest/gtest.h>

#include "ai/unit_orders.h"
#include "play/map_commands.h"
#include "screen/combat_window.h"
#include "screen/new_map_window.h"
#include "ui/ui_harness.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

char FreeStep(GameWorld& world) {
    if (world.CurrentUnit <= 0) return 0;
    const jednotka& unit = world.Units[world.CurrentUnit];
    for (char key : std::string("dcxeqwya")) {
        MapKey k = MapKeyFor(key);
        int tx = unit.X + k.Dx, ty = unit.Y + k.Dy;
        if (!world.OnMap(tx, ty) || !CanEnterSquare(world, world.CurrentUnit, tx, ty, EnterSubject::Unit)) continue;
        bool foreign = world.Map[tx][ty].Building == BuildingCity && world.Map[tx][ty].BuildingOwner != 1;
        for (uint32_t u : world.Map[tx][ty].UnitsHere)
            if (world.IsLiveUnit(u) && world.Units[u].Owner != 1) foreign = true;
        if (!foreign) return key;
    }
    return 0;
}

// A soldier type that walks where `unit` walks; 0 when the rules have none.
int SoldierLike(const GameWorld& world, const jednotka& unit) {
    const jednotkainfo& base = world.TypeOf(unit);
    for (int t = 1; t < int(world.Rules.UnitTypes.size()); ++t) {
        const jednotkainfo& type = world.Rules.UnitTypes[t];
        bool sameClass = true;
        for (int code : {3, 4, 5, 7}) sameClass &= type.HasSpecial(uint8_t(code)) == base.HasSpecial(uint8_t(code));
        if (type.Attack > 0 && sameClass && !type.HasSpecial(SpecialNuclearBomb) && !type.HasSpecial(SpecialBuilder)) return t;
    }
    return 0;
}

// A computer player's soldier steps up to a unit of player 1 and attacks it: the combat window
// opens, cannot be escaped, and "Útok" fights it out; "OK" closes it.
void ComputerAttack(UiHarness& ui) {
    GameWorld& world = ui.World;
    int victim = 0;
    for (size_t u = 1; u < world.Units.size() && !victim; ++u)
        if (world.Units[u].IsLive() && world.Units[u].Owner == 1) victim = int(u);
    ASSERT_GT(victim, 0);
    const int soldier = SoldierLike(world, world.Units[victim]);
    ASSERT_GT(soldier, 0);
    // It comes from a free neighbouring square.
    const int vx = world.Units[victim].X, vy = world.Units[victim].Y;
    int enemy = 0;
    for (char key : std::string("qweadyxc")) {
        const MapKey k = MapKeyFor(key);
        const int x = vx + k.Dx, y = vy + k.Dy;
        if (!world.OnMap(x, y) || world.Map[x][y].Building == BuildingCity) continue;
        bool occupied = false;
        for (uint32_t u : world.Map[x][y].UnitsHere) occupied |= u && u < world.Units.size() && world.Units[u].IsLive();
        if (occupied) continue;
        if (!CanEnterSquare(world, soldier, x, y, EnterSubject::UnitType)) continue;
        enemy = CreateUnit(world, x, y, 0, uint16_t(soldier), 2);
        if (CanEnterSquare(world, enemy, vx, vy, EnterSubject::Unit)) break;
        KillUnit(world, enemy);
        enemy = 0;
    }
    ASSERT_GT(enemy, 0);
    ui.Do([&ui, &world, enemy, victim] { ui.Window.Defer([&world, enemy, victim] { ComputerFight(world, enemy, victim); }); });
    ui.WaitForWindow("Souboj");
    ui.Do([&ui] { EXPECT_TRUE(dynamic_cast<screen::CombatWindow*>(ui.Window.TopModal())->ComputerAttack()); });
    ui.ClickItem("Útok");
    ui.Then([&ui] {
        auto* fight = dynamic_cast<screen::CombatWindow*>(ui.Window.TopModal());
        return fight && fight->Ended();
    }, "the fight's end");
    ui.Then([] { return true; }, "a frame");
    ui.ClickItem("OK");
    ui.Then([&ui] { return !ui.Window.ModalOpen(); }, "back on the map");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_NE(world.Units[enemy].IsLive(), world.Units[victim].IsLive()) << "exactly one of them fell";
}

TEST(LongGame, TwentyMonthsOfWalkingFoundingAndEndingTurns) {
    UiHarness ui;
    OpenNewMapWindow(ui);
    ui.Do([&] {
        auto& fields = dynamic_cast<screen::NewMapWindow*>(ui.Window.TopModal())->Fields();
        fields.MapSizeXField = 48;
        fields.MapSizeYField = 48;
        // A peaceful neighbour: the computer player's attack of month 10 is the scripted one.
        fields.EditBuffer.Aggression = 0;
        dynamic_cast<screen::NewMapWindow*>(ui.Window.TopModal())->CommitSelectedComputer(1);
    });
    ui.Do([&] { dynamic_cast<screen::NewMapWindow*>(ui.Window.TopModal())->CommitComputerCount(1); });
    ui.ClickItem("OK");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    ASSERT_EQ(world.MonthCounter, 1);

    int founded = 0;
    for (int month = 1; month <= 20; ++month) {
        // Every movable unit of player 1 takes a step or two; the first builder founds a city, the
        // other walks on (it is the one the computer player's soldier attacks in month 10).
        for (int action = 0; action < 12 && world.CurrentUnit > 0; ++action) {
            const jednotka& unit = world.Units[world.CurrentUnit];
            bool builder = world.ValidUnitType(unit.Type) && world.TypeOf(unit).HasSpecial(SpecialBuilder);
            if (builder && founded < 1 && month >= 2 && month % 2 == 0) {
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
        if (month == 10) ComputerAttack(ui);
        ui.ClickItem("Konec kola");
        ASSERT_TRUE(ui.RunScript(3000)) << ui.Failed() << " in month " << month;
        ASSERT_EQ(world.MonthCounter, month + 1);
    }
    EXPECT_EQ(world.MonthCounter, 21);
    EXPECT_GE(founded, 1);
    ui.Main->RenderMapNow();
    ui.Screenshot("twenty_months");
}

}  // namespace
}  // namespace skyring::uitest
