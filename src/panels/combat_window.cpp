// The combat window. See combat_window.h.
#include "panels/combat_window.h"

#include <cmath>

#include "play/combat.h"
#include "world/language.h"

namespace skyring {

namespace {

// playerForm has the owner's gap: "Útočí hráč : {1}".
void DescribeSide(GameWorld& world, int unit, const char* playerForm, const char* bonus, CombatSide& side) {
    // Reset first, so a side whose unit is invalid keeps no texts from an earlier fight; such a
    // side gets only its unit number and bonus label.
    side = CombatSide{};
    side.Unit = unit;
    side.Bonus = bonus;
    if (unit < 1 || unit >= int(world.Units.size())) return;
    const jednotka& u = world.Units[unit];
    const bool known = world.ValidUnitType(u.Type);
    // An unknown type is read from a default-constructed type instead of the rule table.
    const jednotkainfo empty;
    const jednotkainfo& type = known ? world.TypeOf(u) : empty;
    side.Picture = u.Type;
    side.Attack = Format(Tr("Útok : {1}"), type.Attack);
    side.Defence = Format(Tr("Obrana : {1}"), type.Defence);
    side.Health = Format(Tr("Zdraví : {1}"), u.Health);
    side.Player = Format(playerForm, u.Owner);
    // The gauge and its colour follow the unit's health against its type's maximum.
    side.Gauge = HealthPercent(u.Health, type.MaxHealth);
    side.Colour = GaugeColourFor(side.Gauge);
}

}  // namespace

int HealthPercent(int health, int maxHealth) {
    // A maximum of 0 or less gives 0 rather than dividing by it. E.g. 37 of 50 gives 74; health
    // above the maximum gives more than 100.
    if (maxHealth <= 0) return 0;
    return int(std::nearbyint(double(health) / double(maxHealth) * 100.0));
}

GaugeColour GaugeColourFor(int percent) {
    // Later tests overwrite earlier ones: 74 → green, 50 → green, 49 → yellow, 20 → red; anything
    // above 100 stays blue.
    GaugeColour colour = GaugeColour::Blue;
    if (percent <= 100) colour = GaugeColour::Blue;
    if (percent <= 80) colour = GaugeColour::Green;
    if (percent < 50) colour = GaugeColour::Yellow;
    if (percent <= 20) colour = GaugeColour::Red;
    return colour;
}

void DescribeCombat(GameWorld& world, CombatWindowState& window) {
    // No rule gives a bonus in a fight (the round formula uses the bare strengths): 0 % each.
    DescribeSide(world, world.Combat.Attacker, Tr("Útočí hráč : {1}"), Tr("Bonus k útoku : 0%"), window.Attacker);
    DescribeSide(world, world.Combat.Defender, Tr("Brání se hráč : {1}"), Tr("Bonus k obraně : 0%"), window.Defender);
}

CombatWindowState OpenCombatWindow(GameWorld& world) {
    CombatWindowState window;
    world.UI().SetMapTimer(false);
    const int attacker = world.Combat.Attacker;
    // "Storno" is hidden only for an existing attacker owned by someone other than player 1.
    if (attacker >= 1 && attacker < int(world.Units.size()) && world.Units[attacker].Owner != 1)
        window.CancelVisible = false;  // the human cannot decline a computer player's attack
    window.NuclearVisible = FightUsesBomb(world);
    // "Útok" needs an attacker and is hidden whenever "Atomový útok" shows.
    window.AttackVisible = attacker > 0 && !window.NuclearVisible;
    DescribeCombat(world, window);
    return window;
}

void PressCombatAttack(GameWorld& world, CombatWindowState& window) { BeginFight(world); }

void ShowCombatRoundButtons(CombatWindowState& window) {
    window.AttackVisible = false;
    window.CancelVisible = false;
    window.OkVisible = true;
}

void CloseCombatWindow(GameWorld& world, CombatWindowState& window) {
    // The buttons go back to their opening defaults, so the next fight starts from them.
    window.AttackVisible = true;
    window.CancelVisible = true;
    window.OkVisible = false;
    world.UI().SetMapTimer(true);
}

void PressCombatNuclearAttack(GameWorld& world, CombatWindowState& window) { SetOffBombInFight(world); }

}  // namespace skyring
