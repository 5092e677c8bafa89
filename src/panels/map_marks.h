// What the map shows over its pictures for the human player: a city's label (name and size in
// its owner's colour), and a square's units as one figure with its health and the count of the
// stack. Only what player 1 may see: units only on squares in view, a remembered city with its
// name but without a size (the size seen last is not kept).
#pragma once

#include <optional>
#include <string>

#include "world/nation_colours.h"
#include "world/world.h"

namespace skyring {

struct CityLabel {
    std::string Text;      // "Kladno 4"; a remembered city: "Kladno"; the name in the player's language
    NationColour Colour;   // the owner's colour; grey when only remembered
    int City = 0;          // the city's number
};

// The label of the city on (x, y) as player 1 sees the square; nothing when no city is seen there.
std::optional<CityLabel> CityLabelAt(const GameWorld& world, int x, int y);

// The colour of player `player`'s flag; no player gives the grey of entry 0.
NationColour PlayerColour(const GameWorld& world, int player);

// A nation's colour for text on the labels' dark band: the colour itself when it is light
// enough to read there, else mixed with white until it is (the dark nations keep their hue).
NationColour ReadableOnDark(NationColour colour);
// The share of white light a colour gives (sRGB relative luminance, 0 .. 1).
double RelativeLuminance(NationColour colour);

struct SquareUnits {
    int Shown = 0;  // the unit drawn on top: the current unit if it stands here, else the last drawn
    int Count = 0;  // live units on the square
};

// The units on a square in view; nothing counted on a square out of view.
SquareUnits UnitsShownAt(const GameWorld& world, int x, int y);

// A unit's health as a part of its type's most (0 < part < 1); nothing at full health, for a
// unit type the rules do not know, or a type without health.
std::optional<float> HealthPart(const GameWorld& world, int unit);

// Whether the square is in player 1's view now (not only remembered).
inline bool InView(const udaje& square) { return square.Visibility >= VisibilityFading; }

}  // namespace skyring
