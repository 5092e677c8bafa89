// Windows and messages a player can trust: notices instead of OK boxes (and boxes again when the
// preferences ask for them), debug printouts only in debug mode, a building chosen is not called
// built, Enter and Escape in questions, and leaving a game with unsaved changes asks first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "panels/production_menu.h"
#include "screen/file_dialog.h"
#include "screen/message_box.h"
#include "screen/message_log_window.h"
#include "screen/month_report_window.h"
#include "screen/production_menu.h"
#include "session/play_session.h"
#include "setup/preferences_file.h"
#include "world/city_names.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

// The first production-menu line of the given kind.
int FirstLineOf(const GameWorld& world, uint8_t kind) {
    const std::vector<ProductionChoice> list = BuildProductionList(world);
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i].Kind == kind) return int(i) - 1;
    return -1;
}

void ChooseLine(UiHarness& ui, int line) {
    ui.ClickItem("ProductionList:" + std::to_string(line));
    ui.Then([] { return true; }, "a frame");
    ui.ClickItem("Začít stavět");
    ui.WaitForWindow("Nabídka možné výroby v tomto městě");
}

TEST(Messages, AProductionChoiceShowsTheMenuPositionOnlyInDebugModeAndABuildingIsChosenNotBuilt) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "switch 24 on" : "switch 24 off");
        UiHarness ui([debug](Settings& s) { s.Switches[SwitchDebugMenus] = debug ? 1 : 0; });
        StartSmallGame(ui);
        ASSERT_TRUE(ui.RunScript()) << ui.Failed();
        const int city = FoundCityWithFirstBuilder(ui);
        ASSERT_GT(city, 0);
        GameWorld& world = ui.World;
        const int unitLine = FirstLineOf(world, QueueUnit), buildingLine = FirstLineOf(world, QueueBuilding);
        ASSERT_GE(unitLine, 0);
        ASSERT_GE(buildingLine, 0);
        const std::string unitName = world.Rules.UnitTypes[BuildProductionList(world)[size_t(unitLine) + 1].Item].Name;
        const std::string buildingName =
            world.Rules.CityBuildingTypes[BuildProductionList(world)[size_t(buildingLine) + 1].Item].Name;

        // Where the production buttons stand before anything is produced.
        SDL_Rect before{};
        ClickSquareOnMap(ui, world.Cities[city].X, world.Cities[city].Y);
        ui.WaitForWindow("Povrch");
        ui.Do([&] { ASSERT_TRUE(ui.Window.ItemRect("Urychlit", before)); });
        ui.ClickItem("Upravit vyrobu");
        ui.WaitForWindow("Nabídka možné výroby v tomto městě");
        ChooseLine(ui, unitLine);
        ui.Do([&] {
            // A notice, not a box: the menu stays the window in front.
            EXPECT_NE(Top<screen::ProductionMenu>(ui), nullptr);
            EXPECT_TRUE(ui.Main->Ui().HistoryContains("INFO: Ke stavbě byla zvolena jednotka: " + unitName));
            EXPECT_EQ(ui.Main->Ui().HistoryContains("polozka menu"), debug);
            // Either way the printout is in the message log.
            bool logged = false;
            for (const LogEntry& e : world.Log.Entries()) logged |= e.Text.find("polozka menu") != std::string::npos;
            EXPECT_TRUE(logged);
        });
        // The unit is given up ("Stornuj vyrobu", the question answered with Enter) for a building.
        ui.ClickItem("Stornuj vyrobu");
        ui.WaitForWindow("Potvrzení");
        ui.PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
        ui.WaitForWindow("Nabídka možné výroby v tomto městě");
        ui.Do([&] { EXPECT_EQ(world.Cities[city].ProducingUnit, 0); });
        ChooseLine(ui, buildingLine);
        ui.ClickItem("Přidat do fronty");
        ui.WaitForWindow("Nabídka možné výroby v tomto městě");
        ui.Do([&] {
            EXPECT_TRUE(ui.Main->Ui().HistoryContains("INFO: Ke stavbě byla zvolena budova: " + buildingName));
            EXPECT_FALSE(ui.Main->Ui().HistoryContains("byla úspěšně postavena"));
            EXPECT_EQ(ui.Main->Ui().HistoryContains("Delka pole fronty je"), debug);
        });
        ui.ClickItem("Zavřít okno");
        ui.WaitForWindow("Povrch");
        ui.Do([&] {
            // With a building and its progress picture shown, the buttons have not moved.
            SDL_Rect after{};
            ASSERT_TRUE(ui.Window.ItemRect("Urychlit", after));
            EXPECT_EQ(after.x, before.x);
            EXPECT_EQ(after.y, before.y);
        });
        ui.ClickItem("Zavřít okno");
        WaitForMap(ui);
        ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    }
}

