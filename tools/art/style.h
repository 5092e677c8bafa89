// The one palette of the game's pictures: terrain, player and material colours, shared by every
// painter so the map, the windows and the illustrations look like one game.
#pragma once

#include "raster.h"

namespace art {

// The seven terrains in the rules' order; index 0 unused. These are also the minimap colours
// (pixel (64, 32) of each tile), chosen far apart in hue and lightness.
inline Colour TerrainColour(int t) {
    static const Colour c[] = {Rgb(0, 0, 0),      Rgb(118, 168, 74),  Rgb(36, 104, 48),  Rgb(42, 96, 170),
                               Rgb(132, 118, 104), Rgb(176, 196, 52),  Rgb(210, 140, 230), Rgb(224, 196, 122)};
    return c[(t >= 1 && t <= 7) ? t : 1];
}

// The colour of flag `player` (src/world/nation_colours.h; 0 is the grey of no nation).
Colour PlayerColour(int player);

// Light and shadow of the map pictures: light from the upper left.
inline Colour Lit(Colour c) { return Lighten(c, 0.22f); }
inline Colour Shadowed(Colour c) { return Darken(c, 0.32f); }

inline Colour Steel() { return Rgb(120, 128, 136); }
inline Colour Olive() { return Rgb(98, 112, 62); }
inline Colour Stone() { return Rgb(196, 186, 168); }
inline Colour RoofRed() { return Rgb(170, 72, 52); }
inline Colour GateGlow() { return Rgb(110, 210, 255); }
// The unexplored world: a dark blue-grey cloud, never black, and the pale rim of the map.
inline Colour UnexploredDark() { return Rgb(16, 18, 26); }
inline Colour UnexploredLight() { return Rgb(46, 50, 64); }
inline Colour WorldRim() { return Rgb(176, 192, 214); }

}  // namespace art
