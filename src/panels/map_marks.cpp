// The marks of the map. See map_marks.h.
#include "panels/map_marks.h"

#include <cmath>

#include "world/city_names.h"
#include "world/language.h"

namespace skyring {

namespace {

// Text at this luminance or more stands out from the labels' band (near black) by a contrast
// ratio of about 6:1.
constexpr double ReadableLuminance = 0.28;

double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(NationColour colour) {
    return 0.2126 * Linear(colour.R) + 0.7152 * Linear(colour.G) + 0.0722 * Linear(colour.B);
}

NationColour ReadableOnDark(NationColour colour) {
    for (int step = 0; step <= 20 && RelativeLuminance(colour) < ReadableLuminance; ++step) {
        auto lift = [](uint8_t c) { return uint8_t(c + (255 - c + 9) / 10); };
        colour = NationColour{lift(colour.R), lift(colour.G), lift(colour.B)};
    }
    return colour;
}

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
    label.Text = TrName(CityName(world.CityNames, city, x, y));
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
