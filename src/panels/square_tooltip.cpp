// The hovered square's tooltip. See square_tooltip.h.
#include "panels/square_tooltip.h"

#include "panels/map_marks.h"
#include "world/city_names.h"

namespace skyring {

namespace {

std::string PlayerText(const GameWorld& world, int player) {
    if (player <= 0 || player >= int(world.Players.size())) return "nikdo";
    const hraciinfo& p = world.Players[player];
    if (p.Nation.empty()) return p.Name;
    return p.Name + " (" + p.Nation + ")";
}

std::string BuildingText(const GameWorld& world, int code) {
    if (code >= FirstSpecialObject) return "zvláštní objekt";
    if (code > 0 && code < int(world.Rules.BuildingNames.size()) && !world.Rules.BuildingNames[code].empty())
        return world.Rules.BuildingNames[code];
    return "stavba " + std::to_string(code);
}

// The building code the player knows: the square's own when in view, the remembered one else.
int KnownBuilding(const udaje& square) {
    if (InView(square)) return square.Building;
    if (square.Visibility >= FirstSpecialObject && square.Visibility <= VisibilityRememberedSpecial) return FirstSpecialObject;
    if (square.Visibility < FirstSpecialObject) return square.Visibility;
    return 0;
}

// What a city working the square gets each month: the terrain's food (twice on a field) and work.
std::string YieldText(const GameWorld& world, const udaje& square, int building) {
    if (square.Terrain == 0 || square.Terrain >= world.Rules.TerrainTypes.size()) return "";
    const povrchudaje& terrain = world.Rules.TerrainTypes[square.Terrain];
    const bool field = building == BuildingField || building == BuildingFieldRoad;
    const int32_t food = terrain.Yield[1] > 0 ? terrain.Yield[1] * (field ? 2 : 1) : 0;
    const int32_t work = terrain.Yield[2] > 0 ? terrain.Yield[2] : 0;
    return "Jídlo " + std::to_string(food) + ", práce " + std::to_string(work);
}

std::string UnitText(const GameWorld& world, const jednotka& unit) {
    std::string type = world.ValidUnitType(unit.Type) ? world.Rules.UnitTypes[unit.Type].Name : "jednotka " + std::to_string(unit.Type);
    std::string health = std::to_string(unit.Health);
    if (world.ValidUnitType(unit.Type)) health += "/" + std::to_string(world.Rules.UnitTypes[unit.Type].MaxHealth);
    return type + " – " + PlayerText(world, unit.Owner) + ", zdraví " + health;
}

}  // namespace

SquareTooltip DescribeSquare(const GameWorld& world, int x, int y) {
    SquareTooltip tip;
    if (!world.OnMap(x, y)) return tip;
    const udaje& square = world.Map[x][y];
    tip.Lines.push_back("Čtverec " + std::to_string(x) + ", " + std::to_string(y));
    if (square.Visibility == VisibilityNeverSeen) {
        tip.Lines.push_back("Neprozkoumané území");
        return tip;
    }
    const std::string terrain = square.Terrain < world.Rules.TerrainTypes.size()
                                    ? world.Rules.TerrainTypes[square.Terrain].Name
                                    : "povrch " + std::to_string(square.Terrain);
    tip.Lines.push_back("Povrch: " + terrain + (InView(square) ? "" : " (naposledy viděno)"));
    // The owner's wash is drawn on remembered land too; the tooltip says no more than it.
    tip.Lines.push_back("Vlastník: " + PlayerText(world, square.SurfaceOwner));
    const int building = KnownBuilding(square);
    if (auto label = CityLabelAt(world, x, y)) {
        std::string city = "Město: " + CityName(world.CityNames, label->City, x, y);
        if (InView(square)) {
            const mesto& c = world.Cities[label->City];
            city += ", velikost " + std::to_string(c.Size) + ", " + PlayerText(world, c.Owner);
        }
        tip.Lines.push_back(city);
    } else if (building != 0) {
        tip.Lines.push_back("Stavba: " + BuildingText(world, building));
    }
    if (std::string yield = YieldText(world, square, building); !yield.empty()) tip.Lines.push_back(yield);
    if (!InView(square)) return tip;
    for (uint32_t u : square.UnitsHere) {
        if (u == 0 || u >= world.Units.size()) continue;
        const jednotka& unit = world.Units[u];
        if (!unit.IsLive() || unit.Type == 0 || unit.X != x || unit.Y != y) continue;
        tip.Lines.push_back(UnitText(world, unit));
    }
    return tip;
}

}  // namespace skyring
