// A player's way through the game, driven through the real front end: the title screen, a new
// game, keys on the map, founding a city, the end of a month, saving and loading, and a
// refused file that leaves the game as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "play/map_commands.h"
#include "screen/file_dialog.h"
#include "screen/new_map_window.h"
#include "session/autosave.h"
#include "ui/ui_harness.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

using screen::TitleEntry;

// A small new game with the computer players the window draws (their aggression too).
void StartDrawnSmallGame(UiHarness& ui) {
    StartNewGame(ui, [](screen::NewMapWindow& window) {
        window.Fields().MapSizeXField = 40;  // the window's X is MapSizeY
        window.Fields().MapSizeYField = 30;
        window.Fields().SeaExtent = 100;
    });
}

// The first direction key whose step the current unit can take.
char EnterableDirection(GameWorld& world) {
    const jednotka& unit = world.Units[world.CurrentUnit];
    for (char key : std::string("qweadyxc")) {
        MapKey k = MapKeyFor(key);
        int tx = unit.X + k.Dx, ty = unit.Y + k.Dy;
        if (!world.OnMap(tx, ty) || !CanEnterSquare(world, world.CurrentUnit, tx, ty, EnterSubject::Unit)) continue;
        bool enemy = false;
        for (uint32_t u : world.Map[tx][ty].UnitsHere)
            if (world.IsLiveUnit(u) && world.Units[u].Owner != 1) enemy = true;
        if (!enemy) return key;
    }
    return 0;
}

TEST(GameFlow, NewGameFromTheTitleScreenGivesPlayerOneABuilder) {
    UiHarness ui;
    ASSERT_TRUE(ui.Failed().empty()) << ui.Failed();
    ASSERT_TRUE(ui.World.RulesComplete) << ui.World.RulesFailure;
    EXPECT_TRUE(ui.Main->TitleShown());
    StartDrawnSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();

    EXPECT_EQ(ui.World.MonthCounter, 1);
    EXPECT_EQ(ui.World.MapSizeX, 30);
    EXPECT_EQ(ui.World.MapSizeY, 40);
    ASSERT_GT(ui.World.CurrentUnit, 0);
    const jednotka& unit = ui.World.Units[ui.World.CurrentUnit];
    EXPECT_EQ(unit.Owner, 1);
    EXPECT_TRUE(ui.World.Rules.UnitTypes[unit.Type].HasSpecial(SpecialBuilder));
    EXPECT_TRUE(ui.Window.TimerEnabled());
}

TEST(GameFlow, KeysMoveTheUnitFoundACityAndTheMenuEndsTheMonth) {
    UiHarness ui;
    StartDrawnSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    const int unit = world.CurrentUnit;
    ASSERT_GT(unit, 0);

    char key = EnterableDirection(world);
    ASSERT_NE(key, 0) << "the starting square has no enterable neighbour";
    MapKey step = MapKeyFor(key);
    const int x0 = world.Units[unit].X, y0 = world.Units[unit].Y, moves0 = world.Units[unit].Moves;
    ui.TypeText(std::string(1, key));
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(world.Units[unit].X, x0 + step.Dx);
    EXPECT_EQ(world.Units[unit].Y, y0 + step.Dy);
    EXPECT_EQ(world.Units[unit].Moves, moves0 - 1);

    // Upper case is no command.
    ui.TypeText(std::string(1, char(std::toupper(key))));
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(world.Units[unit].X, x0 + step.Dx);

    // "b" founds a city where the builder stands.
    const int cities = world.LastCityNumber();
    const int cx = world.Units[unit].X, cy = world.Units[unit].Y;
    if (world.Units[unit].Moves > 0) {
        ui.TypeText("b");
        ASSERT_TRUE(ui.RunScript()) << ui.Failed();
        EXPECT_EQ(world.LastCityNumber(), cities + 1);
        EXPECT_EQ(world.Map[cx][cy].Building, BuildingCity);
        EXPECT_EQ(world.Map[cx][cy].BuildingOwner, 1);
    }

    ui.ClickItem("Konec kola");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(world.MonthCounter, 2);
    EXPECT_GT(world.CurrentUnit, 0);
    ui.Screenshot("map_fog");
}

TEST(GameFlow, SaveAndLoadThroughTheDialogsAndARefusedFileKeepsTheGame) {
    UiHarness ui;
    StartDrawnSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;

    auto nameInDialog = [&](const std::string& name) {
        ui.Do([&ui, name] {
            auto* dialog = dynamic_cast<screen::FileDialog*>(ui.Window.TopModal());
            ASSERT_NE(dialog, nullptr);
            dialog->SetName(name);
        });
    };
    ui.ClickItem("Menu");
    ui.ClickItem("Uložit hru");
    ui.WaitForWindow("Uložit hru");
    nameInDialog("hra1");  // saved as hra1.sav, and a notice says so
    ui.ClickItem("Uložit");
    ui.WaitForNotice("Hra byla uložena do souboru ");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed() << " " << (ui.Main->Ui().History().empty() ? "" : ui.Main->Ui().History().back());
    ASSERT_TRUE(std::filesystem::exists(ui.Folder / "hra1.sav"))
        << (ui.Main->Ui().History().empty() ? "" : ui.Main->Ui().History().back());

    const int savedUnits = int(world.LiveUnitCount);
    ui.ClickItem("Konec kola");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ASSERT_EQ(world.MonthCounter, 2);

    ui.ClickItem("Menu");
    ui.ClickItem("Nahrát hru");
    ui.WaitForWindow("Nahrát hru");
    nameInDialog("hra1.sav");
    ui.ClickItem("Otevřít");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(world.MonthCounter, 1);
    EXPECT_EQ(world.LiveUnitCount, savedUnits);
    EXPECT_FALSE(ui.Main->TitleShown());

    // A broken file: the engine's message is shown and the game goes on unchanged.
    {
        std::ofstream bad(ui.Folder / "rozbita.sav", std::ios::binary);
        bad << "30\r\n40\r\nnesmysl\r\n";
    }
    ui.ClickItem("Menu");
    ui.ClickItem("Nahrát hru");
    ui.WaitForWindow("Nahrát hru");
    nameInDialog("rozbita.sav");
    ui.ClickItem("Otevřít");
    ui.WaitForWindow("Chyba");  // answered "OK" by the harness
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(world.MonthCounter, 1);
    EXPECT_EQ(world.LiveUnitCount, savedUnits);
    EXPECT_TRUE(ui.Main->Ui().HistoryContains("rozbita.sav"));
    // The player's sentence comes first, the detail beneath it.
    EXPECT_TRUE(ui.Main->Ui().HistoryContains("ERROR: Uložená hra je poškozená nebo neúplná.\n"));
}