TEST(Messages, AMessageIsANoticeThatFadesAndOpensTheLogAtItsEntry) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ui.Do([&] { ui.Window.Defer([&] { ui.World.UI().Warning("Pozor na znečištění."); }); });
    ui.WaitForNotice("Pozor na znečištění.");
    ui.Do([&] {
        EXPECT_FALSE(ui.Window.ModalOpen());
        // The newest notice is the warning (the help texts of the new game may stand above it).
        ASSERT_FALSE(ui.Main->Notices().Shown().empty());
        EXPECT_EQ(ui.Main->Notices().Shown().back().Kind, screen::MessageKind::Warning);
        EXPECT_EQ(ui.Main->Notices().Shown().back().Text, "Pozor na znečištění.");
    });
    Picture(ui, "notice");
    // A click on it opens the log with its entry chosen.
    auto phase = std::make_shared<int>(0);
    auto place = std::make_shared<SDL_Rect>();
    ui.Then(
        [&ui, phase, place] {
            if (*phase == 0) *place = ui.Main->Notices().Shown().back().Place;
            const SDL_Rect r = *place;
            if (*phase == 0) ui.PushMouseMotion(r.x + r.w / 2, r.y + r.h / 2);
            if (*phase == 1) ui.PushMouseButton(r.x + r.w / 2, r.y + r.h / 2, SDL_BUTTON_LEFT, true);
            if (*phase == 2) ui.PushMouseButton(r.x + r.w / 2, r.y + r.h / 2, SDL_BUTTON_LEFT, false);
            return ++*phase == 3;
        },
        "click on the notice");
    ui.WaitForWindow("Zprávy");
    ui.Do([&] {
        auto* log = Top<screen::MessageLogWindow>(ui);
        ASSERT_NE(log, nullptr);
        ASSERT_NE(log->Chosen(), nullptr);
        EXPECT_EQ(log->Chosen()->Text, "Pozor na znečištění.");
        EXPECT_EQ(log->Chosen()->Kind, LogKind::Warning);
        for (const screen::Notice& n : ui.Main->Notices().Shown()) EXPECT_NE(n.Text, "Pozor na znečištění.");
        log->Close();
    });
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();

    // Left alone, a notice goes by itself after its time.
    ui.Do([&] { ui.Window.Defer([&] { ui.World.UI().Message("Krátká zpráva."); }); });
    ui.WaitForNotice("Krátká zpráva.");
    ui.Then(
        [&] {
            for (const screen::Notice& n : ui.Main->Notices().Shown())
                if (n.Text == "Krátká zpráva.") return false;
            return true;
        },
        "the notice gone");
    ASSERT_TRUE(ui.RunScript(int(screen::NoticeBoard::Lifetime * 60 / 1000) + 20)) << ui.Failed();
}

