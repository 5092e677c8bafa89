// The settings record: thirty switches and five numbers. Start-up reads it from nastaveni.vlk
// (setup/start_up.h), the settings window changes it only through the recorded settings action
// (so that a bug report replays with the settings the player had), and the main window writes
// it back to the file at exit. Every part reads it.
#pragma once

#include <array>
#include <cstdint>

namespace skyring {

// Switch numbers: switch n is line n of nastaveni.vlk and the n-th check box of the settings
// window. This is the one table of them; everything else names a switch by its name here.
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
    // The two check boxes of the group "Nastavení umělé inteligence :". The computer players
    // read neither; they are shown and kept in the file so that a player's choice survives.
    SwitchAiSpareA = 19,
    SwitchAiSpareB = 20,
    SwitchInaccuracyMessages = 21,
    SwitchSolvedProblemMessages = 22,
    SwitchImportantMoments = 23,
    SwitchDebugMenus = 24,
    SwitchRandomEvents = 25,
    LastWindowSwitch = 25,  // switches 26..30 have no check box; kept in the file, never read
    LastSwitch = 30,
};

// Number n is line 30 + n of nastaveni.vlk. Numbers 4 and 5 are kept in the file, never read.
enum SettingNumber : int {
    NumberMapTimerInterval = 1,
    NumberSecond = 2,
    NumberMapViewSize = 3,
    LastNumber = 5,
};

struct Settings {
    std::array<uint8_t, LastSwitch + 1> Switches{};   // [1..30], 1 = on
    std::array<uint16_t, LastNumber + 1> Numbers{};   // [1..5]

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
