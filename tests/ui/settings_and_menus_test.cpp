// The settings window, the menu entries that depend on the settings, the years at once with
// their progress bar, and a rule set that did not load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "screen/settings_window.h"
#include "setup/preferences_file.h"
#include "setup/settings_file.h"
#include "ui/ui_harness.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

screen::SettingsWindow* SettingsOnTop(UiHarness& ui) { return dynamic_cast<screen::SettingsWindow*>(ui.Window.TopModal()); }

void OpenSettingsFromTitle(UiHarness& ui) {
    SDL_Rect r = ui.Main->Title().EntryRect(screen::TitleEntry::Settings);
    ui.ClickAt(r.x + r.w / 2, r.y + r.h / 2);
    ui.WaitForWindow("NASTAVENÍ");
}

TEST(SettingsWindow, ClosingStoresTheBoxesAndNumbersAndExitWritesTheFile) {
    UiHarness ui;
    OpenSettingsFromTitle(ui);
    // A click on a check box as the player makes it.
    ui.ClickItem("Switch24", true);
    ui.Do([&] {
        SettingsOnTop(ui)->SetTimerText("25");
        SettingsOnTop(ui)->SetSecondText("0");
        SettingsOnTop(ui)->Resolution() = 2;
        ui.Window.TopModal()->OnCloseBox(ui.Window);
    });
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const Settings& s = ui.World.Options;
    EXPECT_TRUE(s.On(SwitchDebugMenus));
    EXPECT_EQ(s.Numbers[NumberMapTimerInterval], 25);
    EXPECT_EQ(s.Numbers[NumberSecond], 2);  // raised to its minimum
    EXPECT_EQ(s.Numbers[NumberMapViewSize], 2);
    EXPECT_EQ(ui.Window.TimerInterval(), 25);
    // The large map view does not fit 1024 x 768: the surface grows, the window scales it.
    EXPECT_EQ(ui.Main->Map().Width(), 1100);
    EXPECT_EQ(ui.Window.LogicalWidth(), 1280);
    EXPECT_EQ(ui.Window.LogicalHeight(), 1024);

    SDL_Rect r = ui.Main->Title().EntryRect(screen::TitleEntry::Exit);
    ui.ClickAt(r.x + r.w / 2, r.y + r.h / 2);
    ui.RunScript();
    EXPECT_TRUE(ui.Window.Quitting());
    Settings written = LoadSettings((ui.Folder / "nastaveni.vlk").string());
    EXPECT_TRUE(written.On(SwitchDebugMenus));
    EXPECT_EQ(written.Numbers[NumberMapTimerInterval], 25);
}

TEST(SettingsWindow, ShowsNoControlWithoutEffectAndKeepsTheirValues) {
    UiHarness ui([](Settings& s) {
        s.Switches[SwitchAiSpareA] = 1;  // "CheckBox19", hidden but kept
        s.Numbers[NumberSecond] = 7;
    });
    OpenSettingsFromTitle(ui);
    ui.Do([&] {
        SDL_Rect r;
        for (const char* hidden : {"Switch19", "Switch20", "Switch21", "second"})
            EXPECT_FALSE(ui.Window.ItemRect(hidden, r)) << hidden;
        for (const char* shown : {"Switch4", "Switch5", "Switch6", "Switch24", "timer", "PrefNotices", "PrefMonthReport"})
            EXPECT_TRUE(ui.Window.ItemRect(shown, r)) << shown;
        for (int n = 1; n <= LastWindowSwitch; ++n) {
            if (SettingsCheckBoxShown(n)) EXPECT_NE(std::string(SettingsCheckBoxCaption(n)).rfind("CheckBox", 0), 0u) << n;
            EXPECT_EQ(std::string(SettingsCheckBoxTooltip(n)).empty(), !SettingsCheckBoxShown(n)) << n;
        }
    });
    // Our preference, switched in the same window, goes to its own file.
    ui.ClickItem("PrefNotices", true);
    ui.Do([&] { ui.Window.TopModal()->OnCloseBox(ui.Window); });
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_TRUE(ui.World.Options.On(SwitchAiSpareA));
    EXPECT_EQ(ui.World.Options.Numbers[NumberSecond], 7);
    EXPECT_FALSE(ui.Main->Prefs().Notices);
    const PreferencesLoad written = LoadPreferences((ui.Folder / "predvolby.txt").string());
    EXPECT_TRUE(written.Problems.empty());
    EXPECT_FALSE(written.Values.Notices);
    EXPECT_FALSE(written.Values.MonthReport);  // as the harness wrote it
}

