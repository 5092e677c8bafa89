// The user interface port on the screen. See screen_user_interface.h.
#include "screen/screen_user_interface.h"

#include <cmath>

#include "play/combat.h"
#include "screen/main_window.h"
#include "screen/message_box.h"
#include "screen/window_hooks.h"

namespace skyring::screen {

namespace {

// The information window's stand-in: the illustration above one line of text and "OK".
class InformationBox : public ModalWindow {
public:
    InformationBox(const GameAssets& assets, int picture, std::string text)
        : ModalWindow("Informace"), assets_(assets), picture_(picture), text_(std::move(text)) {}

    void Draw(Screen& screen) override {
        if (const Picture* p = assets_.Illustrations.Get(picture_)) {
            float scale = std::min(1.0f, 497.0f / float(p->Width()));
            ImGui::Image(p->Texture(screen.Renderer()), ImVec2(p->Width() * scale, p->Height() * scale));
        }
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 497);
        ImGui::TextUnformatted(text_.c_str());
        ImGui::PopTextWrapPos();
        if (screen.Button("OK", ImVec2(90, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
            Close();
    }

private:
    const GameAssets& assets_;
    int picture_;
    std::string text_;
};

std::string CombatOutcome(GameWorld& world, int attacker, int defender) {
    auto describe = [&](int unit) {
        if (unit <= 0 || unit >= int(world.Units.size())) return std::string("?");
        const jednotka& u = world.Units[unit];
        std::string name = world.ValidUnitType(u.Type) ? world.Rules.UnitTypes[u.Type].Name : "jednotka";
        return name + " hráče " + std::to_string(u.Owner);
    };
    bool attackerAlive = attacker > 0 && attacker < int(world.Units.size()) && world.Units[attacker].IsLive();
    bool defenderAlive = defender > 0 && defender < int(world.Units.size()) && world.Units[defender].IsLive();
    std::string text = "Souboj: útočí " + describe(attacker) + ", brání se " + describe(defender) + ".\n";
    if (attackerAlive && !defenderAlive) text += "Útočník zvítězil.";
    else if (!attackerAlive && defenderAlive) text += "Obránce zvítězil.";
    else text += "Souboj skončil.";
    return text;
}

}  // namespace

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
    if (Hooks().ShowInformation) {
        Hooks().ShowInformation(main_, picture, text);
        return;
    }
    InformationBox box(main_.Assets(), picture, text);
    main_.GetScreen().RunModal(box);
}

void ScreenUserInterface::OpenCombat(GameWorld& world) {
    Remember("COMBAT " + std::to_string(world.Combat.Attacker) + " " + std::to_string(world.Combat.Defender));
    if (Hooks().OpenCombatWindow) {
        Hooks().OpenCombatWindow(main_);
        return;
    }
    // Until the combat window is there: the fight as its "Útok" runs it, all rounds at once.
    int attacker = world.Combat.Attacker, defender = world.Combat.Defender;
    CombatWindowState window = OpenCombatWindow(world);
    if (window.NuclearVisible) {
        PressCombatNuclearAttack(world, window);
        return;
    }
    if (!window.AttackVisible) {
        CloseCombatWindow(world, window);
        return;
    }
    PressCombatAttack(world, window);
    // Every round takes health from a side, so the fight ends; the bound only guards a
    // broken rule set (units of no health loss) from hanging the game.
    for (int round = 0; round < 100000 && !CombatRound(world); ++round) {
    }
    ShowCombatRoundButtons(window);
    CloseCombatWindow(world, window);
    Message(CombatOutcome(world, attacker, defender));
}

void ScreenUserInterface::SetMapTimer(bool enabled) { main_.GetScreen().SetTimerEnabled(enabled); }

void ScreenUserInterface::SetMapTimerInterval(int milliseconds) { main_.GetScreen().SetTimerInterval(milliseconds); }

void ScreenUserInterface::RedrawMinimap(int, int) { main_.RedrawMinimap(); }

void ScreenUserInterface::RefreshCityWindow() {
    if (Hooks().RefreshCityWindow) Hooks().RefreshCityWindow(main_);
}

}  // namespace skyring::screen
