// The user interface port on the screen. See screen_user_interface.h.
#include "screen/screen_user_interface.h"

#include "screen/city_window.h"
#include "screen/combat_window.h"
#include "screen/information_window.h"
#include "screen/main_window.h"
#include "screen/message_box.h"

namespace skyring::screen {

void ScreenUserInterface::Remember(std::string line) {
    if (history_.size() >= 1000) history_.erase(history_.begin());
    history_.push_back(std::move(line));
}

bool ScreenUserInterface::HistoryContains(const std::string& fragment) const {
    for (const auto& line : history_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void ScreenUserInterface::Message(const std::string& text) {
    Remember("INFO: " + text);
    ShowMessage(main_.GetScreen(), MessageKind::Information, text);
}

void ScreenUserInterface::Warning(const std::string& text) {
    Remember("WARNING: " + text);
    ShowMessage(main_.GetScreen(), MessageKind::Warning, text);
}

void ScreenUserInterface::Error(const std::string& text) {
    Remember("ERROR: " + text);
    ShowMessage(main_.GetScreen(), MessageKind::Error, text);
}

bool ScreenUserInterface::Ask(const std::string& text) {
    Remember("ASK: " + text);
    return AskQuestion(main_.GetScreen(), text);
}

void ScreenUserInterface::ShowInformation(int picture, const std::string& text) {
    Remember("INFORMATION " + std::to_string(picture) + ": " + text);
    ShowInformationWindow(main_, picture, text);
}

void ScreenUserInterface::OpenCombat(GameWorld& world) {
    Remember("COMBAT " + std::to_string(world.Combat.Attacker) + " " + std::to_string(world.Combat.Defender));
    OpenCombatOnScreen(main_);
}

void ScreenUserInterface::SetMapTimer(bool enabled) { main_.GetScreen().SetTimerEnabled(enabled); }

void ScreenUserInterface::SetMapTimerInterval(int milliseconds) { main_.GetScreen().SetTimerInterval(milliseconds); }

void ScreenUserInterface::RedrawMinimap(int, int) { main_.RedrawMinimap(); }

void ScreenUserInterface::RefreshCityWindow() { RefreshOpenCityWindow(); }

}  // namespace skyring::screen
