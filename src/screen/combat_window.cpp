// The combat window. See combat_window.h.
#include "screen/combat_window.h"

#include "screen/main_window.h"
#include "screen/picture_widgets.h"
#include "world/language.h"

namespace skyring::screen {

namespace {

// Why: between events the loop sleeps up to 100 ms; the rounds must come every 50 ms, so a
// timer wakes it while the fight runs.
Uint32 WakeLoop(Uint32 interval, void*) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    return interval;
}

// After a round: the healths and gauges are new; names, strengths and owners stay as they
// were, since a killed unit's record is emptied.
void UpdateHealth(CombatSide& shown, const CombatSide& now, bool dead) {
    shown.Health = dead ? Format(Tr("Zdraví : {1}"), 0) : now.Health;
    shown.Gauge = dead ? 0 : now.Gauge;
    shown.Colour = GaugeColourFor(shown.Gauge);
}

bool Alive(const GameWorld& world, int unit) {
    return world.IsLiveUnit(unit);
}

// What the player sees while a fight closed early runs to its end.
class CombatContinues : public ModalWindow {
public:
    explicit CombatContinues(CombatWindow& fight) : ModalWindow(Say("Souboj pokračuje")), fight_(fight) {}
    bool HasCloseBox() const override { return false; }
    void Draw(Screen& screen) override {
        const CombatWindowState& w = fight_.Shown();
        ImGui::TextUnformatted(Tr("Okno souboje bylo zavřeno, souboj však běží dál až do konce."));
        ImGui::TextUnformatted(Format(Tr("Útočník  {1}"), w.Attacker.Health).c_str());
        Gauge(w.Attacker.Gauge, GaugeColourValue(w.Attacker.Colour), ImVec2(360, 0));
        ImGui::TextUnformatted(Format(Tr("Obránce  {1}"), w.Defender.Health).c_str());
        Gauge(w.Defender.Gauge, GaugeColourValue(w.Defender.Colour), ImVec2(360, 0));
        if (fight_.Ended()) Close();
        else fight_.RunRoundWhenDue(screen);
    }

private:
    CombatWindow& fight_;
};

}  // namespace

ImU32 GaugeColourValue(GaugeColour colour) {
    switch (colour) {
        case GaugeColour::Blue: return IM_COL32(40, 90, 220, 255);
        case GaugeColour::Green: return IM_COL32(40, 170, 60, 255);
        case GaugeColour::Yellow: return IM_COL32(225, 200, 30, 255);
        case GaugeColour::Red: return IM_COL32(215, 40, 40, 255);
    }
    return IM_COL32(128, 128, 128, 255);
}

CombatWindow::CombatWindow(MainWindow& mainWindow) : ModalWindow(Say("Souboj")), main_(mainWindow), window_(OpenCombatWindow(mainWindow.World())) {
    // No "Storno" means the attacker is not player 1's: a computer player attacks.
    computerAttack_ = !window_.CancelVisible;
    wakeTimer_ = SDL_AddTimer(CombatRoundInterval / 2, WakeLoop, nullptr);
}

CombatWindow::~CombatWindow() {
    if (wakeTimer_) SDL_RemoveTimer(wakeTimer_);
}

std::string CombatWindow::Outcome() const {
    if (!ended_) return "";
    const GameWorld& world = main_.World();
    const bool attacker = Alive(world, window_.Attacker.Unit), defender = Alive(world, window_.Defender.Unit);
    if (attacker && !defender) return Tr("Útočník zvítězil, obránce padl.");
    if (!attacker && defender) return Tr("Obránce zvítězil, útočník padl.");
    return Tr("Souboj skončil.");
}

void CombatWindow::Round() {
    GameWorld& world = main_.World();
    const int attacker = window_.Attacker.Unit, defender = window_.Defender.Unit;
    ended_ = CombatRound(world);
    CombatWindowState now;
    DescribeCombat(world, now);
    UpdateHealth(window_.Attacker, now.Attacker, !Alive(world, attacker));
    UpdateHealth(window_.Defender, now.Defender, !Alive(world, defender));
    ShowCombatRoundButtons(window_);
    lastRound_ = main_.GetScreen().Now();
    roundPending_ = false;
}

