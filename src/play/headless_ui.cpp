// The headless combat window and the echoing recorder.
#include "play/headless_ui.h"

#include "play/combat.h"
#include "world/world.h"

namespace skyring {

void HeadlessUserInterface::EchoLine(const std::string& line) {
    if (Echo != nullptr) std::fprintf(Echo, "%s\n", line.c_str());
}

// The lines keep the Czech sentence; the echo is for the person at the terminal.
void HeadlessUserInterface::Message(const Phrase& text) {
    RecordingUserInterface::Message(text);
    EchoLine("INFO: " + text.Shown());
}
void HeadlessUserInterface::Warning(const Phrase& text) {
    RecordingUserInterface::Warning(text);
    EchoLine("WARNING: " + text.Shown());
}
void HeadlessUserInterface::Error(const Phrase& text) {
    RecordingUserInterface::Error(text);
    EchoLine("ERROR: " + text.Shown());
}
bool HeadlessUserInterface::Ask(const Phrase& text) {
    const bool answer = RecordingUserInterface::Ask(text);
    EchoLine("ASK: " + text.Shown());
    return answer;
}
void HeadlessUserInterface::ShowInformation(int picture, const Phrase& text) {
    RecordingUserInterface::ShowInformation(picture, text);
    EchoLine("INFORMATION " + std::to_string(picture) + ": " + text.Shown());
}

void HeadlessUserInterface::OpenCombat(GameWorld& world) {
    const int attacker = world.Combat.Attacker;
    const int defender = world.Combat.Defender;
    // As the combat window: the map timer stops while it is open; a bomb is set off with
    // "Atomový útok", anything else fought with "Útok" to its end and closed with "OK".
    world.UI().SetMapTimer(false);
    std::string outcome;
    if (FightUsesBomb(world)) {
        SetOffBombInFight(world);
        outcome = "nuclear attack";
    } else if (attacker > 0) {
        BeginFight(world);
        // Every round lowers a health by at least one hundredth before rounding, so the
        // fight ends; the window's timer would run exactly these rounds.
        while (!CombatRound(world)) {
        }
        auto alive = [&](int u) { return world.IsLiveUnit(u); };
        if (!alive(attacker) && !alive(defender))
            outcome = "no fight";
        else if (!alive(defender))
            outcome = "defender killed";
        else if (!alive(attacker))
            outcome = "attacker killed";
        else
            outcome = "no fight";
        world.UI().SetMapTimer(true);
    } else {
        outcome = "no fight";
        world.UI().SetMapTimer(true);
    }
    Lines.push_back("COMBAT " + std::to_string(attacker) + " " + std::to_string(defender) + ": " + outcome);
    EchoLine(Lines.back());
}

}  // namespace skyring
