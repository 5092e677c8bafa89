// The headless combat window and the echoing recorder.
#include "play/headless_ui.h"

#include "play/combat.h"
#include "world/world.h"

namespace skyring {

void HeadlessUserInterface::EchoLast() {
    if (Echo != nullptr && !Lines.empty()) std::fprintf(Echo, "%s\n", Lines.back().c_str());
}

void HeadlessUserInterface::Message(const std::string& text) {
    RecordingUserInterface::Message(text);
    EchoLast();
}
void HeadlessUserInterface::Warning(const std::string& text) {
    RecordingUserInterface::Warning(text);
    EchoLast();
}
void HeadlessUserInterface::Error(const std::string& text) {
    RecordingUserInterface::Error(text);
    EchoLast();
}
bool HeadlessUserInterface::Ask(const std::string& text) {
    const bool answer = RecordingUserInterface::Ask(text);
    EchoLast();
    return answer;
}
void HeadlessUserInterface::ShowInformation(int picture, const std::string& text) {
    RecordingUserInterface::ShowInformation(picture, text);
    EchoLast();
}

void HeadlessUserInterface::OpenCombat(GameWorld& world) {
    const int attacker = world.Combat.Attacker;
    const int defender = world.Combat.Defender;
    CombatWindowState window = OpenCombatWindow(world);
    std::string outcome;
    if (window.NuclearVisible) {
        PressCombatNuclearAttack(world, window);
        outcome = "nuclear attack";
    } else if (window.AttackVisible) {
        PressCombatAttack(world, window);
        // Every round lowers a health by at least one hundredth before rounding, so the
        // fight ends; the window's timer would run exactly these rounds.
        while (!CombatRound(world)) {
        }
        ShowCombatRoundButtons(window);
        auto alive = [&](int u) { return u >= 1 && u < int(world.Units.size()) && world.Units[u].IsLive(); };
        if (!alive(attacker) && !alive(defender))
            outcome = "no fight";
        else if (!alive(defender))
            outcome = "defender killed";
        else if (!alive(attacker))
            outcome = "attacker killed";
        else
            outcome = "no fight";
        CloseCombatWindow(world, window);
    } else {
        outcome = "no fight";
        CloseCombatWindow(world, window);
    }
    Lines.push_back("COMBAT " + std::to_string(attacker) + " " + std::to_string(defender) + ": " + outcome);
    EchoLast();
}

}  // namespace skyring