void CombatWindow::RunRoundWhenDue(Screen& screen) {
    if (!started_ || ended_ || roundPending_) return;
    if (screen.Now() - lastRound_ < uint64_t(CombatRoundInterval)) return;
    roundPending_ = true;
    // Killing a unit may report it in a message box: the round runs between frames.
    screen.Defer([this] { Round(); });
}

void CombatWindow::DrawSide(Screen& screen, const CombatSide& side, const char* heading) {
    ImGui::BeginGroup();
    ImGui::TextUnformatted(heading);
    const GameWorld& world = main_.World();
    std::string name;
    if (side.Picture > 0 && world.ValidUnitType(side.Picture)) name = TrName(world.Rules.UnitTypes[side.Picture].Name);
    ImGui::TextUnformatted(name.c_str());
    PictureInBox(screen, side.Picture > 0 ? main_.Assets().Units.Get(size_t(side.Picture)) : nullptr, ImVec2(256, 128), 2.0f);
    ImGui::TextUnformatted(side.Attack.c_str());
    ImGui::TextUnformatted(side.Defence.c_str());
    ImGui::TextUnformatted(side.Health.c_str());
    Gauge(side.Gauge, GaugeColourValue(side.Colour), ImVec2(256, 0));
    ImGui::TextUnformatted(side.Player.c_str());
    ImGui::TextUnformatted(side.Bonus.c_str());
    ImGui::EndGroup();
}

void CombatWindow::Draw(Screen& screen) {
    DrawSide(screen, window_.Attacker, Tr("ÚTOČNÍK"));
    ImGui::SameLine(0, 40);
    DrawSide(screen, window_.Defender, Tr("OBRÁNCE"));
    ImGui::Separator();

    // No choice of attack mode: every mode the old window offered fought the same fight, and a
    // choice that changes nothing is wrong information for a player.
    if (ended_) {
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(240, 210, 120, 255));
        ImGui::TextUnformatted(Outcome().c_str());
        ImGui::PopStyleColor();
    } else if (computerAttack_ && !started_) {
        ImGui::TextUnformatted(Tr("Napadl vás počítačový hráč: souboji se nelze vyhnout."));
    } else {
        ImGui::TextUnformatted(started_ ? Tr("Souboj probíhá...") : " ");
    }
    ImGui::Spacing();

    bool first = true;
    auto sameLine = [&first] {
        if (!first) ImGui::SameLine();
        first = false;
    };
    if (window_.AttackVisible && !started_) {
        sameLine();
        if (screen.Button(Tr("Útok"), ImVec2(120, 0))) {
            PressCombatAttack(main_.World(), window_);
            started_ = true;
            lastRound_ = 0;  // the first round at once
        }
    }
    if (window_.NuclearVisible && !started_) {
        sameLine();
        if (screen.Button(Tr("Atomový útok"), ImVec2(140, 0))) {
            nuclear_ = true;
            Close();
        }
    }
    if (window_.CancelVisible && !started_) {
        sameLine();
        if (screen.Button(Tr("Storno"), ImVec2(120, 0))) {
            CloseCombatWindow(main_.World(), window_);
            Close();
        }
    }
    if (window_.OkVisible) {
        sameLine();
        if (screen.Button("OK", ImVec2(120, 0))) {
            CloseCombatWindow(main_.World(), window_);
            Close();
        }
    }
    RunRoundWhenDue(screen);
}

void CombatWindow::OnCloseBox(Screen& screen) {
    if (!HasCloseBox()) return;  // a computer player's attack goes on
    CloseCombatWindow(main_.World(), window_);
    Close();
}

void OpenCombatOnScreen(MainWindow& mainWindow) {
    CombatWindow window(mainWindow);
    Screen& screen = mainWindow.GetScreen();
    screen.RunModal(window);
    if (window.NuclearChosen()) {
        CombatWindowState shown = window.Shown();
        PressCombatNuclearAttack(mainWindow.World(), shown);
        return;
    }
    if (window.Started() && !window.Ended() && !screen.Quitting()) {
        CombatContinues rest(window);
        screen.RunModal(rest);
    }
    mainWindow.RenderMapNow();
}


}  // namespace skyring::screen
