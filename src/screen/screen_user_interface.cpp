// The user interface port on the screen. See screen_user_interface.h.
#include "screen/screen_user_interface.h"

#include "screen/city_window.h"
#include "screen/combat_window.h"
#include "screen/information_window.h"
#include "screen/main_window.h"
#include "screen/message_box.h"

namespace skyring::screen {

// The history is what a test reads: the Czech sentences, as recorded, in every language.
void ScreenUserInterface::Remember(std::string line) {
    if (history_.size() >= 1000) history_.erase(history_.begin());
    history_.push_back(std::move(line));
}

bool ScreenUserInterface::HistoryContains(const std::string& fragment) const {
    for (const auto& line : history_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

void ScreenUserInterface::Message(const Phrase& text) {
    Remember("INFO: " + text.Czech());
    Inform(MessageKind::Information, text);
}

void ScreenUserInterface::Warning(const Phrase& text) {
    Remember("WARNING: " + text.Czech());
    Inform(MessageKind::Warning, text);
}

void ScreenUserInterface::Inform(MessageKind kind, const Phrase& text) {
    // A message that only informs becomes a notice unless the player asked for boxes. The
    // logging interface around this one has already put it into the log, as its newest entry.
    // A box is modal (the language cannot change while it is open): it takes the words; a
    // notice stays on the board and keeps the phrase.
    if (!main_.Prefs().Notices) {
        ShowMessage(main_.GetScreen(), kind, text.Shown());
        return;
    }
    const uint64_t added = main_.World().Log.Added();
    main_.Notices().Add(kind, text, added > 0 ? added - 1 : 0, main_.GetScreen().Now());
}

void ScreenUserInterface::Error(const Phrase& text) {
    Remember("ERROR: " + text.Czech());
    ShowMessage(main_.GetScreen(), MessageKind::Error, text.Shown());
}

bool ScreenUserInterface::Ask(const Phrase& text) {
    Remember("ASK: " + text.Czech());
    return AskQuestion(main_.GetScreen(), text.Shown());
}

void ScreenUserInterface::ShowInformation(int picture, const Phrase& text) {
    Remember("INFORMATION " + std::to_string(picture) + ": " + text.Czech());
    ShowInformationWindow(main_, picture, text.Shown());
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
