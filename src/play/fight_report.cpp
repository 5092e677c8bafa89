// The fight reports. See fight_report.h.
#include "play/fight_report.h"

#include "world/notify.h"

namespace skyring {

namespace {

// A fighter as it was before the fight: a dead unit's record is emptied by KillUnit.
struct Fighter {
    int Unit = 0;
    int Owner = 0;
    std::string Type;
    int X = 0, Y = 0;
};

Fighter Capture(const GameWorld& world, int u) {
    Fighter f;
    f.Unit = u;
    if (u < 1 || u >= int(world.Units.size())) return f;
    const jednotka& unit = world.Units[u];
    f.Owner = unit.Owner;
    f.Type = world.ValidUnitType(unit.Type) ? world.Rules.UnitTypes[unit.Type].Name : "jednotka typu " + std::to_string(unit.Type);
    f.X = unit.X;
    f.Y = unit.Y;
    return f;
}

bool Survived(const GameWorld& world, const Fighter& f) {
    if (f.Unit < 1 || f.Unit >= int(world.Units.size())) return false;
    const jednotka& unit = world.Units[f.Unit];
    return unit.IsLive() && unit.Owner == f.Owner;
}

std::string PlayerName(const GameWorld& world, int owner) {
    if (owner == 1) return "vás";
    if (owner < 1 || owner >= int(world.Players.size())) return "hráče " + std::to_string(owner);
    const hraciinfo& p = world.Players[owner];
    return "hráče " + p.Name + (p.Nation.empty() ? "" : " (" + p.Nation + ")");
}

std::string Where(const Fighter& f) { return "X: " + std::to_string(f.X) + " Y: " + std::to_string(f.Y); }

}  // namespace

void FightWithPlayer(GameWorld& world, int attacker, int defender) {
    world.Combat.Attacker = attacker;
    world.Combat.Defender = defender;
    const Fighter a = Capture(world, attacker), d = Capture(world, defender);
    const bool bombBefore = world.Combat.ExplosionActive;
    const int64_t bombUnitBefore = world.Combat.BombUnit;
    world.UI().OpenCombat(world);

    const bool aLives = Survived(world, a), dLives = Survived(world, d);
    const bool bomb = world.Combat.ExplosionActive && (!bombBefore || world.Combat.BombUnit != bombUnitBefore);
    std::string outcome;
    if (bomb) outcome = "útočník odpálil atomovou bombu";
    else if (!aLives && !dLives) outcome = "padli oba";
    else if (!dLives) outcome = "obránce padl";
    else if (!aLives) outcome = "útočník padl";
    else outcome = "k boji nedošlo, oba přežili";
    LogOnly(world, "Souboj na " + Where(d) + ": " + a.Type + " (" + PlayerName(world, a.Owner) + ") útočí na " + d.Type + " (" +
                   PlayerName(world, d.Owner) + ") – " + outcome + ".");

    // Who lost whom, as the switches ask (the log line above is kept either way).
    auto lost = [&](const Fighter& mine, const Fighter& other) {
        if (world.Options.On(SwitchReportUnitDeath))
            world.UI().Message("Vaše jednotka " + mine.Type + " padla na " + Where(mine) + " v souboji s jednotkou " + other.Type +
                               " " + PlayerName(world, other.Owner) + ".");
    };
    auto killed = [&](const Fighter& mine, const Fighter& other) {
        if (world.Options.On(SwitchReportEnemyDeath))
            world.UI().Message("Vaše jednotka " + mine.Type + " zničila jednotku " + other.Type + " " +
                               PlayerName(world, other.Owner) + " na " + Where(other) + ".");
    };
    if (bomb) return;  // the explosion tells its own story
    if (a.Owner == 1 && !aLives) lost(a, d);
    if (d.Owner == 1 && !dLives) lost(d, a);
    if (a.Owner == 1 && d.Owner != 1 && !dLives && aLives) killed(a, d);
    if (d.Owner == 1 && a.Owner != 1 && !aLives && dLives) killed(d, a);
}

}  // namespace skyring
