// SettingsWindow, "NASTAVENÍ": the settings window. Twenty-five check boxes in four groups, the map
// timer's interval, the second number and the map view size. It has no buttons: closing it
// stores the settings (a number field that is not a whole number keeps it open, naming it).
#pragma once

#include <array>
#include <string>

#include "screen/modal_window.h"
#include "world/settings.h"

namespace skyring::screen {

class MainWindow;

class SettingsWindow : public ModalWindow {
public:
    explicit SettingsWindow(MainWindow& mainWindow);

    void Draw(Screen& screen) override;
    void OnCloseBox(Screen& screen) override;  // closing stores the settings
    ImVec2 InitialSize() const override { return ImVec2(900, 600); }

    // For tests: what the fields hold.
    bool& Switch(int n) { return checked_[n]; }
    void SetTimerText(const std::string& text);
    void SetSecondText(const std::string& text);
    int& Resolution() { return resolution_; }

private:
    void DrawCheckBox(Screen& screen, int n, bool indent = false);

    MainWindow& main_;
    std::array<bool, LastWindowSwitch + 1> checked_{};  // [1..25] by switch number
    char timer_[32]{};
    char second_[32]{};
    int resolution_ = 0;  // 1 "800x600", 2 "1280x1024", 0 neither
};

// The text of check box n (1..25).
const char* SettingsCheckBoxCaption(int n);

}  // namespace skyring::screen
