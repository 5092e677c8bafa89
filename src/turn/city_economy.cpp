// The monthly economy of a city: building upkeep and effects, specialists, worked squares,
// eating, growth and starvation. Stores are 64-bit and a saved game may hold any value in them:
// they saturate at their limits rather than overflow.
#include "turn/city_economy.h"

#include <algorithm>
#include <limits>
#include <string>

#include "world/city_names.h"
#include "world/notify.h"
#include "world/saturating.h"

namespace skyring {

namespace {

bool ValidCity(const GameWorld& world, int city) { return city >= 1 && city < int(world.Cities.size()); }

bool InGrid(const GameWorld& world, int x, int y) {
    return x >= 0 && x < world.Map.Columns() && y >= 0 && y < world.Map.Rows();
}

const povrchudaje* TerrainOf(const GameWorld& world, const udaje& square) {
    if (square.Terrain >= world.Rules.TerrainTypes.size()) return nullptr;
    return &world.Rules.TerrainTypes[square.Terrain];
}

int32_t FoodYieldOf(const GameWorld& world, const udaje& square) {
    const povrchudaje* terrain = TerrainOf(world, square);
    return terrain ? terrain->Yield[1] : 0;
}

// Square pollution is a 16-bit amount: a building never pushes it past the limit or below 0.
void AddPollution(udaje& square, int32_t amount) {
    square.Pollution = uint16_t(std::clamp<int64_t>(int64_t(square.Pollution) + amount, 0, UINT16_MAX));
}

void AddToStore(mesto& city, int resource, int64_t amount) {
    city.Store[resource] = SaturatingAdd(city.Store[resource], amount);
}

void PopulationMessage(GameWorld& world, const Phrase& text) {
    NotifySwitchable(world, SwitchPopulationMessages, LogKind::Message, text);
}

// What a working building does with its Production, by its Effect code. The money and science
// bonuses are percentages held in 8 bits, so three buildings of 100 % give 44 %.
void ApplyBuildingEffect(const budovymesta& building, mesto& city, hraciinfo& owner, uint8_t& moneyBonus,
                         uint8_t& scienceBonus) {
    const int64_t amount = building.Production;
    switch (building.Effect) {
        case EffectFood: AddToStore(city, ResourceFood, amount); break;
        case EffectWork: AddToStore(city, ResourceWork, amount); break;
        case EffectPlutonium: AddToStore(city, ResourcePlutonium, amount); break;
        case EffectVardium: AddToStore(city, ResourceVardium, amount); break;
        case EffectMoney: owner.Money += amount; break;
        case EffectMoneyBonus: moneyBonus = uint8_t(moneyBonus + uint8_t(building.Production)); break;
        case EffectResearch: owner.ResearchPoints += amount; break;
        case EffectResearchBonus: scienceBonus = uint8_t(scienceBonus + uint8_t(building.Production)); break;
        case EffectPlutoniumToWork:
            if (city.Store[ResourcePlutonium] >= amount) {
                city.Store[ResourcePlutonium] -= amount;
                AddToStore(city, ResourceWork, amount);
            }
            break;
        case EffectVardiumToWork:
            if (city.Store[ResourceVardium] >= amount) {
                city.Store[ResourceVardium] -= amount;
                AddToStore(city, ResourceWork, amount);
            }
            break;
        default: break;  // described in the production menu, no effect in the month
    }
}

}  // namespace

SquarePosition CitySlotSquare(const GameWorld& world, int city, int slot) {
    if (!ValidCity(world, city) || slot < 1 || slot > 13) return {};
    const mesto& c = world.Cities[city];
    return {c.X + CitySlotOffsets[slot].dx, c.Y + CitySlotOffsets[slot].dy};
}

void ProcessCityTurn(GameWorld& world, int city) {
    if (!ValidCity(world, city)) return;
    mesto& c = world.Cities[city];
    // An owner that is no player of this game (a damaged saved game) has no treasury to book to.
    if (c.Size < 1 || c.Owner < 1 || c.Owner >= int(world.Players.size())) return;
    hraciinfo& owner = world.Players[c.Owner];
    udaje* square = InGrid(world, c.X, c.Y) ? &world.Map[c.X][c.Y] : nullptr;

    // Buildings, paid in list order: when money runs short the later ones stay idle.
    uint8_t moneyBonus = 0;
    uint8_t scienceBonus = 0;
    const auto& types = world.Rules.CityBuildingTypes;
    for (size_t i = 1; i < c.Buildings.size(); ++i) {
        const int type = c.Buildings[i];
        if (type < 1 || type >= int(types.size())) continue;
        const budovymesta& building = types[type];
        if (owner.Money < building.Upkeep) continue;
        owner.Money -= building.Upkeep;
        if (square) AddPollution(*square, building.Pollution);
        ApplyBuildingEffect(building, c, owner, moneyBonus, scienceBonus);
    }

    // Specialists earn with the city's bonuses, fractions kept.
    owner.ResearchPoints += (scienceBonus / 100.0L + 1) * c.Specialists[2];
    owner.Money += (moneyBonus / 100.0L + 1) * c.Specialists[1];

    for (int slot = 1; slot <= 13; ++slot) {
        const SquarePosition at = CitySlotSquare(world, city, slot);
        AddWorkedSquareYield(world, slot, city, at.X, at.Y);
    }

    c.Store[1] = SaturatingSub(c.Store[1], c.Size);
    // A city as large as its 32-bit size can count grows no further.
    if (c.Store[1] > 50 * int64_t(c.Size) && c.Size < std::numeric_limits<int32_t>::max()) {
        c.Store[1] -= 40 * int64_t(c.Size);
        c.Size += 1;
        PlaceNewInhabitant(world, city);
        if (c.Owner == 1)
            LogOnly(world, SayN("Město {1} vyrostlo na {2} obyvatel.", "Město {1} vyrostlo na {2} obyvatel.", uint64_t(c.Size),
                                Name(CityName(world, city)), c.Size));
    } else if (c.Store[1] < 0) {
        const bool players = c.Owner == 1;
        ShrinkCity(world, city);
        const mesto& after = world.Cities[city];
        if (players)
            LogOnly(world, after.Size == 0 ? Say("Město {1} zaniklo hladem.", Name(CityName(world, city)))
                                           : SayN("Město {1} se zmenšilo hladem na {2} obyvatel.",
                                                  "Město {1} se zmenšilo hladem na {2} obyvatel.", uint64_t(after.Size),
                                                  Name(CityName(world, city)), after.Size));
        // A city left with one inhabitant keeps its hunger and dies next month unless fed.
        if (world.Cities[city].Size > 1) world.Cities[city].Store[1] = 10;
    }
}

void AddWorkedSquareYield(GameWorld& world, int slot, int city, int x, int y) {
    if (!ValidCity(world, city) || slot < 1 || slot > 13 || !world.OnMap(x, y)) return;
    mesto& c = world.Cities[city];
    const udaje& square = world.Map[x][y];
    if (c.Worked[slot] != 1 || square.SurfaceOwner != c.Owner) return;
    const povrchudaje* terrain = TerrainOf(world, square);
    if (!terrain) return;
    const bool field = square.Building == BuildingField || square.Building == BuildingFieldRoad;
    if (terrain->Yield[1] > 0) AddToStore(c, 1, int64_t(terrain->Yield[1]) * (field ? 2 : 1));
    for (int r = 2; r <= 4; ++r)
        if (terrain->Yield[r] > 0) AddToStore(c, r, terrain->Yield[r]);
}

void PlaceNewInhabitant(GameWorld& world, int city) {
    if (!ValidCity(world, city)) return;
    mesto& c = world.Cities[city];
    int chosen = 0;
    int32_t best = 0;
    for (int slot = 1; slot <= 13; ++slot) {
        const SquarePosition at = CitySlotSquare(world, city, slot);
        if (c.Worked[slot] != 0 || !world.OnMap(at.X, at.Y)) continue;
        const udaje& square = world.Map[at.X][at.Y];
        if (square.SurfaceOwner != 0) continue;
        const int32_t food = FoodYieldOf(world, square);
        if (food >= best) {  // the last slot with the best food wins a tie
            best = food;
            chosen = slot;
        }
    }
    if (chosen == 0) {
        c.Specialists[1] += 1;
        return;
    }
    const SquarePosition at = CitySlotSquare(world, city, chosen);
    c.Worked[chosen] = 1;
    world.Map[at.X][at.Y].SurfaceOwner = uint8_t(c.Owner);
}

void ShrinkCity(GameWorld& world, int city) {
    if (!ValidCity(world, city)) return;
    mesto& c = world.Cities[city];

    if (c.Size <= 1) {
        for (int slot = 1; slot <= 13; ++slot) {
            if (c.Worked[slot] != 1) continue;
            const SquarePosition at = CitySlotSquare(world, city, slot);
            if (world.OnMap(at.X, at.Y)) world.Map[at.X][at.Y].SurfaceOwner = 0;
            c.Worked[slot] = 0;
        }
        PopulationMessage(world, SayN("Rusim mesto cislo: {1} nebot pred snizenim populace ma {2} obyvatel",
                                      "Rusim mesto cislo: {1} nebot pred snizenim populace ma {2} obyvatel", uint64_t(c.Size),
                                      city, c.Size));
        c.Owner = 0;
        c.Size = 0;
        c.Specialists = {};
        c.Store = {};
        c.Invested = {};
        if (world.OnMap(c.X, c.Y)) {
            world.Map[c.X][c.Y].Building = BuildingNone;
            RevealAround(world, c.X, c.Y, 0);
        }
        return;
    }

    for (int kind = 1; kind <= 3; ++kind) {
        if (c.Specialists[kind] == 0) continue;
        c.Specialists[kind] -= 1;
        PopulationMessage(world, SayN("Snizuji populaci mesta(na pozici EKONOMICKY ZAMESTNANEC) cislo: {1} na {2} obyvatel",
                                      "Snizuji populaci mesta(na pozici EKONOMICKY ZAMESTNANEC) cislo: {1} na {2} obyvatel",
                                      uint64_t(c.Size), city, c.Size));
        c.Size -= 1;
        return;
    }

    // A farmer leaves the poorest square; the first slot with the least food wins a tie.
    int chosen = 0;
    int32_t least = 9999999;
    for (int slot = 1; slot <= 13; ++slot) {
        if (c.Worked[slot] != 1) continue;
        const SquarePosition at = CitySlotSquare(world, city, slot);
        if (!world.OnMap(at.X, at.Y)) {
            // A worker on a square off the map cannot exist; it becomes a money specialist.
            c.Worked[slot] = 0;
            c.Specialists[1] += 1;
            continue;
        }
        const int32_t food = FoodYieldOf(world, world.Map[at.X][at.Y]);
        if (food < least) {
            least = food;
            chosen = slot;
        }
    }
    if (chosen != 0) {
        const SquarePosition at = CitySlotSquare(world, city, chosen);
        world.Map[at.X][at.Y].SurfaceOwner = 0;
        c.Worked[chosen] = 0;
    }
    c.Size -= 1;
    PopulationMessage(world, SayN("Snizuji populaci mesta(na pozici ROLNIK) cislo: {1} na {2} obyvatel",
                                  "Snizuji populaci mesta(na pozici ROLNIK) cislo: {1} na {2} obyvatel", uint64_t(c.Size), city,
                                  c.Size));
}

}  // namespace skyring
