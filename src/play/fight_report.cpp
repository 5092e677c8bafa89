// The fight reports. See fight_report.h.
#include "play/fight_report.h"

#include "world/notify.h"

namespace skyring {

namespace {

// A fighter as it was before the fight: a dead unit's record is emptied by KillUnit.
struct Fighter {
    // Unit keeps the number asked for even when it is out of range, so Survived can look the slot
    // up again after the fight; the other fields stay 0 or empty for such a number.
    int Unit = 0;
    int Owner = 0;
    Phrase Type;  // the unit type's name, or what stands for it
    int X = 0, Y = 0;
};


// Must run before the combat window opens, because KillUnit empties a dead unit's record; an
// out-of-range number returns owner 0, an empty type and position 0, 0.
Fighter Capture(const GameWorld& world, int u) {
    Fighter f;
    f.Unit = u;
    if (u < 1 || u >= int(world.Units.size())) return f;
    const jednotka& unit = world.Units[u];
    f.Owner = unit.Owner;
    // A type number outside the rules is shown by its number, e.g. "jednotka typu 7", so a bad
    // record still yields a readable line.
    f.Type = world.ValidUnitType(unit.Type) ? NameAlone(world.Rules.UnitTypes[unit.Type].Name)
                                            : Say("jednotka typu {1}", unit.Type);
    f.X = unit.X;
    f.Y = unit.Y;
    return f;
}

// A fighter counts as alive only if its slot is live and still has the owner captured before the
// fight; a slot now live under another owner counts as fallen.
bool Survived(const GameWorld& world, const Fighter& f) {
    if (f.Unit < 1 || f.Unit >= int(world.Units.size())) return false;
    const jednotka& unit = world.Units[f.Unit];
    return unit.IsLive() && unit.Owner == f.Owner;
}

// Owner 1 is the one addressed as "vás"; an unknown owner number is shown as a bare number, and
// the nation is added in brackets only when it is not empty.
Phrase PlayerName(const GameWorld& world, int owner) {
    if (owner == 1) return Say("vás");
    if (owner < 1 || owner >= int(world.Players.size())) return Say("hráče {1}", owner);
    const hraciinfo& p = world.Players[owner];
    if (p.Nation.empty()) return Say("hráče {1}", Name(p.Name));
    return Say("hráče {1} ({2})", Name(p.Name), Name(p.Nation));
}

Phrase Where(const Fighter& f) { return Say("X: {1} Y: {2}", f.X, f.Y); }

}  // namespace

void FightWithPlayer(GameWorld& world, int attacker, int defender) {
    world.Combat.Attacker = attacker;
    world.Combat.Defender = defender;
    const Fighter a = Capture(world, attacker), d = Capture(world, defender);
    // Taken before the window opens: an explosion that was already running counts as this fight's
    // bomb only if the window changed BombUnit.
    const bool bombBefore = world.Combat.ExplosionActive;
    const int64_t bombUnitBefore = world.Combat.BombUnit;
    world.UI().OpenCombat(world);

    // Read after the window returns, since OpenCombat fights the whole fight; compared against the
    // snapshots taken above.
    const bool aLives = Survived(world, a), dLives = Survived(world, d);
    const bool bomb = world.Combat.ExplosionActive && (!bombBefore || world.Combat.BombUnit != bombUnitBefore);
    Phrase outcome;
    if (bomb) outcome = Say("útočník odpálil atomovou bombu");
    else if (!aLives && !dLives) outcome = Say("padli oba");
    else if (!dLives) outcome = Say("obránce padl");
    else if (!aLives) outcome = Say("útočník padl");
    else outcome = Say("k boji nedošlo, oba přežili");
    // Written for every outcome, the bomb included, before any switch is consulted.
    LogOnly(world, Say("Souboj na {1}: {2} ({3}) útočí na {4} ({5}) – {6}.", Where(d), a.Type, PlayerName(world, a.Owner), d.Type,
                       PlayerName(world, d.Owner), outcome));

    // Who lost whom, as the switches ask (the log line above is kept either way).
    auto lost = [&](const Fighter& mine, const Fighter& other) {
        if (world.Options.On(SwitchReportUnitDeath))
            world.UI().Message(Say("Vaše jednotka {1} padla na {2} v souboji s jednotkou {3} {4}.", mine.Type, Where(mine),
                                   other.Type, PlayerName(world, other.Owner)));
    };
    auto killed = [&](const Fighter& mine, const Fighter& other) {
        if (world.Options.On(SwitchReportEnemyDeath))
            world.UI().Message(Say("Vaše jednotka {1} zničila jednotku {2} {3} na {4}.", mine.Type, other.Type,
                                   PlayerName(world, other.Owner), Where(other)));
    };
    // Returns only after the log line, so a bomb gets its log entry but neither switch message.
    if (bomb) return;  // the explosion tells its own story
    if (a.Owner == 1 && !aLives) lost(a, d);
    if (d.Owner == 1 && !dLives) lost(d, a);
    // A kill is reported only when the player's unit lived through it and the other side is not
    // player 1, so a fight between two of the player's own units reports only losses.
    if (a.Owner == 1 && d.Owner != 1 && !dLives && aLives) killed(a, d);
    if (d.Owner == 1 && a.Owner != 1 && !aLives && dLives) killed(d, a);
}

}  // namespace skyring
