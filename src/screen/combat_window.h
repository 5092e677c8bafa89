// CombatWindow, "Souboj": the fight between two units, opened for every fight that involves player 1.
// Both units with their pictures, strengths and health gauges; "Útok" starts rounds every 50 ms
// until a unit dies; "Storno" declines (not offered when a computer player attacks); "OK"
// closes; "Atomový útok" sets a bomb off instead. A fight closed with "OK" before its end goes
// on to its end in a small box "Souboj pokračuje", so the engine's call returns only then.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "panels/combat_window.h"
#include "play/combat.h"
#include "screen/modal_window.h"

namespace skyring::screen {

class MainWindow;

constexpr int CombatRoundInterval = 50;  // ms between rounds

class CombatWindow : public ModalWindow {
public:
    explicit CombatWindow(MainWindow& mainWindow);
    ~CombatWindow() override;

    void Draw(Screen& screen) override;
    void OnCloseBox(Screen& screen) override;
    // A computer player's attack cannot be escaped: no close box until the fight is over.
    bool HasCloseBox() const override { return !computerAttack_ || ended_; }

    // One round when 50 ms have passed since the last (after the frame).
    void RunRoundWhenDue(Screen& screen);
    bool Started() const { return started_; }
    bool Ended() const { return ended_; }
    bool NuclearChosen() const { return nuclear_; }
    bool ComputerAttack() const { return computerAttack_; }
    const CombatWindowState& Shown() const { return window_; }
    // The line under the fight when it is over: who won.
    std::string Outcome() const;

private:
    void DrawSide(Screen& screen, const CombatSide& side, const char* heading);
    void Round();

    MainWindow& main_;
    CombatWindowState window_;
    bool computerAttack_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool nuclear_ = false;
    bool roundPending_ = false;
    uint64_t lastRound_ = 0;
    SDL_TimerID wakeTimer_ = 0;
};

// The engine's OpenCombat on the screen: returns when the fight is over (or declined).
void OpenCombatOnScreen(MainWindow& mainWindow);

// The colour of a health gauge.
ImU32 GaugeColourValue(GaugeColour colour);

}  // namespace skyring::screen
