// Isometric drawing helpers of the map pictures.
#include "iso.h"

namespace art {

// The corners are l at (-a, b), f at (a, b), r at (a, -b) and t at (-a, -b). f is the corner
// nearest the viewer, where the two visible walls meet, and raising a point by h only subtracts h
// from its screen y. The top is filled after the walls so it covers their upper edges, and the
// line marks the front vertical edge.
void IsoBox(Canvas& c, float cx, float cy, float a, float b, float h, Colour wall, Colour top) {
    Point l = Iso(cx, cy, -a, b), f = Iso(cx, cy, a, b), r = Iso(cx, cy, a, -b), t = Iso(cx, cy, -a, -b);
    auto up = [h](Point p) { return Point{p.x, p.y - h}; };
    c.FillPolygon({l, f, up(f), up(l)}, Lit(wall));       // face toward the lower left, in light
    c.FillPolygon({f, r, up(r), up(f)}, Shadowed(wall));  // face toward the lower right
    c.FillPolygon({up(l), up(f), up(r), up(t)}, top);
    c.Line(f.x, f.y, f.x, f.y - h, 0.8f, Darken(wall, 0.5f), 0.5f);
}

// The ridge runs at height h + rise between r0 and r1. Along i, the +j slope is lit, the -j slope
// shaded and the +i gable shows. Along j, the -i slope is lit, the +i slope shaded and the +j
// gable shows.
void IsoRoof(Canvas& c, float cx, float cy, float a, float b, float h, float rise, Colour roof, bool alongJ) {
    auto P = [&](float i, float j, float z) { return Iso(cx, cy, i, j, z); };
    if (!alongJ) {
        Point r0 = P(-a, 0, h + rise), r1 = P(a, 0, h + rise);
        c.FillPolygon({P(-a, b, h), P(a, b, h), r1, r0}, Lit(roof));     // slope toward the viewer's left
        c.FillPolygon({P(a, -b, h), r1, r0, P(-a, -b, h)}, Shadowed(roof));
        c.FillPolygon({P(a, b, h), P(a, -b, h), r1}, Darken(roof, 0.45f));  // gable end
    } else {
        Point r0 = P(0, -b, h + rise), r1 = P(0, b, h + rise);
        c.FillPolygon({P(-a, b, h), r1, r0, P(-a, -b, h)}, Lit(roof));
        c.FillPolygon({P(-a, b, h), P(a, b, h), r1}, Lighten(roof, 0.05f));  // gable end toward the left
        c.FillPolygon({P(a, b, h), P(a, -b, h), r0, r1}, Shadowed(roof));
    }
}

// Both fills shade each pixel by its column: t is 0 at the left edge cx - r and 1 at the right.
// The wall uses t*t*0.8 + t*0.2, so the left side stays light longer; t = 0.5 gives 0.3 of the way
// to the shadow. The top ellipse is drawn last and caps the wall.
void IsoCylinder(Canvas& c, float cx, float cy, float r, float h, Colour wall, Colour top) {
    c.FillEllipse(cx, cy, r, r / 2, [&](int x, int) {
        float t = (x + 0.5f - (cx - r)) / (2 * r);
        return Paint{Mix(Lit(wall), Shadowed(wall), t), 1};
    });
    c.FillPolygon({{cx - r, cy}, {cx + r, cy}, {cx + r, cy - h}, {cx - r, cy - h}}, [&](int x, int) {
        float t = std::clamp((x + 0.5f - (cx - r)) / (2 * r), 0.0f, 1.0f);
        return Paint{Mix(Lit(wall), Shadowed(wall), t * t * 0.8f + t * 0.2f), 1};
    });
    c.FillEllipse(cx, cy - h, r, r / 2, top);
}

// The shadow is shifted right by a quarter of rx and down by a fifth of ry; rx 40 and ry 12 move
// it 10 right and 2.4 down.
void GroundShadow(Canvas& c, float cx, float cy, float rx, float ry, float strength) {
    c.FillEllipse(cx + rx * 0.25f, cy + ry * 0.2f, rx, ry, Rgb(20, 24, 16), strength);
}

void IsoWindows(Canvas& c, float cx, float cy, float a, float b, float h, Colour glass, int rows, int cols) {
    for (int face = 0; face < 2; ++face)
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                // s spreads the columns evenly over -1..1 (two columns give -0.5 and 0.5), and the
                // factor 0.8 below keeps windows off the corners. z stacks the rows upward; with
                // rows 2 and h 30 they sit at 7.5 and about 21.1.
                float s = (col + 0.5f) / cols * 2 - 1, z = h * (row + 0.55f) / (rows + 0.2f);
                Point p = face == 0 ? Iso(cx, cy, s * a * 0.8f, b, z) : Iso(cx, cy, a, -s * b * 0.8f, z);
                float w = std::max(0.8f, (face == 0 ? a : b) / cols * 0.7f);
                float hh = std::max(1.0f, h / rows * 0.35f);
                Colour g = face == 0 ? glass : Darken(glass, 0.35f);
                // In the 2:1 projection a step along i moves screen y down 0.5 per pixel of x, and
                // a step along -j moves it up. The window quad leans with its face accordingly.
                float slope = face == 0 ? 0.5f : -0.5f;
                c.FillPolygon({{p.x - w, p.y - hh - slope * w}, {p.x + w, p.y - hh + slope * w},
                               {p.x + w, p.y + slope * w}, {p.x - w, p.y - slope * w}}, g);
            }
}

}  // namespace art