TEST(GameFlow, TheSettingsFileIsNeitherListedNorOverwrittenByTheSaveDialog) {
    UiHarness ui;
    StartDrawnSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    // The dialogs list the folder that also holds the settings file.
    ASSERT_TRUE(std::filesystem::exists(ui.Folder / "nastaveni.vlk"));
    const auto settingsSize = std::filesystem::file_size(ui.Folder / "nastaveni.vlk");
    ui.ClickItem("Menu");
    ui.ClickItem("Uložit hru");
    ui.WaitForWindow("Uložit hru");
    ui.Do([&] {
        SDL_Rect r;
        EXPECT_FALSE(ui.Window.ItemRect("soubor:nastaveni.vlk", r));
        dynamic_cast<screen::FileDialog*>(ui.Window.TopModal())->SetName("nastaveni.vlk");
    });
    ui.ClickItem("Uložit");
    ui.Then([] { return true; }, "a frame");
    ui.Do([&] { EXPECT_NE(dynamic_cast<screen::FileDialog*>(ui.Window.TopModal()), nullptr) << "the dialog stays open"; });
    ui.ClickItem("Storno");
    ui.Then([&] { return !ui.Window.ModalOpen(); }, "back on the map");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(std::filesystem::file_size(ui.Folder / "nastaveni.vlk"), settingsSize);
}

TEST(GameFlow, CancelledNewGameLeavesTheRunningGameAlone) {
    UiHarness ui;
    StartDrawnSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    std::string name = ui.World.Players[2].Name;
    int units = int(ui.World.LiveUnitCount);
    ui.ClickItem("Menu");
    ui.ClickItem("Nová hra");
    ui.WaitForWindow("Nastavení nové mapy");
    ui.ClickItem("Storno");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.MonthCounter, 1);
    EXPECT_EQ(ui.World.Players[2].Name, name);
    EXPECT_EQ(ui.World.LiveUnitCount, units);
}

// How many of the boxes shown so far told of a failed autosave.
int AutosaveFailuresShown(const UiHarness& ui) {
    const auto& shown = ui.Main->Ui().History();
    return int(std::count_if(shown.begin(), shown.end(), [](const std::string& line) {
        return line.find("Automatické uložení se nezdařilo") != std::string::npos;
    }));
}

TEST(GameFlow, AnAutosaveThatCannotBeWrittenIsShownOnceInARowAndTheGameGoesOn) {
    // A file where the Autosave folder should be: nothing can be written there, even as root.
    const auto blockAutosaves = [](const std::filesystem::path& gameFolder) {
        std::filesystem::remove_all(gameFolder / "Autosave");
        std::ofstream(gameFolder / "Autosave") << "x";
    };
    UiHarness ui({}, blockAutosaves);
    StartSmallGame(ui);
    ui.ClickItem("Konec kola");
    ui.WaitForNotice("Automatické uložení se nezdařilo");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.MonthCounter, 2);
    ASSERT_EQ(AutosaveFailuresShown(ui), 1) << ui.Main->Ui().History().back();
    // The box names the folder, so that the player can look at it.
    EXPECT_TRUE(ui.Main->Ui().HistoryContains((ui.GameFolder / "Autosave").string())) << ui.Main->Ui().History().back();

    // The second failure in a row is only in the message log.
    ui.ClickItem("Konec kola");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.MonthCounter, 3);
    EXPECT_EQ(AutosaveFailuresShown(ui), 1);

    // Once a month is kept again, the next failure is a new run of failures and is shown again.
    std::filesystem::remove(ui.GameFolder / "Autosave");
    ui.ClickItem("Konec kola");
    ui.Then([&] { return !AutosavePending(ui.World); }, "the month's autosave written");  // in the background
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.MonthCounter, 4);
    EXPECT_FALSE(std::filesystem::is_empty(ui.GameFolder / "Autosave")) << "the month was not kept";
    EXPECT_EQ(AutosaveFailuresShown(ui), 1);

    blockAutosaves(ui.GameFolder);
    ui.ClickItem("Konec kola");
    ui.WaitForNotice("Automatické uložení se nezdařilo");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.MonthCounter, 5);
    EXPECT_EQ(AutosaveFailuresShown(ui), 2);
}

}  // namespace
}  // namespace skyring::uitest
