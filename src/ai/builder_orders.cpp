// The computer builders: choosing a city site or a field, founding the city, laying the
// field, a road in place, or a random step.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "ai/ai_constants.h"
#include "ai/path_follow.h"
#include "ai/path_search.h"
#include "ai/square_rules.h"
#include "ai/tasks.h"
#include "ai/unit_orders.h"
#include "world/notify.h"

namespace skyring {

namespace {

constexpr int SiteCityRadius = 4;  // a site with a city in its 9 x 9 block scores 0

// Scores are summed in 64 bits: a rule file may give a terrain any 32-bit yield, and a 7 x 7
// block of them would overflow 32 bits.
int64_t SquareValue(const GameWorld& world, int x, int y) {
    return 2 * int64_t(TerrainYield(world, x, y, 1)) + TerrainYield(world, x, y, 2) +
           4 * int64_t(TerrainYield(world, x, y, 3)) + 8 * int64_t(TerrainYield(world, x, y, 4));
}

bool CityInBlock(const GameWorld& world, int x, int y, int radius) {
    for (int i = x - radius; i <= x + radius; ++i)
        for (int j = y - radius; j <= y + radius; ++j)
            if (world.OnMap(i, j) && world.Map[i][j].Building == BuildingCity) return true;
    return false;
}

bool FieldTakenOrForbidden(uint8_t building) {
    return building == BuildingCity || building == BuildingField || building == BuildingFieldRoad;
}

// The score of a site on the map that has no city near it and is not the gate.
int64_t SiteYieldScore(const GameWorld& world, int x, int y, int r) {
    int64_t s = 4 * int64_t(TerrainYield(world, x, y, 1)) + 2 * int64_t(TerrainYield(world, x, y, 2)) +
                8 * int64_t(TerrainYield(world, x, y, 3)) + 16 * int64_t(TerrainYield(world, x, y, 4));
    // The row and the column through the centre are left out, not only the centre.
    for (int i = x - r; i <= x + r; ++i) {
        if (i == x) continue;
        for (int j = y - r; j <= y + r; ++j) {
            if (j == y) continue;
            if (!world.OnMap(i, j) || world.Map[i][j].SurfaceOwner != 0 || world.Map[i][j].Building == BuildingCity)
                s -= 15;
            else
                s += SquareValue(world, i, j);
        }
    }
    return s;
}

// Whether each of the 7 x 7 sites around (X, Y) has a city in its 9 x 9 block. The blocks
// overlap almost entirely, so the 15 x 15 block around (X, Y) is read once and every city
// found marks the sites whose block holds it.
struct CitiesNearSites {
    static constexpr int Half = SearchRangeFactor;
    bool Near[2 * Half + 1][2 * Half + 1] = {};

