// The combat window ("Souboj"): both units with their strengths and health gauges, and which of
// its buttons show. Opened for every fight that involves player 1; the fight itself is the play
// rules' (play/combat.h).
#pragma once

#include <string>

#include "world/world.h"

namespace skyring {

enum class GaugeColour { Blue, Green, Yellow, Red };

// Health as a rounded percentage of the type's MaxHealth (0 for a type without health).
int HealthPercent(int health, int maxHealth);
// The gauge colour rule, applied in order so that the last matching line wins:
// <= 100 blue, <= 80 green, < 50 yellow, <= 20 red.
GaugeColour GaugeColourFor(int percent);

// One side of the window.
struct CombatSide {
    int Unit = 0;
    int Picture = 0;        // the unit picture is indexed by unit type
    std::string Attack;     // "Útok : " + attack
    std::string Defence;    // "Obrana : " + defence
    std::string Health;     // "Zdraví : " + health
    std::string Player;     // "Útočí hráč : " / "Brání se hráč : " + owner
    std::string Bonus;      // the fixed bonus label
    int Gauge = 0;
    GaugeColour Colour = GaugeColour::Blue;
};

// What the window shows: both sides and which buttons are visible.
struct CombatWindowState {
    CombatSide Attacker;
    CombatSide Defender;
    bool AttackVisible = true;   // "Útok"
    bool CancelVisible = true;   // "Storno"
    bool OkVisible = false;      // "OK"
    bool NuclearVisible = false; // "Atomový útok"
};

// Fills both sides from the units in world.Combat (after every round too), the texts in the
// player's language.
void DescribeCombat(GameWorld& world, CombatWindowState& window);

// Opening: stops the map timer, chooses the buttons ("Atomový útok" for a bomb, else
// "Útok"; no "Storno" when a computer player attacks) and describes both sides.
CombatWindowState OpenCombatWindow(GameWorld& world);
// "Útok": both players' relations toward each other are capped at war. The caller then runs
// CombatRound every 50 ms until it returns true.
void PressCombatAttack(GameWorld& world, CombatWindowState& window);
// After each round the window offers only "OK".
void ShowCombatRoundButtons(CombatWindowState& window);
// "Storno" and "OK": close the window (the map timer runs again). A fight already started
// goes on to its end.
void CloseCombatWindow(GameWorld& world, CombatWindowState& window);
// "Atomový útok": the bomb goes off on the defender's square; closes the window.
void PressCombatNuclearAttack(GameWorld& world, CombatWindowState& window);

}  // namespace skyring
