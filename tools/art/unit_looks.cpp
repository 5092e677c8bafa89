// Choosing a unit type's look from the rule set.
#include "unit_looks.h"

#include <algorithm>

namespace art {

namespace {

bool Contains(const std::string& name, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (name.find(w) != std::string::npos) return true;
    return false;
}

}  // namespace

UnitClass ClassifyUnit(int type, const UnitTypeInfo& u) {
    // Special codes decide first: they are what the game itself acts on.
    if (u.Has(1)) return UnitClass::Builder;
    if (u.Has(6)) return UnitClass::Bomb;
    if (type == RaiderUnitType || Contains(u.Name, {"najezd", "lupic", "barbar", "pirat", "bandit", "kharun"})) return UnitClass::Raider;
    if (u.Has(5)) return UnitClass::Space;
    if (u.Has(4)) return UnitClass::Aircraft;
    if (u.Has(7) && !u.Has(3)) return UnitClass::Ship;
    // A land unit (or one without movement codes): the research field and the name tell
    // foot soldiers from machines.
    if (u.ReqField1 == 5 || Contains(u.Name, {"vesmir", "orbit", "druzic"})) return UnitClass::Space;
    if (u.ReqField1 == 3 || Contains(u.Name, {"letad", "stihac", "bombard", "vrtuln"})) return UnitClass::Aircraft;
    if (u.ReqField1 == 4 || Contains(u.Name, {"lod", "clun", "ponork", "kriznik", "torpedo", "fregat", "korvet"}))
        return u.Has(3) ? UnitClass::Tank : UnitClass::Ship;
    if (u.ReqField1 == 1) return UnitClass::Infantry;  // "protitankista" is a soldier
    if (u.ReqField1 == 2 || Contains(u.Name, {"tank", "obrnen", "del", "houfnic", "raket", "transport", "vuz"}))
        return UnitClass::Tank;
    return UnitClass::Infantry;
}

UnitRole RoleOfUnit(const UnitTypeInfo& u) {
    if (Contains(u.Name, {"pruzkum", "hlidk", "zved"})) return UnitRole::Scout;
    if (u.Moves >= 2 && u.Attack + u.Defence <= 4) return UnitRole::Scout;
    // A third more of one than of the other decides; balanced units are the line.
    if (u.Defence * 3 >= u.Attack * 4 && u.Defence > u.Attack) return UnitRole::Defender;
    if (u.Attack * 3 >= u.Defence * 4 && u.Attack > u.Defence) return UnitRole::Attacker;
    return UnitRole::Line;
}

UnitLook LookOfUnit(int type, const RuleNames& rules) {
    UnitLook look;
    const UnitTypeInfo& u = rules.Units.at(size_t(type));
    look.Class = ClassifyUnit(type, u);
    look.Role = RoleOfUnit(u);
    // Tier: the type's research level against the highest level of any type of its class.
    int level = std::max(u.ReqLevel1, u.ReqLevel2), top = 0;
    for (size_t t = 1; t < rules.Units.size(); ++t)
        if (ClassifyUnit(int(t), rules.Units[t]) == look.Class)
            top = std::max<int>(top, std::max(rules.Units[t].ReqLevel1, rules.Units[t].ReqLevel2));
    look.Tier = top == 0 ? 1 : 1 + std::min(4, level * 5 / (top + 1));
    const std::string& n = u.Name;
    static const std::pair<const char*, UnitLook::Gear> kits[] = {
        {"kulomet", UnitLook::MachineGun}, {"zakop", UnitLook::Sandbags},   {"granat", UnitLook::Grenade},
        {"odstrel", UnitLook::Sniper},     {"protitank", UnitLook::Launcher}, {"raketomet", UnitLook::Launcher},
        {"vysadk", UnitLook::Parachute},   {"horsk", UnitLook::Mountain},   {"posadk", UnitLook::Sandbags},
        {"planetarn", UnitLook::Sandbags},
    };
    for (const auto& [word, kit] : kits)
        if (look.Kit == UnitLook::NoGear && Contains(n, {word})) look.Kit = kit;
    if (Contains(n, {"bombard"})) look.Kind = UnitLook::Bomber;
    else if (Contains(n, {"balon", "vzducholod"})) look.Kind = UnitLook::Balloon;
    else if (Contains(n, {"vrtuln", "helikop"})) look.Kind = UnitLook::Helicopter;
    else if (Contains(n, {"ponork"})) look.Kind = UnitLook::Submarine;
    else if (Contains(n, {"letadlov", "nosic"})) look.Kind = UnitLook::Carrier;
    else if (Contains(n, {"druzic", "satelit", "sonda"})) look.Kind = UnitLook::Satellite;
    else if (Contains(n, {"del", "houfnic", "minomet", "raketomet", "artiler", "kanon", "bater"})) look.Kind = UnitLook::Artillery;
    else if (u.ReqField1 == 7 || u.ReqField2 == 7) look.Kind = UnitLook::Skyring;
    return look;
}

}  // namespace art
