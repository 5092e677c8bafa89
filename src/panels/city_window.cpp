// The square and city window's rules: workers, units on the square, quick building, texts.
#include "panels/city_window.h"

#include <algorithm>
#include <cmath>

#include "panels/whole_number.h"
#include "play/movement.h"
#include "turn/production.h"
#include "world/city_names.h"
#include "world/language.h"
#include "world/notify.h"
#include "world/phrase.h"
#include "world/saturating.h"

namespace skyring {

namespace {

// A map position that a work-area slot points at, with whether it lies inside the map; callers
// must check OnMap before indexing world.Map.
struct Square {
    int X = 0, Y = 0;
    bool OnMap = false;
};

// Adds the slot's offset to the city's position. CitySlotOffsets is indexed directly, so the
// caller keeps slot within 1..13, the range every caller here checks.
Square SlotSquare(const GameWorld& world, const mesto& city, int slot) {
    Square s{city.X + CitySlotOffsets[slot].dx, city.Y + CitySlotOffsets[slot].dy};
    s.OnMap = world.OnMap(s.X, s.Y);
    return s;
}

// Frees a slot's square so that another worker or city can take it; a slot beyond the map's edge
// has nothing to clear.
void ClearSurfaceOwner(GameWorld& world, const mesto& city, int slot) {
    const Square s = SlotSquare(world, city, slot);
    if (s.OnMap) world.Map[s.X][s.Y].SurfaceOwner = 0;
}

// Why: the pick survives between openings, so by the time it is dropped the worker may belong
// to another city or no longer exist (the month moved it). Dropping it then would make a worker
// out of nothing; the stale pick is forgotten instead.
void ForgetStalePick(const GameWorld& world, CityWindowState& state, int city) {
    // A pick is kept only if it was made in this same city; a pick made in another city is dropped
    // whatever its value.
    const int p = state.PickedWorker;
    if (p == 0) return;
    const mesto& c = world.Cities[city];
    bool exists = state.PickedCity == city;
    // A square pick (1..13) stays only while that slot is still marked worked.
    if (exists && p >= 1 && p <= 13) exists = c.Worked[p] == 1;
    // A group pick maps to group p − 13, e.g. 15 → group 2, and stays only while that group still
    // has at least one specialist.
    if (exists && p >= FirstGroupPick && p <= FirstGroupPick + 2) exists = c.Specialists[p - 13] > 0;
    if (!exists) state.PickedWorker = 0;
}

bool SelectedOnMap(const GameWorld& world) { return world.OnMap(world.SelectedX, world.SelectedY); }

}  // namespace

// The timer is stopped before the units are listed; ShowSquareUnits also resets the page to 0, so
// each opening starts at the first unit.
void OpenCityWindow(GameWorld& world, CityWindowState& state) {
    world.UI().SetMapTimer(false);
    ShowSquareUnits(world, state);
}

void CloseCityWindow(GameWorld& world) { world.UI().SetMapTimer(true); }

// Two clicks make a move: the first picks the worker on a worked slot, the second drops it. Only a
// completed drop returns true; picking, or clicking with nothing to pick, returns false.
bool ClickWorkArea(GameWorld& world, CityWindowState& state, int slot) {
    const int city = CityOnSelectedSquare(world);
    if (city == 0 || slot < 1 || slot > 13) return false;
    mesto& c = world.Cities[city];
    const Square target = SlotSquare(world, c, slot);
    if (!target.OnMap) return false;  // a slot beyond the map's edge holds no square to work
    // Must run before PickedWorker is read, or a pick left from another city or an earlier month
    // would be taken from this city's counts.
    ForgetStalePick(world, state, city);
    const int picked = state.PickedWorker;
    // With nothing picked, only a worked slot becomes the pick; an unworked slot is ignored.
    if (picked == 0) {
        if (c.Worked[slot] == 1) {
            state.PickedWorker = uint8_t(slot);
            state.PickedCity = city;
        }
        return false;
    }
    // The worker leaves its origin first: a square pick frees its slot and its square's owner, and
    // a group pick takes one specialist from group picked − 13, never below zero. Dropping a slot
    // onto itself therefore frees the square before the owner test below, so the worker lands on
    // it again.
    if (picked <= 13) {
        c.Worked[picked] = 0;
        ClearSurfaceOwner(world, c, picked);
    } else {
        uint16_t& group = c.Specialists[picked - 13];
        if (group > 0) group -= 1;
    }
    udaje& square = world.Map[target.X][target.Y];
    // Any nonzero owner counts, this city's own worked slots too; e.g. a specialist dropped on a
    // slot already worked here becomes a money specialist.
    if (square.SurfaceOwner != 0) {
        c.Specialists[1] += 1;  // the square is worked already: the worker earns money instead
    } else {
        c.Worked[slot] = 1;
        // The square records the owning player, not the city, cut to a byte.
        square.SurfaceOwner = uint8_t(c.Owner);
    }
    state.PickedWorker = 0;
    return true;
}

// Returns true whenever the city and group are valid, even when the click changes nothing. Group
// picks are stored as 13 + group, so group 1 is 14.
bool ClickSpecialistGroup(GameWorld& world, CityWindowState& state, int group) {
    const int city = CityOnSelectedSquare(world);
    if (city == 0 || group < 1 || group > 3 || world.Cities[city].Size <= 0) return false;
    mesto& c = world.Cities[city];
    ForgetStalePick(world, state, city);
    const int picked = state.PickedWorker;
    // A square worker joins the clicked group and its square is freed.
    if (picked >= 1 && picked <= 13) {
        c.Specialists[group] += 1;
        ClearSurfaceOwner(world, c, picked);
        c.Worked[picked] = 0;
        state.PickedWorker = 0;
    } else if (picked == 13 + group) {
        state.PickedWorker = 0;  // put back
    } else if (picked >= FirstGroupPick) {
        c.Specialists[group] += 1;
        c.Specialists[picked - 13] -= 1;
        state.PickedWorker = 0;
    } else if (c.Specialists[group] > 0) {
        state.PickedWorker = uint8_t(13 + group);
        state.PickedCity = city;
    }
    return true;
}

// Index 0 of the unit table is skipped. The list stops at 99 entries, so its size fits UnitCount's
// byte.
std::vector<int32_t> SquareUnitList(const GameWorld& world) {
    std::vector<int32_t> list;
    for (int u = 1; u < int(world.Units.size()) && list.size() < 99; ++u) {
        const jednotka& unit = world.Units[u];
        if (unit.X == world.SelectedX && unit.Y == world.SelectedY && unit.Owner == 1 && unit.Role <= RoleHunter)
            list.push_back(u);
    }
    return list;
}

namespace {
// Rebuilds the list on each call, so units that moved or died since the last page show as they are
// now. Pictures 1..3 show positions UnitPage..UnitPage+2; e.g. 5 units at page 3 show list[3],
// list[4] and an empty picture 0.
void FillShownUnits(const GameWorld& world, CityWindowState& state) {
    const std::vector<int32_t> list = SquareUnitList(world);
    state.UnitCount = uint8_t(list.size());
    for (int i = 1; i <= 3; ++i) {
        const size_t position = size_t(state.UnitPage) + size_t(i) - 1;
        state.ShownUnits[i] = position < list.size() ? list[position] : 0;
    }
}
}  // namespace

void ShowSquareUnits(const GameWorld& world, CityWindowState& state) {
    state.UnitPage = 0;
    FillShownUnits(world, state);
}

void NextUnitPage(const GameWorld& world, CityWindowState& state) {
    // Moves on only while some entry lies past the three shown: with 5 units the page goes 0 → 1 →
    // 2 and stops there, showing the last three.
    if (state.UnitPage + 3 >= state.UnitCount) return;
    state.UnitPage += 1;
    if (state.UnitPage > 93) state.UnitPage = 95;
    FillShownUnits(world, state);
}

void PreviousUnitPage(const GameWorld& world, CityWindowState& state) {
    // Computed as int so that stepping back from page 0 gives −1, not a wrapped byte; e.g. page 3
    // → 2, page 2 → 0.
    int page = int(state.UnitPage) - 1;
    if (page <= 1) page = 0;  // a result of 1 becomes 0, and never below 0
    state.UnitPage = uint8_t(page);
    FillShownUnits(world, state);
}

// Out-of-range pictures and empty or invalid unit numbers do nothing and return false.
bool ChooseShownUnit(GameWorld& world, CityWindowState& state, int picture) {
    if (picture < 1 || picture > 3) return false;
    const int unit = state.ShownUnits[picture];
    if (unit < 1 || unit >= int(world.Units.size())) return false;
    {
        const int type = world.Units[unit].Type;
        // An unknown type is named by an empty string rather than indexing the type table.
        const std::string name = world.ValidUnitType(type) ? world.Rules.UnitTypes[type].Name : "";
        NotifySwitchable(world, SwitchCityUnitMessages, LogKind::Message,
                         Say("Byla zvolena jednotka cislo: {1} a typu : {2}pocatek je: {3} konec: {4}", unit, Name(name),
                             int(state.UnitPage), int(state.UnitCount)));
    }
    world.CurrentUnit = unit;
    // Emptying the picture keeps the same unit from being chosen again before the list is
    // refilled.
    state.ShownUnits[picture] = 0;
    return true;
}

// Index 0 of both tables is skipped; unit types come first, then city building types, each in
// table order.
std::vector<std::string> QuickBuildList(const GameWorld& world) {
    std::vector<std::string> names;
    for (size_t t = 1; t < world.Rules.UnitTypes.size(); ++t) names.push_back(TrName(world.Rules.UnitTypes[t].Name));
    for (size_t b = 1; b < world.Rules.CityBuildingTypes.size(); ++b)
        names.push_back(TrName(world.Rules.CityBuildingTypes[b].Name));
    return names;
}

bool QuickBuild(GameWorld& world, int entry) {
    const int city = CityOnSelectedSquare(world);
    if (city == 0 || !world.OnMap(world.SelectedX, world.SelectedY)) return false;
    const int unitTypes = RuleSet::Count(world.Rules.UnitTypes);
    const int buildingTypes = RuleSet::Count(world.Rules.CityBuildingTypes);
    // Entries 1..unitTypes are unit types, built at once on the selected square.
    if (entry >= 1 && entry <= unitTypes) {
        CreateUnit(world, world.SelectedX, world.SelectedY, 0, uint16_t(entry), 1);
        world.UI().Message(Say("Jednotka {1} byla úspěšně postavena", Name(world.Rules.UnitTypes[entry].Name)));
        return true;
    }
    // Later entries count on past the unit types: with 10 unit types, entry 12 is building 2.
    const int building = entry - unitTypes;
    // The city's building list holds bytes: a type beyond 255 cannot be recorded.
    if (building >= 1 && building <= buildingTypes && building <= 255) {
        mesto& c = world.Cities[city];
        // An empty list first gets a 0 entry, so a new building is never stored at position 0.
        if (c.Buildings.empty()) c.Buildings.push_back(0);
        c.Buildings.push_back(uint8_t(building));
        world.UI().Message(Say("Budova {1} byla úspěšně postavena", Name(world.Rules.CityBuildingTypes[building].Name)));
        return true;
    }
    return false;
}

namespace {

// Codes as words: a player reads a nation and a building, not their numbers. A code the rules do
// not know keeps its number, so that nothing is hidden.
std::string OwnerWord(const GameWorld& world, int owner) {
    if (owner == 0) return Tr("nikdo");
    // An owner past the player list is shown as "hráč" with its number.
    if (owner < 1 || owner >= int(world.Players.size())) return Format(Tr("hráč {1}"), owner);
    const hraciinfo& p = world.Players[owner];
    // The nation is preferred over the player's name; with both empty, the number is shown.
    const std::string& word = !p.Nation.empty() ? p.Nation : p.Name;
    return word.empty() ? Format(Tr("hráč {1}"), owner) : TrName(word);
}

std::string BuildingWord(const GameWorld& world, int code) {
    // Known names are translated; a code past the name table, or one with an empty name, is shown
    // as its number.
    if (code == BuildingNone) return Tr("žádná");
    if (code < int(world.Rules.BuildingNames.size()) && !world.Rules.BuildingNames[code].empty())
        return TrName(world.Rules.BuildingNames[code]);
    return std::to_string(code);
}

std::string TerrainWord(const GameWorld& world, int terrain) {
    // Code 0 and codes past the terrain table are shown as numbers.
    if (terrain >= 1 && terrain < int(world.Rules.TerrainTypes.size())) return TrName(world.Rules.TerrainTypes[terrain].Name);
    return std::to_string(terrain);
}

// The unit's price line: its money, then each other cost it has, "   Jidla : 10" ...
std::string UnitPriceLine(const jednotkainfo& type) {
    // Entry 0 of costForms is never used. Costs 1..6 are food, work, plutonium, vardium, science
    // and happiness, and zero costs are left out; e.g. price 30 with food 10 gives "Penez: 30
    // Jidla : 10".
    std::string line = Format(Tr("Penez: {1}"), type.Price);
    // Looked up at each call, so that the line follows the language of the moment.
    const char* const costForms[7] = {"",          Tr("Jidla : {1}"), Tr("Prace : {1}"), Tr("Plutonium : {1}"),
                                      Tr("Vardium : {1}"), Tr("Vedy : {1}"),  Tr("Stesti : {1}")};
    for (int k = 1; k <= 6; ++k)
        if (type.Cost[k] != 0) line += "   " + Format(costForms[k], type.Cost[k]);
    return line;
}

}  // namespace

CityWindowTexts DescribeCityWindow(const GameWorld& world, const CityWindowState& state) {
    CityWindowTexts t;
    // Set before the early return, so the quick-build button follows its switch even with no game
    // or no square.
    t.QuickBuildVisible = world.Options.On(SwitchQuickBuild);
    const int x = world.SelectedX, y = world.SelectedY;
    // No game, or a selection off the map: only QuickBuildVisible is filled.
    if (!world.InProgress() || !world.OnMap(x, y)) return t;
    const RuleSet& rules = world.Rules;
    const udaje& square = world.Map[x][y];
    const int city = CityOnSelectedSquare(world);

    if (city > 0) {
        t.CityName = TrName(CityName(world, city));
        t.CityOwner = world.Cities[city].Owner;
    }
    t.X = Format(Tr("X : {1}"), x);
    t.Y = Format(Tr("Y : {1}"), y);
    const long double ownerMoney =
        square.SurfaceOwner < world.Players.size() ? world.Players[square.SurfaceOwner].Money : 0;
    t.OwnerMoney = Format(Tr("Penize majitele : {1}"), WholeNumberText(ownerMoney));
    t.Terrain = Format(Tr("Povrch : {1}"), TerrainWord(world, square.Terrain));
    t.BuildingOwner = Format(Tr("Majitel budovy : {1}"), OwnerWord(world, square.BuildingOwner));
    t.SurfaceOwner = Format(Tr("Majitel povrchu : {1}"), OwnerWord(world, square.SurfaceOwner));
    t.Building = Format(Tr("Budova : {1}"), BuildingWord(world, square.Building));
    t.Pollution = Format(Tr("Znecisteni ctverce : {1}"), square.Pollution);
    if (square.Terrain < rules.TerrainTypes.size()) t.TerrainName = TrName(rules.TerrainTypes[square.Terrain].Name);
    // Counts only live entries of UnitsHere. A square with neither a surface owner nor a city gets
    // the no-owner line.
    if (square.SurfaceOwner != 0 || square.Building == BuildingCity) {
        int living = 0;
        for (uint32_t e : square.UnitsHere)
            if (world.IsLiveUnit(e)) ++living;
        t.UnitsLine = Format(Tr("Počet jednotek ve městě :{1}"), living);
    } else {
        t.UnitsLine = Tr("TENTO POZEMEK NEMA MAJITELE");
    }
    if (square.Building >= BuildingCity && square.Building <= LastSquareBuilding &&
        square.Building < rules.BuildingNames.size())
        t.BuildingName = TrName(rules.BuildingNames[square.Building]);
    // Defaults for a square without a city; for a city, PickedOrCity, CitySize and the specialist
    // counts are overwritten below.
    t.PickedOrCity = Format(Tr("Zvolena pozice : {1}"), int(state.PickedWorker));
    t.CitySize = Tr("Zde nestoji zadne mesto");
    for (int g = 1; g <= 3; ++g) t.Specialists[g] = "0";
    if (city == 0) return t;

    const mesto& c = world.Cities[city];
    // Production panel.
    if (c.ProducingUnit > 0 && world.ValidUnitType(c.ProducingUnit)) {
        const jednotkainfo& type = rules.UnitTypes[c.ProducingUnit];
        t.ProductName = TrName(type.Name);
        t.AttackLine = Format(Tr("Utok: {1}"), type.Attack);
        t.DefenceLine = Format(Tr("Obrana: {1}"), type.Defence);
        t.HealthLine = Format(Tr("Healt: {1}"), type.MaxHealth);
        t.PriceLine = UnitPriceLine(type);
        t.ProductionNeed = type.Price;
        for (int k = 1; k <= 6; ++k) t.ProductionNeed += type.Cost[k];
        t.Producing = Format(Tr("Právě se staví jednotka {1}"), TrName(type.Name));
    } else if (c.ProducingBuilding > 0 && c.ProducingBuilding < int(rules.CityBuildingTypes.size())) {
        const budovymesta& b = rules.CityBuildingTypes[c.ProducingBuilding];
        t.ProductName = TrName(b.Name);
        t.AttackLine = Format(Tr("Produkce budovy : {1}"), b.Production);
        t.DefenceLine = Format(Tr("Udrzba budovy (penez za kolo) : {1}"), b.Upkeep);
        t.PriceLine = Format(Tr("Cena budovy (potrebna prace) : {1}"), b.WorkCost);
        t.ProductionNeed = b.WorkCost;
        t.Producing = Format(Tr("Právě se staví budova {1}"), TrName(b.Name));
    } else {
        t.Producing = Tr("Veškerá výroba se převádí na kapitál ");
    }
    // Yield summary of the worked squares; the inhabitants eat from the food.
    for (int slot = 1; slot <= 13; ++slot) {
        if (c.Worked[slot] != 1) continue;
        const Square s = SlotSquare(world, c, slot);
        if (!s.OnMap) continue;
        const udaje& worked = world.Map[s.X][s.Y];
        if (worked.Terrain >= rules.TerrainTypes.size()) continue;
        const auto& yield = rules.TerrainTypes[worked.Terrain].Yield;
        const bool field = worked.Building == BuildingField || worked.Building == BuildingFieldRoad;
        for (int k = 1; k <= 4; ++k)
            if (yield[k] > 0) t.YieldSums[k] += k == 1 && field ? 2 * int64_t(yield[k]) : yield[k];
    }
    // Each inhabitant eats one food: worked squares giving 6 food in a city of size 4 leave +2.
    t.YieldSums[1] -= c.Size;
    for (int k = 1; k <= 4; ++k) {
        const int64_t sum = t.YieldSums[k];
        // A sum of 0 is written as "- 0"; e.g. store 40 and sum −3 give "40    - 3".
        t.Stores[k] = std::to_string(c.Store[k]) + (sum > 0 ? "    + " + std::to_string(sum) : "    - " + std::to_string(-sum));
    }
    for (int g = 1; g <= 3; ++g) t.Specialists[g] = std::to_string(c.Specialists[g]);
    // The food store against 50 per inhabitant, rounded: a store of 75 in a city of size 3 gives
    // 50. With size 0 or no owner it stays 0, which also avoids dividing by zero.
    if (c.Owner > 0 && c.Size > 0)
        t.GrowthPercent = SaturatingCast<int>(std::nearbyint(double(c.Store[1]) / (50.0 * c.Size) * 100.0));
    int workers = c.Specialists[1] + c.Specialists[2] + c.Specialists[3];
    // Workers are all specialists plus every worked slot, whether its square is on the map or not.
    for (int slot = 1; slot <= 13; ++slot) workers += c.Worked[slot] == 1;
    t.Workers = Format(Tr("Pracujicich delniku: {1}"), workers);
    t.PickedOrCity = Format(Tr("Cislomesta : {1}"), city);
    t.CitySize = Format(Tr("Velikost mesta: {1}"), c.Size);
    return t;
}

// The money line is always filled; the rest only for a selected square on the map.
SquareBuildingTexts DescribeSquareBuilding(const GameWorld& world) {
    SquareBuildingTexts texts;
    const long double money = world.Players.size() > 1 ? world.Players[1].Money : 0;
    texts.Money = Format(Tr("Vaše hotovost : {1}"), WholeNumberText(money));
    if (!SelectedOnMap(world)) return texts;
    const udaje& square = world.Map[world.SelectedX][world.SelectedY];
    const RuleSet& rules = world.Rules;
    texts.Owner = Format(Tr("Majitel : {1}"), OwnerWord(world, square.SurfaceOwner));
    texts.Building = Format(Tr("Budova : {1}"), BuildingWord(world, square.Building));
    const int code = square.Building;
    // Each table lookup falls back to 0, or to no name, when the code lies past the table.
    if (code >= BuildingCity && code <= LastSquareBuilding) {
        texts.HasBuildingDetails = true;
        if (code < int(rules.BuildingNames.size())) texts.Name = TrName(rules.BuildingNames[code]);
        const uint32_t price = code < int(rules.BuildingPrices.size()) ? rules.BuildingPrices[code] : 0;
        // Half the price, rounded down by integer division: 75 → 37.
        texts.SalePrice = Format(Tr("Prodejni cena : {1}"), price / 2);
        const int32_t output = code < int(rules.PollutionOutputs.size()) ? rules.PollutionOutputs[code] : 0;
        texts.PollutionOutput = Format(Tr("Produkce znecisteni : {1}"), output);
        const uint16_t limit = code < int(rules.PollutionLimits.size()) ? rules.PollutionLimits[code] : 0;
        texts.PollutionLimit = Format(Tr("Maximální povolené znečištění : {1}"), limit);
        texts.Picture = code;
    }
    // Set when the code matches any special-building entry from index 1 on and player 1 owns the
    // square's surface.
    for (size_t i = 1; i < rules.SpecialBuildings.size(); ++i)
        if (rules.SpecialBuildings[i].SpecialBuilding == code && square.SurfaceOwner == 1) texts.ShowNameAndPrice = true;
    return texts;
}

ProductionProgress DescribeProductionProgress(const GameWorld& world, int city) {
    ProductionProgress p;
    // An unknown city gives Need 0 and no icons.
    if (city < 1 || city >= int(world.Cities.size())) return p;
    const mesto& c = world.Cities[city];
    const RuleSet& rules = world.Rules;
    // A picture of more icons than any screen could show only costs memory.
    auto add = [&](ProgressIcon icon, int64_t count) {
        // The cap counts all icons together, so once it is reached the later kinds get none; a
        // zero or negative count adds nothing.
        for (int64_t i = 0; i < count && p.Icons.size() < 10000; ++i) p.Icons.push_back(icon);
    };
    if (c.ProducingUnit > 0 && world.ValidUnitType(c.ProducingUnit)) {
        const jednotkainfo& type = rules.UnitTypes[c.ProducingUnit];
        p.Need = type.Price;
        for (int k = 1; k <= 6; ++k) p.Need += type.Cost[k];
        // Invested food, work, plutonium and vardium map to IconFood..IconVardium, whose values
        // are 1..4.
        for (int k = 1; k <= 4; ++k) add(ProgressIcon(k), c.Invested[k]);
        const long double money = c.Owner >= 0 && c.Owner < int(world.Players.size()) ? world.Players[c.Owner].Money : 0;
        // Money icons are the price, but no more than the owner's money. That money is taken as 0
        // when negative or when the owner is not a player. E.g. price 30 and money 12 give 12
        // icons.
        add(IconMoney, std::min<int64_t>(type.Price, SaturatingCast<int64_t>(std::max<long double>(0, money))));
        // Science and happiness come from the specialists of groups 2 and 3, capped by costs 5 and
        // 6.
        add(IconScience, std::min<int64_t>(c.Specialists[2], type.Cost[5]));
        add(IconHappiness, std::min<int64_t>(c.Specialists[3], type.Cost[6]));
    } else if (c.ProducingBuilding > 0 && c.ProducingBuilding < int(rules.CityBuildingTypes.size())) {
        // A building shows only invested work against its work cost.
        p.Need = rules.CityBuildingTypes[c.ProducingBuilding].WorkCost;
        add(IconWork, c.Invested[2]);
    }
    // An item that costs nothing shows no picture at all.
    if (p.Need <= 0) p.Icons.clear();
    return p;
}

}  // namespace skyring
