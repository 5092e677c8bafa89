// Isometric drawing helpers of the map pictures: boxes, roofs, cylinders and shadows in the
// map's 2 : 1 projection, lit from the upper left.
#pragma once

#include "raster.h"
#include "style.h"

namespace art {

// Screen position of ground point (i, j) around (cx, cy): +i runs right-down, +j left-down.
inline Point Iso(float cx, float cy, float i, float j, float z = 0) {
    return {cx + (i - j), cy + (i + j) * 0.5f - z};
}

// A box standing on the ground with footprint half-extents a (along i) and b (along j).
void IsoBox(Canvas& c, float cx, float cy, float a, float b, float h, Colour wall, Colour top);
// A gabled roof over such a box, ridge along i (or j when alongJ).
void IsoRoof(Canvas& c, float cx, float cy, float a, float b, float h, float rise, Colour roof, bool alongJ = false);
// An upright cylinder of radius r (ground ellipse r x r/2) and height h.
void IsoCylinder(Canvas& c, float cx, float cy, float r, float h, Colour wall, Colour top);
// A soft shadow on the ground, cast to the lower right.
void GroundShadow(Canvas& c, float cx, float cy, float rx, float ry, float strength = 0.35f);
// Windows on the lit and the shaded front face of an IsoBox.
void IsoWindows(Canvas& c, float cx, float cy, float a, float b, float h, Colour glass, int rows, int cols);

}  // namespace art
