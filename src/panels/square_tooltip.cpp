// The hovered square's tooltip. See square_tooltip.h.
#include "panels/square_tooltip.h"

#include "panels/map_marks.h"
#include "world/city_names.h"
#include "world/language.h"

namespace skyring {

namespace {

// Any number outside 1..Players.size()-1, 0 included, reads as nobody; the nation is added in
// parentheses only when it has one.
std::string PlayerText(const GameWorld& world, int player) {
    if (player <= 0 || player >= int(world.Players.size())) return Tr("nikdo");
    const hraciinfo& p = world.Players[player];
    if (p.Nation.empty()) return TrName(p.Name);
    return TrName(p.Name) + " (" + TrName(p.Nation) + ")";
}

// Every code from FirstSpecialObject up shares one generic text; a code without a name in the
// rules is shown by its number.
std::string BuildingText(const GameWorld& world, int code) {
    if (code >= FirstSpecialObject) return Tr("zvláštní objekt");
    if (code > 0 && code < int(world.Rules.BuildingNames.size()) && !world.Rules.BuildingNames[code].empty())
        return TrName(world.Rules.BuildingNames[code]);
    return Format(Tr("stavba {1}"), code);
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
    // Terrain 0 or a number past the rules' table gives no yield line; the caller skips the empty
    // text.
    if (square.Terrain == 0 || square.Terrain >= world.Rules.TerrainTypes.size()) return "";
    const povrchudaje& terrain = world.Rules.TerrainTypes[square.Terrain];
    const bool field = building == BuildingField || building == BuildingFieldRoad;
    // Negative yields show as 0. The building is the known one, so a remembered field counts too;
    // a terrain with food 2 on a field shows "Jídlo 4".
    const int32_t food = terrain.Yield[1] > 0 ? terrain.Yield[1] * (field ? 2 : 1) : 0;
    const int32_t work = terrain.Yield[2] > 0 ? terrain.Yield[2] : 0;
    return Format(Tr("Jídlo {1}, práce {2}"), food, work);
}

// Health reads "current/maximum" only for a valid unit type; otherwise only the current value is
// shown.
std::string UnitText(const GameWorld& world, const jednotka& unit) {
    const std::string type = world.ValidUnitType(unit.Type) ? TrName(world.Rules.UnitTypes[unit.Type].Name)
                                                            : Format(Tr("jednotka {1}"), unit.Type);
    std::string health = std::to_string(unit.Health);
    if (world.ValidUnitType(unit.Type)) health += "/" + std::to_string(world.Rules.UnitTypes[unit.Type].MaxHealth);
    // TRANSLATORS: a unit on the square: its type, its player and its health, "Voják – Jan (Severané), zdraví 8/10".
    return Format(Tr("{1} – {2}, zdraví {3}"), type, PlayerText(world, unit.Owner), health);
}

}  // namespace

SquareTooltip DescribeSquare(const GameWorld& world, int x, int y) {
    SquareTooltip tip;
    // A square off the map gets a tooltip with no lines at all.
    if (!world.OnMap(x, y)) return tip;
    const udaje& square = world.Map[x][y];
    tip.Lines.push_back(Format(Tr("Čtverec {1}, {2}"), x, y));
    // A square never seen tells its coordinates and nothing more.
    if (square.Visibility == VisibilityNeverSeen) {
        tip.Lines.push_back(Tr("Neprozkoumané území"));
        return tip;
    }
    // Unlike the yield, terrain 0 is named here when the table has an entry for it; a number past
    // the table is shown as "povrch N".
    const std::string terrain = square.Terrain < world.Rules.TerrainTypes.size()
                                    ? TrName(world.Rules.TerrainTypes[square.Terrain].Name)
                                    : Format(Tr("povrch {1}"), square.Terrain);
    tip.Lines.push_back(Format(InView(square) ? Tr("Povrch: {1}") : Tr("Povrch: {1} (naposledy viděno)"), terrain));
    // The owner's wash is drawn on remembered land too; the tooltip says no more than it.
    tip.Lines.push_back(Format(Tr("Vlastník: {1}"), PlayerText(world, square.SurfaceOwner)));
    const int building = KnownBuilding(square);
    // A city label takes the place of the building line; its size and owner are told only while
    // the square is in view.
    if (auto label = CityLabelAt(world, x, y)) {
        const std::string name = TrName(CityName(world.CityNames, label->City, x, y));
        if (InView(square)) {
            const mesto& c = world.Cities[label->City];
            tip.Lines.push_back(Format(Tr("Město: {1}, velikost {2}, {3}"), name, c.Size, PlayerText(world, c.Owner)));
        } else {
            tip.Lines.push_back(Format(Tr("Město: {1}"), name));
        }
    } else if (building != 0) {
        tip.Lines.push_back(Format(Tr("Stavba: {1}"), BuildingText(world, building)));
    }
    if (std::string yield = YieldText(world, square, building); !yield.empty()) tip.Lines.push_back(yield);
    // Units are listed only for a square in view.
    if (!InView(square)) return tip;
    for (uint32_t u : square.UnitsHere) {
        // Entry 0 and numbers past the unit table are skipped.
        if (u == 0 || u >= world.Units.size()) continue;
        const jednotka& unit = world.Units[u];
        // Dead units, type 0, and units whose own position is not this square are left out even
        // when the square's list still names them.
        if (!unit.IsLive() || unit.Type == 0 || unit.X != x || unit.Y != y) continue;
        tip.Lines.push_back(UnitText(world, unit));
    }
    return tip;
}

}  // namespace skyring
