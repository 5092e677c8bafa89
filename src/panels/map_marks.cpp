// The marks of the map. See map_marks.h.
#include "panels/map_marks.h"

#include "world/city_names.h"

namespace skyring {

NationColour PlayerColour(const GameWorld& world, int player) {
    if (player <= 0 || player >= int(world.Players.size())) return NationColours[0];
    return NationColourOf(world.Players[player].Flag);
}

std::optional<CityLabel> CityLabelAt(const GameWorld& world, int x, int y) {
    if (!world.OnMap(x, y)) return std::nullopt;
    const udaje& square = world.Map[x][y];
    const bool seen = InView(square) && square.Building == BuildingCity;
    const bool remembered = square.Visibility == BuildingCity;
    if (!seen && !remembered) return std::nullopt;
    // The city standing there now; a remembered city that has gone since keeps the name its
    // square gives, which is the name the player knew.
    int city = 0;
    for (int c = 1; c < int(world.Cities.size()); ++c)
        if (world.Cities[c].X == x && world.Cities[c].Y == y) {
            city = c;
            break;
        }
    if (seen && city == 0) return std::nullopt;
    CityLabel label;
    label.City = city;
    label.Text = CityName(world.CityNames, city, x, y);
    if (seen) {
        label.Text += " " + std::to_string(world.Cities[city].Size);
        label.Colour = PlayerColour(world, world.Cities[city].Owner);
    } else {
        label.Colour = NationColours[0];
    }
    return label;
}

SquareUnits UnitsShownAt(const GameWorld& world, int x, int y) {
    SquareUnits units;
    if (!world.OnMap(x, y) || !InView(world.Map[x][y])) return units;
    for (uint32_t u : world.Map[x][y].UnitsHere) {
        if (u == 0 || u >= world.Units.size()) continue;
        const jednotka& unit = world.Units[u];
        // As the map draws them: a unit registered here that stands elsewhere is not here.
        if (!unit.IsLive() || unit.Type == 0 || unit.X != x || unit.Y != y) continue;
        ++units.Count;
        units.Shown = int(u);
    }
    const int current = world.CurrentUnit;
    if (units.Count > 0 && current > 0 && current < int(world.Units.size()) && world.Units[current].X == x &&
        world.Units[current].Y == y && world.Units[current].IsLive())
        units.Shown = current;
    return units;
}

std::optional<float> HealthPart(const GameWorld& world, int unit) {
    if (unit <= 0 || unit >= int(world.Units.size())) return std::nullopt;
    const jednotka& u = world.Units[unit];
    if (!world.ValidUnitType(u.Type)) return std::nullopt;
    const int most = world.Rules.UnitTypes[u.Type].MaxHealth;
    if (most <= 0 || u.Health >= most) return std::nullopt;
    return float(u.Health) / float(most);
}

}  // namespace skyring
