// SettingsWindow, "NASTAVENÍ": the settings window. The check boxes that do something, each with
// a tooltip, our two preferences, the map timer's interval and the map view size. It has no
// buttons: closing it stores the settings (a number field that is not a whole number keeps it
// open, naming it) and rewrites the preferences file when they changed.
#pragma once

#include <string>

#include "panels/settings_window.h"
#include "screen/modal_window.h"
#include "setup/preferences_file.h"

namespace skyring::screen {

class MainWindow;

class SettingsWindow : public ModalWindow {
public:
    explicit SettingsWindow(MainWindow& mainWindow);

    void Draw(Screen& screen) override;
    void OnCloseBox(Screen& screen) override;  // closing stores the settings
    ImVec2 InitialSize() const override { return ImVec2(900, 600); }

    // For tests: what the fields hold.
    bool& Switch(int n) { return fields_.Switches[n]; }
    void SetTimerText(const std::string& text);
    void SetSecondText(const std::string& text);
    int& Resolution() { return fields_.Resolution; }
    Preferences& Prefs() { return prefs_; }

private:
    void DrawCheckBox(Screen& screen, int n, bool indent = false);
    void DrawLanguageChoice(Screen& screen);

    MainWindow& main_;
    SettingsWindowFields fields_;
    char timer_[32]{};
    char second_[32]{};
    Preferences prefs_;
};

}  // namespace skyring::screen