TEST(Messages, ThePreferencesBringTheBoxesBackAndABadLineIsNamedOnce) {
    UiHarness ui({}, [](const std::filesystem::path& game) {
        std::ofstream(game.parent_path() / "predvolby.txt") << "notices = 0\nmonth_report = možná\n";
    });
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_FALSE(ui.Main->Prefs().Notices);
    EXPECT_TRUE(ui.Main->Prefs().MonthReport);  // the default for the bad line
    EXPECT_TRUE(ui.Main->Ui().HistoryContains("WARNING: Soubor předvoleb obsahuje chyby"));
    EXPECT_TRUE(ui.Main->Ui().HistoryContains("predvolby.txt, řádek 2: předvolba „month_report“ má hodnotu „možná“"));

    ui.AutoOk.clear();
    ui.Do([&] { ui.Window.Defer([&] { ui.World.UI().Message("Zpráva v okně."); }); });
    ui.WaitForWindow("Informace");
    ui.Do([&] {
        EXPECT_TRUE(ui.Main->Notices().Shown().empty());
        ui.Window.TopModal()->Close();
    });
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

// Asks a question from the engine, then presses `key` in it.
bool AnswerWithKey(UiHarness& ui, SDL_Keycode key, SDL_Scancode scancode) {
    auto answer = std::make_shared<int>(-1);
    ui.Do([&ui, answer] { ui.Window.Defer([&ui, answer] { *answer = ui.World.UI().Ask("Opravdu?") ? 1 : 0; }); });
    ui.WaitForWindow("Potvrzení");
    ui.PressKey(key, scancode);
    ui.Then([answer] { return *answer >= 0; }, "the answer");
    EXPECT_TRUE(ui.RunScript()) << ui.Failed();
    return *answer == 1;
}

TEST(Messages, EnterAnswersYesAndEscapeNo) {
    UiHarness ui;
    EXPECT_TRUE(AnswerWithKey(ui, SDLK_RETURN, SDL_SCANCODE_RETURN));
    EXPECT_FALSE(AnswerWithKey(ui, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE));
    EXPECT_TRUE(AnswerWithKey(ui, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER));
}

void CloseTheWindow() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

TEST(Messages, LeavingWithUnsavedChangesAsksAndStornoKeepsTheGame) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    // Nothing done yet: "Konec" leaves at once.
    EXPECT_FALSE(HasUnsavedActions(ui.World));
    const int city = FoundCityWithFirstBuilder(ui);
    ASSERT_GT(city, 0);
    EXPECT_TRUE(HasUnsavedActions(ui.World));

    // "Konec" from the menu: "Storno" keeps the game.
    ui.ClickItem("Menu");
    ui.ClickItem("Konec");
    ui.WaitForWindow("Potvrzení");
    ui.Do([&] {
        auto* box = Top<screen::MessageBox>(ui);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Text(), "Uložit hru před ukončením?");
    });
    ui.ClickItem("Storno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_FALSE(ui.Window.Quitting());
    EXPECT_EQ(ui.World.LastCityNumber(), city);

    // The window's close box asks the same; Escape is "Storno".
    ui.Do([] { CloseTheWindow(); });
    ui.WaitForWindow("Potvrzení");
    ui.PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_FALSE(ui.Window.Quitting());

    // "Ne" leaves without saving.
    ui.Do([] { CloseTheWindow(); });
    ui.WaitForWindow("Potvrzení");
    ui.ClickItem("Ne");
    ui.RunScript();
    EXPECT_TRUE(ui.Window.Quitting());
}

TEST(Messages, AfterASaveLeavingDoesNotAskUntilTheNextChange) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ASSERT_GT(FoundCityWithFirstBuilder(ui), 0);
    // "Ano" opens the save dialog; the game is saved, then the program ends.
    ui.ClickItem("Menu");
    ui.ClickItem("Konec");
    ui.WaitForWindow("Potvrzení");
    ui.PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ui.WaitForWindow("Uložit hru");
    ui.Do([&] { dynamic_cast<screen::FileDialog*>(ui.Window.TopModal())->SetName("konec"); });
    ui.ClickItem("Uložit");
    ui.RunScript();
    EXPECT_TRUE(std::filesystem::exists(ui.Folder / "konec.sav"));
    EXPECT_TRUE(ui.Window.Quitting());
    EXPECT_FALSE(HasUnsavedActions(ui.World));
}

TEST(Messages, TheMonthReportListsACitysGrowthAndOneKeyClosesIt) {
    UiHarness ui({}, [](const std::filesystem::path& game) {
        SavePreferences(Preferences{}, (game.parent_path() / "predvolby.txt").string());  // report on
    });
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const int city = FoundCityWithFirstBuilder(ui);
    ASSERT_GT(city, 0);
    ui.World.Cities[city].Store[1] = 1000;  // food enough to grow this month
    const int size = ui.World.Cities[city].Size;
    ui.ClickItem("Konec kola");
    ui.WaitForWindow("Přehled měsíce");
    ui.Do([&] {
        auto* window = Top<screen::MonthReportWindow>(ui);
        ASSERT_NE(window, nullptr);
        bool grown = false;
        for (const MonthReportGroup& group : window->Report().Groups)
            for (const Phrase& line : group.Lines)
                grown |= group.Caption == "Města rostla a ubývala" &&
                         line.Czech() == "Město " + CityName(ui.World, city) + " vyrostlo na " + std::to_string(size + 1) + " obyvatel.";
        EXPECT_TRUE(grown);
    });
    Picture(ui, "month_report");
    ui.PressKey(SDLK_SPACE, SDL_SCANCODE_SPACE);
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.Cities[city].Size, size + 1);
}

}  // namespace
}  // namespace skyring::uitest
