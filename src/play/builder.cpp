// Builder orders and the one routine that writes a building code onto a square.
#include "play/builder.h"

#include <cmath>
#include <optional>

#include "play/movement.h"
#include "world/notify.h"

namespace skyring {

namespace {

// A builder of the current player on (x, y) with a movement point left; the current unit is
// preferred when it is one, so the unit the player chose pays.
int FindBuilder(const GameWorld& world, int x, int y) {
    auto qualifies = [&](int u) {
        if (u < 1 || u >= int(world.Units.size())) return false;
        const jednotka& unit = world.Units[u];
        return unit.X == x && unit.Y == y && unit.Moves > 0 && unit.Health > 0 && unit.Type > 0 &&
               unit.Owner == world.CurrentPlayer && world.ValidUnitType(unit.Type) &&
               world.TypeOf(unit).HasSpecial(SpecialBuilder);
    };
    if (qualifies(world.CurrentUnit)) return world.CurrentUnit;
    for (int u = 1; u < int(world.Units.size()); ++u)
        if (qualifies(u)) return u;
    return 0;
}

bool TerrainAllows(const GameWorld& world, int code, int terrain) {
    const auto& sites = world.Rules.BuildingSites;
    for (size_t i = 1; i < sites.size(); ++i)
        if (sites[i].SiteBuilding == code && sites[i].SiteTerrain == terrain) return true;
    return false;
}

// Why not, for a refused site: the terrains whose site list allows this building. The list is
// one name, or a shorter list, a comma and a name, so that every name is shown translated.
Phrase AllowedTerrains(const GameWorld& world, int code) {
    std::optional<Phrase> names;
    for (int terrain = 1; terrain < int(world.Rules.TerrainTypes.size()); ++terrain) {
        if (!TerrainAllows(world, code, terrain)) continue;
        const Name name(world.Rules.TerrainTypes[terrain].Name);
        names = names ? Say("{1}, {2}", *names, name) : NameAlone(name.Czech);
    }
    return names ? Say("Lze ji postavit na: {1}.", *names) : Say("Pravidla hry ji nedovolují postavit na žádném povrchu.");
}

bool SelectedOnMap(const GameWorld& world) { return world.OnMap(world.SelectedX, world.SelectedY); }

}  // namespace

bool BuildOnSquare(GameWorld& world, int b1, int b2, int b3, int newCode, int owner) {
    if (!SelectedOnMap(world)) return false;
    const int x = world.SelectedX, y = world.SelectedY;
    udaje& square = world.Map[x][y];
    bool built = false;
    if (square.SurfaceOwner != 0 && (square.SurfaceOwner != world.CurrentPlayer || newCode == BuildingCity)) {
        world.UI().Message(
            "Na tomto povrchu uz pracuji delnici z nejakeho mesta, nejdrive delniky odvolejte-pokud se jedna o vase "
            "delniky");
    } else if (const int builder = FindBuilder(world, x, y); builder == 0) {
        world.UI().Message(
            "Na tomto ctverci neni zadna jednotka se schopnosti Stavitel a s alespon jednim volnym pohybovym bodem v "
            "tomto kole");
    } else if (square.Building == b1 || square.Building == b2 || square.Building == b3) {
        world.UI().Message("Na tomto povrchu jiz tato budova stoji");
    } else if (!TerrainAllows(world, newCode, square.Terrain)) {
        world.UI().Message(Say("Nevhodny povrch pro tuto budovu. {1}", AllowedTerrains(world, newCode)));
    } else {
        square.Building = uint8_t(newCode);
        square.BuildingOwner = uint8_t(owner);
        SpendUnitMovementPoint(world, builder);
        if (newCode == BuildingCity) {
            CreateCity(world, x, y, world.CurrentPlayer);
            KillUnit(world, builder);
            // A builder ordered from the city window need not be the current unit; only a
            // used-up current unit hands over to the next one.
            if (builder == world.CurrentUnit) {
                world.CurrentUnit = 0;
                SelectNextUnit(world, NextUnitView);
            }
        }
        built = true;
    }
    world.UI().RefreshCityWindow();
    return built;
}

bool FoundCity(GameWorld& world) {
    if (!SelectedOnMap(world)) return false;
    const int x = world.SelectedX, y = world.SelectedY;
    bool tooClose = world.Map[x][y].Building == BuildingSkyringGate;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx != 0 || dy != 0) && world.OnMap(x + dx, y + dy) &&
                world.Map[x + dx][y + dy].Building == BuildingCity)
                tooClose = true;
    if (tooClose) {
        world.UI().Message("Nelze stavet takto blizko jinemu mestu");
        return false;
    }
    return BuildOnSquare(world, 1, 1, 1, BuildingCity, 1);
}

bool BuildField(GameWorld& world) {
    if (!SelectedOnMap(world)) return false;
    const int code = world.Map[world.SelectedX][world.SelectedY].Building;
    if (code == BuildingRoad) return BuildOnSquare(world, 1, 1, 4, BuildingFieldRoad, 1);
    if (code < FirstSpecialObject) return BuildOnSquare(world, 1, 2, 4, BuildingField, 1);
    return false;
}

bool BuildRoad(GameWorld& world) {
    if (!SelectedOnMap(world)) return false;
    const int code = world.Map[world.SelectedX][world.SelectedY].Building;
    if (code == BuildingField) return BuildOnSquare(world, 1, 1, 4, BuildingFieldRoad, 1);
    if (code < FirstSpecialObject) return BuildOnSquare(world, 1, 3, 4, BuildingRoad, 1);
    return false;
}

}  // namespace skyring
