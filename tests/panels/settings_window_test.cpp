// The settings window's fields: what opening shows and what closing stores, with the number
// fields checked and the second number raised to its minimum.
#include "panels/settings_window.h"

#include <gtest/gtest.h>

namespace skyring {
namespace {

TEST(SettingsWindowFields, OpeningShowsTheSettingsAndClosingStoresTheFields) {
    Settings current = Settings::Defaults();
    current.Switches[SwitchDebugMenus] = 1;
    // LastSwitch has no box in the window, so closing keeps the value set here.
    current.Switches[LastSwitch] = 1;  // no box: kept as it was
    current.Numbers[NumberMapViewSize] = 7;
    SettingsWindowFields fields = OpenSettingsWindow(current);
    EXPECT_TRUE(fields.Switches[SwitchDebugMenus]);
    EXPECT_EQ(fields.TimerInterval, "10");
    // View size 7 matches neither offered resolution, so the choice reads 0. Closing with 0 keeps
    // the stored 7.
    EXPECT_EQ(fields.Resolution, 0) << "a view size the window does not offer selects neither";

    struct Case {
        const char* timer;
        const char* second;
        int resolution;
        uint16_t expectTimer, expectSecond, expectSize;
    };
    // Resolutions 1 and 2 store view sizes 1 and 2. A second number of 0 is raised to 2, while
    // 65535, the top of the range, is kept. Surrounding spaces are ignored.
    const Case cases[] = {
        {"25", "0", 2, 25, 2, 2},        // the second number is raised to 2
        {"0", "65535", 1, 0, 65535, 1},  // a timer of 0 is taken unchanged
        {" 40", "3 ", 0, 40, 3, 7},      // neither resolution keeps number 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        fields.TimerInterval = c.timer;
        fields.Second = c.second;
        fields.Resolution = c.resolution;
        // Clearing the box on each pass checks that closing stores the switch off.
        fields.Switches[SwitchDebugMenus] = false;
        Phrase problem;
        const Settings stored = CloseSettingsWindow(current, fields, problem);
        EXPECT_TRUE(problem.Empty());
        EXPECT_EQ(stored.Numbers[NumberMapTimerInterval], c.expectTimer);
        EXPECT_EQ(stored.Numbers[NumberSecond], c.expectSecond);
        EXPECT_EQ(stored.Numbers[NumberMapViewSize], c.expectSize);
        EXPECT_FALSE(stored.On(SwitchDebugMenus));
        EXPECT_TRUE(stored.On(LastSwitch));
    }
}

TEST(SettingsWindowFields, ANumberThatIsNotWholeIsNamedAndOnlyTheSwitchesAreTaken) {
    const Settings current = Settings::Defaults();
    SettingsWindowFields fields = OpenSettingsWindow(current);
    fields.Switches[SwitchRevealMap] = true;
    // Trailing letters, an empty field, a negative number and 65536 are each refused. The numbers
    // then stay as they were, while the switches are still taken.
    for (const char* bad : {"12a", "", "-1", "65536"}) {
        fields.TimerInterval = bad;
        Phrase problem;
        const Settings stored = CloseSettingsWindow(current, fields, problem);
        EXPECT_EQ(problem.Czech(), "„" + std::string(bad) + "“ není celé číslo od 0 do 65535, jaké čeká časovač mapy.");
        EXPECT_TRUE(stored.On(SwitchRevealMap));
        EXPECT_EQ(stored.Numbers, current.Numbers);
    }
    fields.TimerInterval = "5";
    fields.Second = "x";
    Phrase problem;
    CloseSettingsWindow(current, fields, problem);
    // A bad second field is named by its place in the settings file, number 2.
    EXPECT_EQ(problem.Czech(), "„x“ není celé číslo od 0 do 65535 (číslo 2 souboru nastavení).");
}

}  // namespace
}  // namespace skyring
