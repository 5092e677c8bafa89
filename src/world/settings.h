// The settings record: thirty switches and five numbers, read from nastaveni.vlk at start-up,
// edited in the settings window and written back at exit. Every part reads it; only the
// settings code (setup/settings_file.h) and the settings window write it.
#pragma once

#include <array>
#include <cstdint>

namespace skyring {

// Switch numbers, as the settings window and the file number them.
enum SettingSwitch : int {
    SwitchDrawingInfo = 1,
    SwitchAdvancedDrawingInfo = 2,
    SwitchMusic = 3,
    SwitchReportUnitDeath = 4,
    SwitchReportProductionChange = 5,
    SwitchReportEnemyDeath = 6,
    SwitchRevealMap = 7,
    SwitchSeeEverything = 8,
    SwitchPopulationMessages = 9,
    SwitchMinimapEveryTurn = 10,
    SwitchWriteLog = 11,
    SwitchQuickBuild = 12,
    SwitchHelpInGame = 13,
    SwitchCityUnitMessages = 14,
    SwitchCityMemoryMessages = 15,
    SwitchFullScreen = 16,
    SwitchRenderOnChange = 17,
    SwitchNuclearMaxDrawing = 18,
    SwitchAi19 = 19,
    SwitchAi20 = 20,
    SwitchInaccuracyMessages = 21,
    SwitchSolvedProblemMessages = 22,
    SwitchImportantMoments = 23,
    SwitchDebugMenus = 24,
    SwitchRandomEvents = 25,
};

enum SettingNumber : int {
    NumberMapTimerInterval = 1,
    NumberSecond = 2,
    NumberMapViewSize = 3,
};

struct Settings {
    std::array<uint8_t, 31> Switches{};   // [1..30], 1 = on
    std::array<uint16_t, 6> Numbers{};    // [1..5]

    bool On(int n) const { return Switches[n] == 1; }

    // What a first start without a settings file uses: the fresh window's numbers, the
    // messages a new player wants, nothing that changes the rules.
    static Settings Defaults() {
        Settings s;
        for (int n : {SwitchMusic, SwitchHelpInGame, SwitchImportantMoments, SwitchRandomEvents})
            s.Switches[n] = 1;
        s.Numbers[NumberMapTimerInterval] = 10;
        s.Numbers[NumberSecond] = 10;
        s.Numbers[NumberMapViewSize] = 1;
        return s;
    }
};

}  // namespace skyring
