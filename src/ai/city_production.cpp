// The production ladder of computer cities, for the player CurrentPlayer who owns the city.
#include "ai/city_production.h"

#include <string>

#include "ai/ai_constants.h"
#include "ai/square_rules.h"
#include "ai/strength.h"
#include "turn/research.h"
#include "world/notify.h"

namespace skyring {

namespace {

// The race's list of allowed unit types; a type listed twice counts twice.
const std::vector<uint16_t>* AllowedUnits(const GameWorld& world, const hraciinfo& player) {
    // A race number beyond the rules' military groups gives no list, and every caller then leaves
    // the city's production as it was.
    if (player.Race >= world.Rules.MilitaryGroups.size()) return nullptr;
    return &world.Rules.MilitaryGroups[player.Race].AllowedUnits;
}

// Null when CurrentPlayer is not an index of Players; each chooser below then returns without
// setting anything.
const hraciinfo* CurrentPlayerRecord(const GameWorld& world) {
    return world.CurrentPlayer < world.Players.size() ? &world.Players[world.CurrentPlayer] : nullptr;
}

// Kind 1 scores cost per defence and kind 2 per attack. Types start at 1, so type 0 is never
// picked. Only researched types listed for the race count, and because the test is best >= score,
// a tie goes to the higher type number.
void ChooseBestUnit(GameWorld& world, int city, int kind) {
    const hraciinfo* player = CurrentPlayerRecord(world);
    if (!player) return;
    const auto* allowed = AllowedUnits(world, *player);
    if (!allowed) return;
    float best = 1e18f;
    int choice = 0;
    for (int t = 1; t < int(world.Rules.UnitTypes.size()); ++t) {
        if (!UnitTypeResearched(world, *player, t)) continue;
        for (uint16_t listed : *allowed) {
            if (listed != t) continue;
            const float score = UnitCostScore(world, t, city, kind);
            if (best >= score) {
                best = score;
                choice = t;
            }
        }
    }
    // The pick takes effect only if some type was found and the lowest score is above zero and
    // below about 1e18. A NaN score never passes the >= test above. Otherwise the city keeps
    // producing nothing.
    if (best > 0 && (long double)best < 999999999999999999.0L && choice != 0) {
        mesto& c = world.Cities[city];
        c.ProducingUnit = choice;
        c.ProducingBuilding = 0;
        // Defenders are sent out as garrison units and attackers as hunters.
        c.NextUnitRole = kind == 1 ? RoleGarrison : RoleHunter;
    }
}

// Looks for a living builder of CurrentPlayer in the 7 x 7 block around the city. Entry 0 and
// entries past the unit table are skipped.
bool BuilderNear(const GameWorld& world, const mesto& c) {
    for (int x = c.X - CityScanRadius; x <= c.X + CityScanRadius; ++x) {
        for (int y = c.Y - CityScanRadius; y <= c.Y + CityScanRadius; ++y) {
            if (!world.OnMap(x, y)) continue;
            for (uint32_t entry : world.Map[x][y].UnitsHere) {
                if (entry == 0 || entry >= world.Units.size()) continue;
                const jednotka& u = world.Units[entry];
                if (u.Owner == world.CurrentPlayer && u.Health != 0 && u.Type != 0 && world.ValidUnitType(u.Type) &&
                    world.Rules.UnitTypes[u.Type].HasSpecial(SpecialBuilder))
                    return true;
            }
        }
    }
    return false;
}

// Counts city squares in the block of side 2 x radius + 1, including the city's own square when it
// holds a city. With radius 10 the block is 21 x 21.
int CitySquaresAround(const GameWorld& world, const mesto& c, int radius) {
    int count = 0;
    for (int x = c.X - radius; x <= c.X + radius; ++x)
        for (int y = c.Y - radius; y <= c.Y + radius; ++y)
            if (world.OnMap(x, y) && world.Map[x][y].Building == BuildingCity) ++count;
    return count;
}

// Squares of the player around the city where a field could still be laid. Each is reported
// with the city's coordinates when the player asked for production notices.
bool UnwateredSquaresAround(GameWorld& world, const mesto& c) {
    // The scan does not stop at the first match, so every matching square sends its own notice.
    bool found = false;
    for (int x = c.X - CityScanRadius; x <= c.X + CityScanRadius; ++x) {
        for (int y = c.Y - CityScanRadius; y <= c.Y + CityScanRadius; ++y) {
            if (!world.OnMap(x, y)) continue;
            const udaje& sq = world.Map[x][y];
            if (sq.Building == BuildingCity || sq.Building == BuildingField || sq.Building == BuildingFieldRoad) continue;
            if (sq.SurfaceOwner != world.CurrentPlayer || !TerrainTakes(world, BuildingField, sq.Terrain)) continue;
            NotifySwitchable(world, SwitchCityUnitMessages, LogKind::Message,
                             Say("Nalezl v okoli mesta ctverec na kterem se pracuje a potreboval by zavlazeni X: {1} Y: {2}", c.X,
                                 c.Y));
            found = true;
        }
    }
    return found;
}

}  // namespace

// Example: Cost[1] 10, Cost[2] 5, Cost[3] and Cost[4] 0 and Price 20 give 40 + 10 + 40 = 90. A
// size-3 city makes that 30. For kind 1, Defence 2 and MaxHealth 10 make it 30 / 21, about 1.43.
float UnitCostScore(const GameWorld& world, int type, int city, int kind) {
    const jednotkainfo& t = world.Rules.UnitTypes[type];
    const mesto& c = world.Cities[city];
    float s = 4.0f * float(t.Cost[1]) + 2.0f * float(t.Cost[2]);
    // Resources 3 and 4 add to the score only when the city's store already covers them.
    if (c.Store[3] >= t.Cost[3]) s += 8.0f * float(t.Cost[3]);
    if (c.Store[4] >= t.Cost[4]) s += 16.0f * float(t.Cost[4]);
    s += 2.0f * float(t.Price);
    s /= float(c.Size);
    // Two 16-bit figures multiplied: up to 65535 x 65535, beyond a 32-bit int.
    if (kind == 1) s /= float(int64_t(t.Defence) * t.MaxHealth + 1);
    if (kind == 2) s /= float(int64_t(t.Attack) * t.MaxHealth + 1);
    return s;
}

void ChooseBestDefender(GameWorld& world, int city) { ChooseBestUnit(world, city, 1); }
void ChooseBestAttacker(GameWorld& world, int city) { ChooseBestUnit(world, city, 2); }

void ChooseRandomUnit(GameWorld& world, int city, void (*fallback)(GameWorld&, int)) {
    // Reseeding from the clock makes this choice independent of the world's seed. A draw of 81 or
    // more goes to the fallback.
    world.Rng.ReseedFromClock();
    if (world.Rng.Next(101) >= 81) {
        fallback(world, city);
        return;
    }
    const hraciinfo* player = CurrentPlayerRecord(world);
    if (!player) return;
    const auto* allowed = AllowedUnits(world, *player);
    if (!allowed) return;
    mesto& c = world.Cities[city];
    std::vector<int> candidates;
    for (int t = 1; t < int(world.Rules.UnitTypes.size()); ++t) {
        const jednotkainfo& type = world.Rules.UnitTypes[t];
        if (!UnitTypeResearched(world, *player, t) || type.Attack == 0 || type.Defence == 0) continue;
        // Affordability tests only stores 3 and 4 and the player's money. A type listed twice
        // enters the candidates twice, which doubles its chance.
        if (c.Store[3] < type.Cost[3] || c.Store[4] < type.Cost[4] || player->Money < type.Price) continue;
        for (uint16_t listed : *allowed)
            if (listed == t) candidates.push_back(t);
    }
    if (candidates.empty()) return;
    const uint32_t r = world.Rng.Next(uint32_t(candidates.size()));
    c.ProducingUnit = candidates[r];
    c.ProducingBuilding = 0;
    c.NextUnitRole = RoleGarrison;
}

void ChooseBuilder(GameWorld& world, int city) {
    mesto& c = world.Cities[city];
    // No role is set here, and a city of size 1 or less gets nothing.
    if (c.Size <= 1) return;
    c.ProducingUnit = ComputerBuilderType;
    c.ProducingBuilding = 0;
}

void ChooseRandomBuilding(GameWorld& world, int city) {
    world.Rng.ReseedFromClock();
    mesto& c = world.Cities[city];
    // Research is checked for the city's owner, not for CurrentPlayer. With no researched building
    // the city gets building 0, which means nothing.
    if (c.Owner < 0 || c.Owner >= int(world.Players.size())) return;
    const hraciinfo& owner = world.Players[c.Owner];
    std::vector<int> researched;
    for (int b = 1; b < int(world.Rules.CityBuildingTypes.size()); ++b)
        if (BuildingTypeResearched(world, owner, b)) researched.push_back(b);
    const uint32_t r = world.Rng.Next(uint32_t(researched.size()));
    c.ProducingBuilding = researched.empty() ? 0 : researched[r];
}

void ChooseProduction(GameWorld& world, int city) {
    mesto& c = world.Cities[city];
    // Only an idle, populated city whose owner number is above 0 is handled. The steps below run
    // in order and the first one that applies decides.
    if (c.ProducingUnit != 0 || c.ProducingBuilding != 0 || c.Size <= 0 || c.Owner <= 0) return;
    const hraciinfo* player = CurrentPlayerRecord(world);
    if (!player) return;
    const int aggression = player->Aggression;

    if (GarrisonDefenders(world, city) == 0) {
        ChooseBestDefender(world, city);
        return;
    }
    if (!BuilderNear(world, c)) {
        // A city that asks for a builder and cannot have one (size 1) makes nothing this turn.
        if (CitySquaresAround(world, c, SettlerCityRadius) < SettlerCityLimit) {
            ChooseBuilder(world, city);
            return;
        }
        if (UnwateredSquaresAround(world, c)) {
            ChooseBuilder(world, city);
            return;
        }
    }
    // Example: size 12 and aggression 150 give (12 / 5) x (150 / 100 + 1) + 1 = 2 x 2 + 1 = 5, so
    // a city with fewer than 5 defenders draws a random garrison unit.
    if (GarrisonDefenders(world, city) < (c.Size / 5) * (aggression / 100 + 1) + 1) {
        ChooseRandomUnit(world, city, ChooseBestDefender);
        return;
    }
    if (GarrisonAttackers(world, city) == 0) {
        ChooseBestAttacker(world, city);
        return;
    }
    // Aggression below 50 skips this step. With aggression 150, b is 3, and a size-12 city wants 3
    // x (2 + 1) + 1 = 10 defenders before it turns to buildings.
    const int b = aggression / 50;
    if (b > 0 && GarrisonDefenders(world, city) < b * (c.Size / 5 + 1) + 1) {
        ChooseRandomUnit(world, city, ChooseBestAttacker);
        return;
    }
    ChooseRandomBuilding(world, city);
}

}  // namespace skyring
