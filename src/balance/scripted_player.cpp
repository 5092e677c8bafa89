// The balance report's player 1: walking builders to city sites, founding cities, keeping
// cities producing defenders.
#include "balance/scripted_player.h"

#include <cstdlib>
#include <deque>

#include "panels/production_menu.h"
#include "play/builder.h"
#include "panels/production_menu.h"
#include "play/map_commands.h"
#include "panels/production_menu.h"
#include "turn/production.h"

namespace skyring {

namespace {

// How far the second city stands from every other: its work area then barely touches the
// first one's, as a person spacing cities would have it.
constexpr int SecondCityRoom = 3;

bool TerrainTakesCity(const GameWorld& world, int terrain) {
    const auto& sites = world.Rules.BuildingSites;
    for (size_t i = 1; i < sites.size(); ++i)
        if (sites[i].SiteBuilding == BuildingCity && sites[i].SiteTerrain == terrain) return true;
    return false;
}

bool CityWithin(const GameWorld& world, int x, int y, int radius) {
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy)
            if (world.OnMap(x + dx, y + dy) && world.Map[x + dx][y + dy].Building == BuildingCity) return true;
    return false;
}

// Squares a builder of player 1 walks over: its type may stand there, and no other player's
// unit or city is in the way (the builder cannot fight).
bool Walkable(const GameWorld& world, int type, int x, int y) {
    if (!world.OnMap(x, y)) return false;
    const udaje& square = world.Map[x][y];
    if (!TerrainEnterable(world, type, square.Terrain)) return false;
    if (square.Building == BuildingCity && square.BuildingOwner != 1) return false;
    for (uint32_t entry : square.UnitsHere)
        if (world.IsLiveUnit(entry) && world.Units[entry].Owner != 1)
            return false;
    return true;
}

bool IsBuilder(const GameWorld& world, const jednotka& unit) {
    return unit.IsLive() && world.ValidUnitType(unit.Type) && world.TypeOf(unit).HasSpecial(SpecialBuilder);
}

// The unit type a defender-minded person picks from the production menu: the strongest
// defence among the fighting units the city can pay the ore for, the least work among equals.
int BestDefenderLine(const GameWorld& world, const ProductionMenuState& menu) {
    const mesto& city = world.Cities[menu.City];
    int bestLine = -1;
    int bestType = 0;
    for (size_t i = 1; i < menu.Choices.size(); ++i) {
        const ProductionChoice& choice = menu.Choices[i];
        if (choice.Kind != QueueUnit || !world.ValidUnitType(choice.Item)) continue;
        const jednotkainfo& u = world.Rules.UnitTypes[choice.Item];
        if (u.Defence == 0 || u.Attack == 0 || u.HasSpecial(SpecialBuilder) || u.HasSpecial(SpecialNuclearBomb)) continue;
        if (city.Store[3] < u.Cost[3] || city.Store[4] < u.Cost[4] || u.Cost[5] > 0 || u.Cost[6] > 0) continue;
        const bool better = bestType == 0 || u.Defence > world.Rules.UnitTypes[bestType].Defence ||
                            (u.Defence == world.Rules.UnitTypes[bestType].Defence &&
                             u.Cost[2] < world.Rules.UnitTypes[bestType].Cost[2]);
        if (better) {
            bestType = choice.Item;
            bestLine = int(i) - 1;
        }
    }
    return bestLine;
}

}  // namespace

bool CitySiteAllowed(const GameWorld& world, int x, int y, int room) {
    if (!world.OnMap(x, y)) return false;
    const udaje& square = world.Map[x][y];
    if (square.Building == BuildingSkyringGate || square.SurfaceOwner != 0) return false;
    if (!TerrainTakesCity(world, square.Terrain)) return false;
    return !CityWithin(world, x, y, room > 1 ? room : 1);
}

bool StepTowardCitySite(const GameWorld& world, int unit, int room, int* dx, int* dy) {
    const jednotka& u = world.Units[unit];
    if (CitySiteAllowed(world, u.X, u.Y, room)) {
        *dx = *dy = 0;
        return true;
    }
    // A breadth-first walk from the unit; each square remembers the first step taken to it.
    const int columns = world.MapSizeX + 2;
    std::vector<int> firstStep(size_t(columns) * size_t(world.MapSizeY + 2), -1);
    auto index = [columns](int x, int y) { return size_t(y) * size_t(columns) + size_t(x); };
    std::deque<MapPoint> open;
    firstStep[index(u.X, u.Y)] = 4;  // "no step": dx = dy = 0
    open.push_back({u.X, u.Y});
    while (!open.empty()) {
        const MapPoint at = open.front();
        open.pop_front();
        for (int sx = -1; sx <= 1; ++sx)
            for (int sy = -1; sy <= 1; ++sy) {
                const int x = at.X + sx, y = at.Y + sy;
                if ((sx == 0 && sy == 0) || !Walkable(world, u.Type, x, y) || firstStep[index(x, y)] >= 0) continue;
                const int step = firstStep[index(at.X, at.Y)] == 4 ? (sx + 1) * 3 + (sy + 1) : firstStep[index(at.X, at.Y)];
                firstStep[index(x, y)] = step;
                if (CitySiteAllowed(world, x, y, room)) {
                    *dx = step / 3 - 1;
                    *dy = step % 3 - 1;
                    return true;
                }
                open.push_back({x, y});
            }
    }
    return false;
}

void ScriptedPlayer::PlayMonth(GameWorld& world) {
    WorkOnNextCity(world);
    if (script_ == BalanceScript::Settler) KeepProducingDefenders(world);
}

void ScriptedPlayer::WorkOnNextCity(GameWorld& world) {
    // One city at a time: the first builder of player 1 walks and founds, the others wait.
    while (int(founded_.size()) < CitiesWanted()) {
        int builder = 0;
        for (int u = 1; u < int(world.Units.size()) && builder == 0; ++u)
            if (world.Units[u].Owner == 1 && IsBuilder(world, world.Units[u]) && world.Units[u].Moves > 0) builder = u;
        if (builder == 0) return;
        const int room = founded_.empty() ? 0 : SecondCityRoom;
        int dx = 0, dy = 0;
        if (!StepTowardCitySite(world, builder, room, &dx, &dy)) return;
        world.CurrentUnit = builder;
        const jednotka& unit = world.Units[builder];
        if (dx == 0 && dy == 0) {
            const MapPoint site{unit.X, unit.Y};
            world.SelectedX = site.X;
            world.SelectedY = site.Y;
            if (!FoundCity(world)) return;
            founded_.push_back(site);
        } else if (!StepCurrentUnit(world, dx, dy)) {
            return;
        }
    }
}

void ScriptedPlayer::KeepProducingDefenders(GameWorld& world) {
    for (int c = 1; c < int(world.Cities.size()); ++c) {
        const mesto& city = world.Cities[c];
        if (city.Owner != 1 || city.Size <= 0 || city.ProducingUnit != 0 || city.ProducingBuilding != 0) continue;
        world.SelectedX = city.X;
        world.SelectedY = city.Y;
        ProductionMenuState menu = OpenProductionMenu(world);
        if (menu.City == 0) continue;
        const int line = BestDefenderLine(world, menu);
        if (line < 0) continue;
        SelectProductionLine(world, menu, line);
        StartProduction(world, menu);
    }
}

}  // namespace skyring