    CitiesNearSites(const GameWorld& world, int X, int Y) {
        constexpr int reach = Half + SiteCityRadius;
        for (int i = X - reach; i <= X + reach; ++i) {
            for (int j = Y - reach; j <= Y + reach; ++j) {
                if (!world.OnMap(i, j) || world.Map[i][j].Building != BuildingCity) continue;
                for (int dx = std::max(-Half, i - X - SiteCityRadius); dx <= std::min(Half, i - X + SiteCityRadius); ++dx)
                    for (int dy = std::max(-Half, j - Y - SiteCityRadius); dy <= std::min(Half, j - Y + SiteCityRadius); ++dy)
                        Near[dx + Half][dy + Half] = true;
            }
        }
    }
};

}  // namespace

int64_t ScoreCitySite(const GameWorld& world, int x, int y, int r) {
    if (!world.OnMap(x, y)) return 0;
    if (CityInBlock(world, x, y, SiteCityRadius) || world.Map[x][y].Building == BuildingSkyringGate) return 0;
    return SiteYieldScore(world, x, y, r);
}

void BuilderLogic(GameWorld& world, int unit) {
    if (world.Units[unit].Health == 0) return;
    const int X = world.Units[unit].X, Y = world.Units[unit].Y;
    const int owner = world.Units[unit].Owner;
    const int range = world.TypeOf(world.Units[unit]).MaxMoves * SearchRangeFactor;
    // All searches below start from the same square with the same depth and nothing changes
    // between them, so one wave answers them all.
    PathQuery paths(world, unit, 0, range);

    int64_t best = 0;
    int siteX = 0, siteY = 0;
    const CitiesNearSites cities(world, X, Y);
    for (int dx = -SearchRangeFactor; dx <= SearchRangeFactor; ++dx) {
        for (int dy = -SearchRangeFactor; dy <= SearchRangeFactor; ++dy) {
            const int x = X + dx, y = Y + dy;
            // ScoreCitySite (x, y, SiteScoreRadius), with the city check from the list above.
            const bool excluded = !world.OnMap(x, y) || cities.Near[dx + CitiesNearSites::Half][dy + CitiesNearSites::Half] ||
                                  world.Map[x][y].Building == BuildingSkyringGate;
            const int64_t s = excluded ? 0 : SiteYieldScore(world, x, y, SiteScoreRadius);
            if (best < s && paths.Read(X + dx, Y + dy) >= 0 && SquarePassability(world, unit, X + dx, Y + dy) == 0) {
                best = s;
                siteX = X + dx;
                siteY = Y + dy;
            }
        }
    }
    if (best >= CitySiteThreshold) {
        AddTask(world, unit, TaskFoundCity, siteX, siteY);
        paths.ReadAndWrite(siteX, siteY);
        RoleFromTasks(world, unit);
        return;
    }

    int fieldX = 0, fieldY = 0;
    bool field = false;
    for (int dx = -SearchRangeFactor; dx <= SearchRangeFactor; ++dx) {
        for (int dy = -SearchRangeFactor; dy <= SearchRangeFactor; ++dy) {
            const int x = X + dx, y = Y + dy;
            if (!world.OnMap(x, y)) continue;
            const udaje& sq = world.Map[x][y];
            if (paths.Read(x, y) >= 0 && SquarePassability(world, unit, x, y) == 0 && sq.SurfaceOwner == owner &&
                !FieldTakenOrForbidden(sq.Building) && sq.Building < FirstSpecialObject &&
                TerrainTakes(world, BuildingField, sq.Terrain)) {
                field = true;
                fieldX = x;
                fieldY = y;
            }
        }
    }
    if (field) {
        AddTask(world, unit, TaskLayField, fieldX, fieldY);
        paths.ReadAndWrite(fieldX, fieldY);
        RoleFromTasks(world, unit);
    }

    jednotka& u = world.Units[unit];
    if (u.Role == RoleIdle && u.Moves > 0) {
        bool ownLand = false;
        for (int x = X - 3; x <= X + 3 && !ownLand; ++x)
            for (int y = Y - 3; y <= Y + 3; ++y)
                if (world.OnMap(x, y) && world.Map[x][y].SurfaceOwner == owner) {
                    ownLand = true;
                    break;
                }
        udaje& here = world.Map[X][Y];
        if (ownLand && here.Building != BuildingCity && here.Building != BuildingRoad &&
            here.Building != BuildingFieldRoad && TerrainTakes(world, BuildingRoad, here.Terrain)) {
            if (here.Building == BuildingNone) here.Building = BuildingRoad;
            if (here.Building == BuildingField) here.Building = BuildingFieldRoad;
            here.BuildingOwner = uint8_t(owner);
            u.Moves = 0;
        }
    }
    if (u.Role == RoleIdle && u.Moves > 0) {
        const int dx = int(world.Rng.Next(3)) - 1;
        const int dy = int(world.Rng.Next(3)) - 1;
        if (SquarePassability(world, unit, X + dx, Y + dy) == 0) MoveUnitOneStep(world, unit, X + dx, Y + dy);
    }
}

void FoundCityHere(GameWorld& world, int unit) {
    jednotka& u = world.Units[unit];
    const int k = TopTaskPosition(u);
    // An empty list has nothing in force: it reads as an empty entry, which is no city task.
    const TaskEntry task = k < 0 ? TaskEntry{} : u.Tasks[k];
    if (task.Kind != TaskFoundCity) {
        u.Role = RoleBroken;
        NotifyDebug(world, Say("LADICI ZPRAVA: JSEM VE FUNKCI \"PostavZdeMesto\", ALE TYP PRIKAZU JE : {1}", task.Kind));
    }
    if (u.X != task.ParamA || u.Y != task.ParamB) {
        NotifyDebug(world, Say("LADICI ZPRAVA: NEJSPISE JE SPATNY PRIKAZ, JSEM V PROCEDURE STAV MESTO, ALE NA DANEM MISTE STAVET "
                               "NEMOHU, PROTOZE MAM MESTO STAVET UPLNE NEKDE JINDE!!!...Jsem na X:{1} Y:{2} Chci stavet na X:{3} Y:{4}",
                               u.X, u.Y, task.ParamA, task.ParamB));
    } else if (u.Moves != 0 && u.Health != 0 && world.OnMap(u.X, u.Y)) {
        const bool refused = CityInBlock(world, u.X, u.Y, 2) || world.Map[u.X][u.Y].Building == BuildingSkyringGate;
        const bool builder = world.ValidUnitType(u.Type) && world.TypeOf(u).HasSpecial(SpecialBuilder);
        if (!refused && world.Map[u.X][u.Y].SurfaceOwner == 0 && builder) {
            world.Map[u.X][u.Y].Building = BuildingCity;
            CreateCity(world, u.X, u.Y, u.Owner);
            RemoveTask(world, unit, k);
            KillUnit(world, unit);  // the builder is used up
        }
    }
    if (world.Units[unit].Health != 0) ResetTasks(world, unit);
}

void LayField(GameWorld& world, int unit) {
    jednotka& u = world.Units[unit];
    if (world.OnMap(u.X, u.Y)) {
        udaje& here = world.Map[u.X][u.Y];
        // The special objects (the Skyring gate among them) are never built over.
        if (here.SurfaceOwner == u.Owner && !FieldTakenOrForbidden(here.Building) &&
            here.Building < FirstSpecialObject && TerrainTakes(world, BuildingField, here.Terrain)) {
            here.Building = here.Building == BuildingRoad ? BuildingFieldRoad : BuildingField;
            here.BuildingOwner = uint8_t(u.Owner);
            u.Moves = 0;
        }
    }
    if (u.Health != 0) ResetTasks(world, unit);
}

}  // namespace skyring