TEST(SettingsWindow, ANumberThatIsNotWholeKeepsTheWindowOpen) {
    UiHarness ui;
    OpenSettingsFromTitle(ui);
    ui.Do([&] {
        SettingsOnTop(ui)->Switch(SwitchRevealMap) = true;
        SettingsOnTop(ui)->SetTimerText("12a");
        ui.Window.Defer([&] { ui.Window.TopModal()->OnCloseBox(ui.Window); });
    });
    ui.WaitForWindow("Chyba");  // answered "OK" by the harness
    ui.WaitForWindow("NASTAVENÍ");
    ui.Do([&] {
        // Still open, the switches already stored, the number not.
        ASSERT_NE(SettingsOnTop(ui), nullptr);
        EXPECT_TRUE(ui.World.Options.On(SwitchRevealMap));
        EXPECT_EQ(ui.World.Options.Numbers[NumberMapTimerInterval], 10);
        SettingsOnTop(ui)->SetTimerText("30");
        ui.Window.TopModal()->OnCloseBox(ui.Window);
    });
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_FALSE(ui.Window.ModalOpen());
    EXPECT_EQ(ui.World.Options.Numbers[NumberMapTimerInterval], 30);
    EXPECT_TRUE(ui.Main->Ui().HistoryContains("„12a“ není celé číslo od 0 do 65535"));
}

// "1 Rok" runs its months back to back with the progress bar only: the map is not drawn between
// them, so an armed bomb's explosion waits, and moves on with the one frame drawn after the run.
TEST(Menus, DebugEntriesFollowSwitch24AndAYearPassesWithAProgressBarOnly) {
    UiHarness plain;
    StartNewGame(plain);
    ASSERT_TRUE(plain.RunScript()) << plain.Failed();
    SDL_Rect rect;
    EXPECT_TRUE(plain.Window.ItemRect("Konec kola", rect));
    EXPECT_FALSE(plain.Window.ItemRect("1 Rok", rect));
    EXPECT_FALSE(plain.Window.ItemRect("10 rok", rect));

    UiHarness debug([](Settings& s) { s.Switches[SwitchDebugMenus] = 1; });
    StartNewGame(debug);
    ASSERT_TRUE(debug.RunScript()) << debug.Failed();
    EXPECT_TRUE(debug.Window.ItemRect("10 rok", rect));
    debug.Do([&] {
        debug.World.Combat.BombUnit = debug.World.CurrentUnit;
        debug.World.Combat.ExplosionFrame = 0;
        debug.World.Combat.ExplosionActive = true;
    });
    // Every frame drawn while the progress bar shows, whatever step the script is at.
    std::vector<int> framesDuringTheYear;
    const auto scriptFrame = debug.Window.BeforeFrame;
    debug.Window.BeforeFrame = [&](screen::Screen& screen) {
        if (screen.TopModal() && screen.TopModal()->Caption() == "Probíhá konec kola")
            framesDuringTheYear.push_back(debug.World.Combat.ExplosionFrame);
        scriptFrame(screen);
    };
    int frameAfterTheYear = -1;
    debug.ClickItem("1 Rok");
    debug.Then(
        [&] {
            if (debug.World.MonthCounter != 13 || debug.Window.ModalOpen()) return false;
            frameAfterTheYear = debug.World.Combat.ExplosionFrame;
            return true;
        },
        "a year passes");
    ASSERT_TRUE(debug.RunScript(20000)) << debug.Failed();
    EXPECT_EQ(debug.World.MonthCounter, 13);
    ASSERT_FALSE(framesDuringTheYear.empty()) << "the progress bar was never shown";
    for (int frame : framesDuringTheYear) EXPECT_EQ(frame, framesDuringTheYear.front());
    EXPECT_TRUE(debug.World.Combat.ExplosionActive);
    EXPECT_EQ(frameAfterTheYear, framesDuringTheYear.front() + 1);
}

TEST(TitleScreen, ARuleSetThatDidNotLoadIsNamedAndRefusesANewGame) {
    UiHarness ui([](Settings&) {}, [](const std::filesystem::path& game) {
        std::ofstream broken(game / "Data/Game data/povrch.vlk", std::ios::binary | std::ios::trunc);
        broken << "nic\r\n";
    });
    EXPECT_FALSE(ui.World.RulesComplete);
    EXPECT_NE(ui.World.RulesFailure.find("povrch.vlk"), std::string::npos) << ui.World.RulesFailure;
    ClickTitle(ui, screen::TitleEntry::NewGame);
    ui.WaitForWindow("Chyba");  // answered "OK" by the harness
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_TRUE(ui.Main->TitleShown());
    EXPECT_FALSE(ui.World.InProgress());
    EXPECT_TRUE(ui.Main->Ui().HistoryContains("povrch.vlk"));
}

}  // namespace
}  // namespace skyring::uitest
