// Strength estimates: every unit is worth Health / ((MaxHealth + 10 x Attack) x MaxHealth) x 100,
// rounded, whoever owns it.
#include "ai/strength.h"

#include <cmath>

namespace skyring {

namespace {

using Real = long double;  // the rules compute the worth in extended precision

constexpr int64_t Overwhelming = 2147483647;  // the value of a unit whose type has no size

// The unit's worth; false when its type's size is 0 and the formula has no value.
bool UnitWorth(const GameWorld& world, const jednotka& unit, int64_t& worth) {
    const jednotkainfo& type = world.Rules.UnitTypes[unit.Type];
    // Example: MaxHealth 10, Attack 3 gives size (10 + 30) x 10 = 400; Health 10 gives 2.5, which
    // nearbyint in the default rounding mode makes 2, and Health 6 gives 1.5, made 2.
    const long double size = (Real(type.MaxHealth) + 10.0L * type.Attack) * type.MaxHealth;
    if (size == 0) return false;
    worth = int64_t(std::nearbyint(Real(unit.Health) / size * 100.0L));
    return true;
}

// attackers picks whether a unit counts by a nonzero Attack or Defence; a bad index, an off-map
// city or an unowned city counts 0.
int CountGarrison(const GameWorld& world, int city, bool attackers) {
    if (city < 1 || city >= int(world.Cities.size())) return 0;
    const mesto& c = world.Cities[city];
    if (!world.OnMap(c.X, c.Y) || c.Owner <= 0) return 0;
    int count = 0;
    for (uint32_t entry : world.Map[c.X][c.Y].UnitsHere) {
        if (entry == 0 || entry >= world.Units.size()) continue;
        const jednotka& u = world.Units[entry];
        if (u.Type == 0 || u.Owner != c.Owner || u.Health == 0 || !world.ValidUnitType(u.Type)) continue;
        const jednotkainfo& type = world.Rules.UnitTypes[u.Type];
        if ((attackers ? type.Attack : type.Defence) != 0) ++count;
    }
    return count;
}

int64_t SquareWorth(const GameWorld& world, int x, int y) {
    int64_t sum = 0;
    // Only the map array's bounds are checked here, not OnMap.
    if (x < 0 || y < 0 || x >= world.Map.Columns() || y >= world.Map.Rows()) return 0;
    for (uint32_t entry : world.Map[x][y].UnitsHere) {
        if (entry == 0 || entry >= world.Units.size()) continue;
        const jednotka& u = world.Units[entry];
        // Dead units and types beyond the rule table add nothing; Type 0 is not skipped.
        if (u.Health == 0 || u.Type >= world.Rules.UnitTypes.size()) continue;
        int64_t worth = 0;
        // A sizeless type sets the sum to Overwhelming, dropping what came before, and later units
        // add on top of it.
        if (UnitWorth(world, u, worth))
            sum += worth;
        else
            sum = Overwhelming;
    }
    return sum;
}

}  // namespace

int GarrisonAttackers(const GameWorld& world, int city) { return CountGarrison(world, city, true); }
int GarrisonDefenders(const GameWorld& world, int city) { return CountGarrison(world, city, false); }

uint8_t SquareStrengthRatio(const GameWorld& world, int ax, int ay, int dx, int dy) {
    const int64_t first = SquareWorth(world, ax, ay);
    const int64_t second = SquareWorth(world, dx, dy);
    // An empty square, or one whose units' worths round to 0, gives 255.
    if (second == 0) return 255;
    // Example: worths 3 against 2 give 150; 600 against 2 give 30000, capped at 255.
    const long double ratio = std::nearbyint(Real(first) / Real(second) * 100.0L);
    return ratio >= 255 ? 255 : uint8_t(ratio);
}

uint8_t UnitStrengthRatio(const GameWorld& world, int a, int d) {
    const jednotka& attacker = world.Units[a];
    const jednotka& defender = world.Units[d];
    // Checks run in this order: dead attacker 0, dead defender 100, then an invalid type on either
    // side 0.
    if (attacker.Health == 0) return 0;
    if (defender.Health == 0) return 100;
    if (!world.ValidUnitType(attacker.Type) || !world.ValidUnitType(defender.Type)) return 0;
    int64_t wa = 0, wd = 0;
    if (!UnitWorth(world, attacker, wa)) wa = Overwhelming;
    if (!UnitWorth(world, defender, wd)) wd = Overwhelming;
    if (wd == 0) return 255;
    const long double ratio = std::nearbyint(Real(wa) / Real(wd) * 100.0L);
    return ratio >= 255 ? 255 : uint8_t(ratio);
}

}  // namespace skyring
