// How a unit type is drawn: its class (from its special codes, its number and its name) and
// its tier (how far up its research ladder it stands among the types of its class).
#pragma once

#include "rule_names.h"

namespace art {

enum class UnitClass { Infantry, Tank, Aircraft, Ship, Space, Builder, Bomb, Raider };

// What the unit is for, from its numbers: a scout is fast and weak, a defender holds more than it
// strikes, an attacker the reverse. Soldiers and vehicles show it (shield, binoculars, bayonet).
enum class UnitRole { Line, Defender, Attacker, Scout };

struct UnitLook {
    UnitClass Class = UnitClass::Infantry;
    int Tier = 1;  // 1 .. 5
    UnitRole Role = UnitRole::Line;
    // What a soldier carries besides the rifle, from the type's name.
    enum Gear { NoGear, MachineGun, Sandbags, Grenade, Sniper, Launcher, Parachute, Mountain } Kit = NoGear;
    // Skyring: a unit of the gate's own research, drawn in its blue light.
    enum Variant { Plain, Artillery, Bomber, Helicopter, Submarine, Carrier, Satellite, Balloon, Skyring } Kind = Plain;
};

// The raider nation's unit type, fixed by the rules.
constexpr int RaiderUnitType = 184;

UnitClass ClassifyUnit(int type, const UnitTypeInfo& info);
UnitRole RoleOfUnit(const UnitTypeInfo& info);
UnitLook LookOfUnit(int type, const RuleNames& rules);

}  // namespace art
