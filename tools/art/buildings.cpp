// Square-building pictures: the city, fields and roads that join their neighbours, the rule
// set's square buildings (their look chosen from the name), and the Skyring gate.
#include <functional>
#include <string>

#include "iso.h"
#include "painters.h"

namespace art {

namespace {

// Cx and Cy give the middle of the tile canvas, the reference point for every shape below.
constexpr float Cx = TileW / 2.0f, Cy = TileH / 2.0f;

// Cuts a canvas to the square's diamond: map pictures of flat things must not spill over.
void ClipToDiamond(Canvas& c) {
    // Every pixel outside the diamond is reset to an empty Pixel{}. Only the canvas passed in is
    // cut, so callers clip a separate canvas before drawing it onto the tile.
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x)
            if (!InDiamond(x, y)) c.At(x, y) = Pixel{};
}

// Roads run from the middle to the middles of the four edges, so road squares join up.
void Road(Canvas& c) {
    // The road is painted on its own canvas r, so ClipToDiamond cuts only the road. Building code
    // 4 draws the field first, and clipping the tile itself would not spare it.
    Canvas r(TileW, TileH);
    const float w = 7;  // half width, measured along the diamond's edge
    Colour dirt = Rgb(150, 128, 96), stone = Rgb(176, 164, 146);
    for (int axis = 0; axis < 2; ++axis) {
        // Along i: from edge middle (32, 16) to (96, 48); along j: from (96, 16) to (32, 48).
        float dx = axis == 0 ? 2.0f : -2.0f;
        Point a = axis == 0 ? Point{32, 16} : Point{96, 16}, b = axis == 0 ? Point{96, 48} : Point{32, 48};
        // The side offset (∓w, w/2) runs along the other axis, so the road's two sides stay
        // parallel to the diamond's edges instead of being square to the road.
        float ox = axis == 0 ? -w : w, oy = w / 2;
        Point ea{a.x - dx * 4, a.y - 8}, eb{b.x + dx * 4, b.y + 8};  // run past the edge; clipped below
        r.FillPolygon({{ea.x + ox, ea.y + oy}, {eb.x + ox, eb.y + oy}, {eb.x - ox, eb.y - oy}, {ea.x - ox, ea.y - oy}},
                      [&](int x, int y) {
                          // Per-pixel hash noise, scaled by 0.25 and raised by 0.35, sets how far
                          // each road pixel leans from dirt toward stone.
                          float n = HashUnit(uint32_t(x), uint32_t(y), 5) * 0.25f;
                          return Paint{Mix(dirt, stone, n + 0.35f), 1};
                      });
        // Kerbs along both sides.
        for (int side = -1; side <= 1; side += 2)
            r.Line(ea.x + ox * side, ea.y + oy * side, eb.x + ox * side, eb.y + oy * side, 1.0f, Rgb(112, 96, 74), 0.8f);
    }
    // A small diamond covers the crossing, with half sizes w * 1.6 = 11.2 by w * 0.8 = 5.6, so the
    // two strips meet in one patch of the road colour.
    r.FillPolygon(DiamondPolygon(Cx, Cy, w * 1.6f, w * 0.8f), Mix(Rgb(150, 128, 96), Rgb(176, 164, 146), 0.45f));
    ClipToDiamond(r);
    c.Draw(r, 0, 0);
}

void Field(Canvas& c) {
    Canvas f(TileW, TileH);
    Polygon plot = DiamondPolygon(Cx, Cy, 56, 28);
    f.FillPolygon(plot, [&](int x, int y) {
        // u grows diagonally across the tile, and sin(u * 9π) repeats every 2/9 of u, which gives
        // the parallel furrows.
        float u = (x + 0.5f - Cx) / 64 + (y + 0.5f - Cy) / 32;  // across the furrows
        float stripe = 0.5f + 0.5f * std::sin(u * 3.14159f * 9);
        float n = HashUnit(uint32_t(x), uint32_t(y), 21) * 0.15f;
        Colour crop = Mix(Rgb(196, 170, 70), Rgb(226, 206, 104), stripe);
        Colour furrow = Rgb(126, 100, 60);
        // The stripe value is stretched and clamped: below about 0.125 the pixel is pure furrow
        // and above 0.75 pure crop, before the noise of up to 0.15 is added.
        return Paint{Mix(furrow, crop, std::clamp(stripe * 1.6f - 0.2f + n, 0.0f, 1.0f)), 1};
    });
    // A low hedge around the plot.
    for (size_t i = 0; i < plot.size(); ++i) {
        // The index wraps with % so the last corner joins the first and the hedge closes.
        Point a = plot[i], b = plot[(i + 1) % plot.size()];
        f.Line(a.x, a.y, b.x, b.y, 1.6f, Rgb(70, 110, 50), 0.9f);
    }
    c.Draw(f, 0, 0);
}

// The shadow is drawn first and the roof last, so each part covers the one before it. The roof's
// extra size argument is 0.8 of the side picked by alongJ.
void House(Canvas& c, float x, float y, float a, float b, float h, Colour wall, Colour roof, bool alongJ) {
    GroundShadow(c, x, y, a + b + 2, (a + b) * 0.5f + 1, 0.25f);
    IsoBox(c, x, y, a, b, h, wall, Lighten(wall, 0.1f));
    IsoWindows(c, x, y, a, b, h, Rgb(60, 70, 90), 1, 2);
    IsoRoof(c, x, y, a, b, h, (alongJ ? a : b) * 0.8f, roof, alongJ);
}

void City(Canvas& c) {
    // Cobbled square under the houses; the owner's colour is laid over by the player picture.
    c.FillPolygon(DiamondPolygon(Cx, Cy + 2, 54, 27), [&](int x, int y) {
        float n = HashUnit(uint32_t(x / 2), uint32_t(y), 31) * 0.15f;
        return Paint{Mix(Rgb(150, 140, 124), Rgb(190, 180, 160), n + 0.4f), 1};
    });
    // i and j place a house on the iso grid around the square's middle, a, b and h give its box,
    // and roof indexes roofs.
    struct Spot {
        float i, j;
        float a, b, h;
        bool alongJ;
        int roof;
    };
    // Back to front, so nearer houses cover farther ones.
    const Spot spots[] = {{-18, -18, 7, 5, 9, false, 0}, {-2, -22, 6, 6, 8, true, 1}, {-24, -2, 6, 7, 8, false, 2},
                          {14, -16, 6, 5, 10, true, 0},  {-14, 12, 7, 5, 9, true, 1}, {20, 2, 7, 6, 9, false, 2},
                          {4, 18, 6, 6, 8, false, 0}};
    const Colour roofs[] = {RoofRed(), Rgb(120, 80, 60), Rgb(90, 96, 110)};
    bool towerDone = false;
    for (const Spot& s : spots) {
        Point p = Iso(Cx, Cy + 3, s.i, s.j);
        // The tower sits at (-2, -2), where i + j is -4. It is drawn before the first house with i
        // + j above -6, here the one at (14, -16), so houses at -36, -24 and -26 lie behind it and
        // later ones in front.
        if (!towerDone && s.i + s.j > -6) {
            // The town hall's tower in the middle, drawn when the houses behind it are done.
            Point t = Iso(Cx, Cy + 3, -2, -2);
            GroundShadow(c, t.x, t.y, 12, 6, 0.3f);
            IsoBox(c, t.x, t.y, 5, 5, 26, Stone(), Lighten(Stone(), 0.1f));
            IsoWindows(c, t.x, t.y, 5, 5, 26, Rgb(50, 60, 80), 3, 1);
            // Two triangular faces, one lit and one shadowed, rise to an apex 40 pixels above the
            // tower's foot to form its pointed roof.
            c.FillPolygon({Iso(t.x, t.y, -6, 6, 26), Iso(t.x, t.y, 6, 6, 26), {t.x, t.y - 40}}, Lit(Rgb(60, 110, 100)));
            c.FillPolygon({Iso(t.x, t.y, 6, 6, 26), Iso(t.x, t.y, 6, -6, 26), {t.x, t.y - 40}}, Shadowed(Rgb(60, 110, 100)));
            c.Line(t.x, t.y - 40, t.x, t.y - 46, 1, Rgb(60, 60, 60));
            towerDone = true;
        }
        // Every city house gets the same wall colour, halfway between stone and cream, and only
        // the roof colour varies.
        House(c, p.x, p.y, s.a, s.b, s.h, Mix(Stone(), Rgb(230, 214, 180), 0.5f), roofs[s.roof], s.alongJ);
    }
}

// ---- Square buildings of the rule set, by name ------------------------------------------------

enum class Look { Mine, Factory, Power, Fort, Lab, Port, Farm, Tower, Airfield, Plutonium, Vardium, Spaceport, Bank, Monument, Generic };

// find is case-sensitive, so a keyword matches only where the name holds it in these lowercase
// letters. Order decides ties: a name containing both "elektr" and "dul" is Power, because Power's
// entry comes first.
Look LookFor(const std::string& name) {
    // First keyword found wins; the list runs from the most particular to the most general.
    static const std::pair<const char*, Look> keywords[] = {
        {"vardi", Look::Vardium},   {"plutoni", Look::Plutonium}, {"uran", Look::Plutonium},  {"reaktor", Look::Power},
        {"elektr", Look::Power},    {"kosmo", Look::Spaceport},   {"rake", Look::Spaceport},  {"vesmir", Look::Spaceport},
        {"letist", Look::Airfield}, {"hangar", Look::Airfield},   {"pristav", Look::Port},    {"lodenic", Look::Port},
        {"dok", Look::Port},        {"dul", Look::Mine},          {"dol", Look::Mine},        {"tezb", Look::Mine},
        {"lom", Look::Mine},        {"tovar", Look::Factory},     {"vyrob", Look::Factory},   {"hut", Look::Factory},
        {"prumysl", Look::Factory}, {"rafin", Look::Factory},     {"pevnost", Look::Fort},    {"bunkr", Look::Fort},
        {"hrad", Look::Fort},       {"opevn", Look::Fort},        {"obran", Look::Fort},      {"kasar", Look::Fort},
        {"labor", Look::Lab},       {"vyzkum", Look::Lab},        {"observ", Look::Lab},      {"univer", Look::Lab},
        {"farm", Look::Farm},       {"statek", Look::Farm},       {"zavlaz", Look::Farm},     {"mlyn", Look::Farm},
        {"radar", Look::Tower},     {"vysil", Look::Tower},       {"vez", Look::Tower},       {"anten", Look::Tower},
        {"bank", Look::Bank},       {"trh", Look::Bank},          {"obchod", Look::Bank},     {"burz", Look::Bank},
        {"chram", Look::Monument},  {"pomnik", Look::Monument},   {"socha", Look::Monument},  {"kostel", Look::Monument},
        {"div", Look::Monument},
    };
    for (auto [word, look] : keywords)
        if (name.find(word) != std::string::npos) return look;
    // A name that matches no keyword gets the generic house and annex.
    return Look::Generic;
}

// Four puffs rise 4 pixels apart and drift right. Each is larger and fainter than the last, with
// opacity falling from 0.55 to 0.25.
void Smoke(Canvas& c, float x, float y, uint32_t seed) {
    Dice d(seed);
    for (int k = 0; k < 4; ++k)
        c.FillEllipse(x + k * 2.5f + d.Range(-1, 1), y - k * 4.0f, 2.0f + k, 1.6f + k * 0.8f, Rgb(210, 210, 214), 0.55f - k * 0.1f);
}

void Square(Canvas& c, Look look, uint32_t seed) {
    // All random choices in a look come from d, seeded by the caller. The accent takes the first
    // draw, so reordering the calls changes every building drawn with that seed.
    Dice d(seed);
    Colour accent = Mix(Rgb(200, 80, 60), Rgb(60, 110, 190), d.Unit());
    // A paved or trodden base keeps every building on its own square.
    c.FillPolygon(DiamondPolygon(Cx, Cy + 2, 44, 22), Rgb(146, 138, 120), 0.55f);
    switch (look) {
        case Look::Mine: {
            c.FillEllipse(Cx - 10, Cy + 2, 30, 14, Rgb(120, 100, 80));  // spoil heap
            c.FillEllipse(Cx - 14, Cy - 2, 18, 9, Rgb(146, 124, 98));
            c.FillEllipse(Cx - 4, Cy + 4, 7, 5, Rgb(30, 24, 20));       // shaft
            // Headframe over the shaft.
            c.Line(Cx + 6, Cy + 6, Cx + 14, Cy - 22, 2, Rgb(90, 64, 40));
            c.Line(Cx + 22, Cy + 6, Cx + 14, Cy - 22, 2, Rgb(70, 50, 30));
            c.FillEllipse(Cx + 14, Cy - 22, 4, 4, Rgb(60, 60, 64));
            c.Line(Cx - 30, Cy + 18, Cx + 20, Cy - 6, 1.2f, Rgb(80, 70, 60));  // rails
            IsoBox(c, Cx + 22, Cy + 12, 5, 4, 5, Rgb(110, 84, 60), Rgb(70, 60, 50));  // ore cart
            break;
        }
        case Look::Factory: {
            GroundShadow(c, Cx, Cy + 6, 34, 14);
            IsoBox(c, Cx - 4, Cy + 8, 18, 12, 14, Rgb(150, 120, 100), Rgb(120, 110, 100));
            // Three triangles 12 units apart along i on top of the hall form the saw-tooth roof.
            for (int k = 0; k < 3; ++k) {  // saw-tooth roof
                Point p = Iso(Cx - 4, Cy + 8, -12 + k * 12, 0, 14);
                c.FillPolygon({{p.x - 12, p.y + 6}, {p.x - 2, p.y - 4}, {p.x + 10, p.y + 2}}, Lit(Rgb(140, 150, 160)));
            }
            IsoCylinder(c, Cx + 18, Cy - 2, 3, 30, Rgb(170, 80, 60), Rgb(60, 40, 30));
            IsoCylinder(c, Cx + 26, Cy + 2, 3, 24, Rgb(170, 80, 60), Rgb(60, 40, 30));
            // The two chimneys use seed and seed + 1, so their smoke differs.
            Smoke(c, Cx + 18, Cy - 36, seed);
            Smoke(c, Cx + 26, Cy - 26, seed + 1);
            break;
        }
        case Look::Power: {
            GroundShadow(c, Cx, Cy + 6, 34, 14);
            IsoBox(c, Cx + 16, Cy + 10, 10, 8, 12, Rgb(150, 150, 150), Rgb(130, 130, 130));
            // Cooling tower with its waist.
            c.FillPolygon({{Cx - 30, Cy + 8}, {Cx - 2, Cy + 8}, {Cx - 6, Cy - 10}, {Cx - 4, Cy - 26}, {Cx - 28, Cy - 26}, {Cx - 26, Cy - 10}},
                          [&](int x, int) {
                              float t = std::clamp((x + 0.5f - (Cx - 30)) / 28, 0.0f, 1.0f);
                              return Paint{Mix(Rgb(226, 222, 214), Rgb(140, 136, 130), t), 1};
                          });
            c.FillEllipse(Cx - 16, Cy - 26, 12, 4, Rgb(90, 90, 90));
            Smoke(c, Cx - 18, Cy - 32, seed);
            c.FillEllipse(Cx + 16, Cy - 4, 5, 5, Rgb(250, 220, 80));  // warning light
            break;
        }
        case Look::Fort: {
            // Each wall is a lit quad 10 pixels tall between two ground points. The back walls,
            // floor and back towers are drawn before the front walls and front tower, so the front
            // covers them.
            auto wall = [&](float i0, float j0, float i1, float j1) {
                Point a = Iso(Cx, Cy + 4, i0, j0), b = Iso(Cx, Cy + 4, i1, j1);
                c.FillPolygon({a, b, {b.x, b.y - 10}, {a.x, a.y - 10}}, Lit(Stone()));
            };
            wall(-24, -24, 24, -24);
            wall(-24, -24, -24, 24);
            IsoBox(c, Cx, Cy + 4, 24, 24, 1, Rgb(120, 110, 90), Rgb(120, 116, 96));
            Point back[] = {Iso(Cx, Cy + 4, -24, -24), Iso(Cx, Cy + 4, 24, -24), Iso(Cx, Cy + 4, -24, 24)};
            for (Point p : back) IsoCylinder(c, p.x, p.y, 6, 18, Stone(), Rgb(120, 110, 96));
            Point f1 = Iso(Cx, Cy + 4, 24, 24);
            Point l = Iso(Cx, Cy + 4, -24, 24), r = Iso(Cx, Cy + 4, 24, -24);
            c.FillPolygon({l, f1, {f1.x, f1.y - 10}, {l.x, l.y - 10}}, Lit(Stone()));
            c.FillPolygon({f1, r, {r.x, r.y - 10}, {f1.x, f1.y - 10}}, Shadowed(Stone()));
            IsoCylinder(c, f1.x, f1.y, 6, 18, Stone(), Rgb(120, 110, 96));
            c.Line(f1.x, f1.y - 18, f1.x, f1.y - 32, 1, Rgb(60, 50, 40));
            // The flag takes the accent colour.
            c.FillPolygon({{f1.x, f1.y - 32}, {f1.x + 10, f1.y - 29}, {f1.x, f1.y - 26}}, accent);
            break;
        }
        case Look::Lab: {
            GroundShadow(c, Cx, Cy + 6, 30, 12);
            IsoBox(c, Cx - 8, Cy + 10, 14, 10, 10, Rgb(220, 222, 226), Rgb(200, 204, 210));
            IsoWindows(c, Cx - 8, Cy + 10, 14, 10, 10, Rgb(80, 160, 220), 1, 3);
            IsoCylinder(c, Cx + 14, Cy + 2, 11, 8, Rgb(220, 222, 226), Rgb(200, 204, 210));
            // Pixels at or below the ellipse's middle get opacity 0, so only the upper half is
            // painted as a dome over the cylinder.
            c.FillEllipse(Cx + 14, Cy - 6, 11, 11, [&](int x, int y) {  // dome
                float t = std::clamp((x - (Cx + 5)) / 20.0f + (y - (Cy - 16)) / 30.0f, 0.0f, 1.0f);
                return Paint{Mix(Rgb(250, 250, 255), Rgb(140, 150, 170), t), y < Cy - 6 ? 1.0f : 0.0f};
            });
            c.Line(Cx + 12, Cy - 12, Cx + 20, Cy - 20, 2.5f, Rgb(50, 60, 80));  // telescope slit
            break;
        }
        case Look::Port: {
            c.FillPolygon(DiamondPolygon(Cx + 14, Cy + 8, 30, 15), Rgb(60, 110, 170));  // basin
            IsoBox(c, Cx + 2, Cy + 14, 26, 4, 3, Rgb(120, 96, 70), Rgb(150, 120, 86));  // pier
            IsoBox(c, Cx - 18, Cy - 2, 10, 8, 10, Rgb(170, 140, 110), Rgb(150, 130, 110));
            IsoRoof(c, Cx - 18, Cy - 2, 10, 8, 10, 6, Rgb(90, 100, 120));
            c.Line(Cx + 10, Cy + 8, Cx + 10, Cy - 24, 2, Rgb(230, 180, 40));  // crane
            c.Line(Cx + 10, Cy - 24, Cx + 30, Cy - 16, 2, Rgb(230, 180, 40));
            c.Line(Cx + 28, Cy - 16, Cx + 28, Cy - 2, 0.8f, Rgb(40, 40, 40));
            break;
        }
        case Look::Farm: {
            // The farm reuses the field picture as its plot and then stands a house and a silo on
            // it.
            Field(c);
            House(c, Cx - 12, Cy + 2, 10, 7, 10, Rgb(170, 70, 50), Rgb(110, 60, 50), false);
            IsoCylinder(c, Cx + 14, Cy + 2, 6, 22, Rgb(200, 200, 190), Rgb(150, 60, 50));
            break;
        }
        case Look::Tower: {
            GroundShadow(c, Cx, Cy + 4, 16, 7);
            c.Line(Cx - 10, Cy + 8, Cx, Cy - 28, 2, Rgb(170, 170, 180));
            c.Line(Cx + 10, Cy + 8, Cx, Cy - 28, 2, Rgb(120, 120, 130));
            // Four cross braces step 8 pixels up the mast and narrow from half width 8 to 2.
            for (int k = 0; k < 4; ++k) {
                float y = Cy + 4 - k * 8, w = 8 - k * 2;
                c.Line(Cx - w, y, Cx + w, y - 4, 1, Rgb(150, 150, 160));
            }
            c.FillEllipse(Cx + 6, Cy - 26, 9, 7, Rgb(236, 236, 240));  // dish
            c.FillEllipse(Cx + 7, Cy - 26, 6, 4.5f, Rgb(190, 190, 200));
            c.FillEllipse(Cx, Cy - 30, 2, 2, Rgb(255, 60, 40));
            break;
        }
        case Look::Airfield: {
            // The runway spans i from -40 to 40 and j from -6 to 6, and the centre-line dashes are
            // 6 long every 10.
            Polygon strip = {Iso(Cx, Cy, -40, -6), Iso(Cx, Cy, 40, -6), Iso(Cx, Cy, 40, 6), Iso(Cx, Cy, -40, 6)};
            c.FillPolygon(strip, Rgb(70, 72, 76));
            for (int k = -3; k <= 3; ++k) {
                Point a = Iso(Cx, Cy, k * 10.0f - 3, 0), b = Iso(Cx, Cy, k * 10.0f + 3, 0);
                c.Line(a.x, a.y, b.x, b.y, 1, Rgb(240, 240, 240));
            }
            IsoBox(c, Cx - 14, Cy + 16, 10, 8, 9, Rgb(150, 156, 160), Rgb(140, 144, 150));
            IsoRoof(c, Cx - 14, Cy + 16, 10, 8, 9, 5, Rgb(110, 120, 130), true);
            break;
        }
        case Look::Plutonium: {
            GroundShadow(c, Cx, Cy + 4, 32, 14);
            IsoBox(c, Cx - 6, Cy + 8, 16, 12, 12, Rgb(140, 150, 130), Rgb(120, 130, 110));
            // Three drums step along and up so each stands behind and above the previous one.
            for (int k = 0; k < 3; ++k) IsoCylinder(c, Cx + 14 + k * 6, Cy + 6 - k * 4 + 10, 3.5f, 8, Rgb(230, 200, 30), Rgb(60, 60, 40));
            c.FillEllipse(Cx - 6, Cy - 8, 8, 4, Rgb(150, 255, 80), 0.6f);
            c.FillEllipse(Cx - 6, Cy - 8, 4, 2, Rgb(220, 255, 180));
            break;
        }
        case Look::Vardium: {
            GroundShadow(c, Cx, Cy + 4, 32, 14);
            IsoBox(c, Cx - 10, Cy + 10, 14, 10, 10, Rgb(120, 110, 140), Rgb(100, 94, 120));
            // Each crystal is 3 pixels taller than the one before, and a lighter left facet is
            // drawn over it.
            for (int k = 0; k < 3; ++k) {
                float x = Cx + 12 + k * 7, y = Cy + 6 - k * 3;
                c.FillPolygon({{x - 3, y}, {x, y - 16 - k * 3}, {x + 3, y}}, Rgb(190, 120, 255));
                c.FillPolygon({{x - 3, y}, {x, y - 16 - k * 3}, {x - 0.5f, y}}, Rgb(230, 200, 255));
            }
            c.FillEllipse(Cx + 18, Cy + 4, 14, 6, Rgb(190, 120, 255), 0.25f);
            break;
        }
        case Look::Spaceport: {
            // Three nested diamonds (grey, yellow, grey) leave a yellow band around the launch
            // pad.
            c.FillPolygon(DiamondPolygon(Cx, Cy + 4, 30, 15), Rgb(90, 92, 98));
            c.FillPolygon(DiamondPolygon(Cx, Cy + 4, 20, 10), Rgb(230, 190, 40));
            c.FillPolygon(DiamondPolygon(Cx, Cy + 4, 16, 8), Rgb(90, 92, 98));
            IsoCylinder(c, Cx, Cy + 4, 4.5f, 34, Rgb(236, 236, 240), Rgb(220, 220, 230));
            // The nose and left fin take the accent colour, and the right fin is the accent
            // darkened by 0.3, which reads as shade.
            c.FillPolygon({{Cx - 4.5f, Cy - 30}, {Cx, Cy - 42}, {Cx + 4.5f, Cy - 30}}, accent);
            c.FillPolygon({{Cx - 4.5f, Cy}, {Cx - 10, Cy + 6}, {Cx - 4.5f, Cy - 8}}, accent);
            c.FillPolygon({{Cx + 4.5f, Cy}, {Cx + 10, Cy + 6}, {Cx + 4.5f, Cy - 8}}, Darken(accent, 0.3f));
            break;
        }
        case Look::Bank: {
            GroundShadow(c, Cx, Cy + 6, 28, 12);
            IsoBox(c, Cx, Cy + 10, 16, 12, 4, Stone(), Lighten(Stone(), 0.1f));
            // Five columns stand along the front face at j = 12, spaced 6 units apart, between the
            // base and the roof slab.
            for (int k = 0; k < 5; ++k) {
                Point p = Iso(Cx, Cy + 10, -12 + k * 6, 12, 4);
                c.Line(p.x, p.y, p.x, p.y - 12, 2, Lighten(Stone(), 0.3f));
            }
            IsoBox(c, Cx, Cy + 10, 16, 12, 1, Stone(), Stone());
            c.FillPolygon({Iso(Cx, Cy + 10, -16, 12, 17), Iso(Cx, Cy + 10, 16, 12, 17), Iso(Cx, Cy + 10, 0, 12, 26)}, Lit(Stone()));
            c.FillPolygon({Iso(Cx, Cy + 10, -16, 12, 17), Iso(Cx, Cy + 10, 16, 12, 17), Iso(Cx, Cy + 10, 16, -12, 17), Iso(Cx, Cy + 10, -16, -12, 17)},
                          Darken(Stone(), 0.05f), 0.0f);
            c.FillEllipse(Cx + 16, Cy - 10, 4, 4, Rgb(240, 200, 60));
            break;
        }
        case Look::Monument: {
            GroundShadow(c, Cx, Cy + 4, 18, 8);
            IsoBox(c, Cx, Cy + 8, 10, 10, 5, Stone(), Lighten(Stone(), 0.1f));
            c.FillPolygon({{Cx - 4, Cy + 4}, {Cx, Cy - 34}, {Cx, Cy + 6}}, Lighten(Stone(), 0.25f));
            c.FillPolygon({{Cx, Cy - 34}, {Cx + 4, Cy + 4}, {Cx, Cy + 6}}, Darken(Stone(), 0.25f));
            c.FillEllipse(Cx, Cy - 34, 2.5f, 2.5f, Rgb(250, 214, 90));
            break;
        }
        case Look::Generic: {
            // One random height serves both the house and the annex, which is 0.6 as tall.
            float h = d.Range(10, 20);
            House(c, Cx - 10, Cy + 4, 12, 9, h, Mix(Stone(), accent, 0.25f), Darken(accent, 0.2f), d.Unit() < 0.5f);
            IsoBox(c, Cx + 16, Cy + 10, 7, 6, h * 0.6f, Mix(Stone(), accent, 0.4f), Lighten(accent, 0.2f));
            break;
        }
    }
}

}  // namespace

// Codes 1 to 4 have fixed pictures: city, field, road, and field with a road on top. Every other
// code takes the look found in its name, with a seed from the code, so the name decides the kind
// of building and the code its details.
Image PaintBuilding(int code, const std::string& name) {
    Canvas c(TileW, TileH);
    switch (code) {
        case 1: City(c); break;
        case 2: Field(c); break;
        case 3: Road(c); break;
        case 4:
            Field(c);
            Road(c);
            break;
        default: Square(c, LookFor(name), Hash(uint32_t(code), 77)); break;
    }
    return FlattenKeyed(c);
}

// The Skyring gate: an upright ring of dark stone with a shining pool of light inside, on a
// stepped platform; the brightest thing on the map.
Image PaintGate() {
    Canvas c(TileW, TileH);
    // A faint wide diamond in the gate's glow colour lies under everything drawn after it.
    c.FillPolygon(DiamondPolygon(Cx, Cy + 8, 50, 24), GateGlow(), 0.18f);
    // Two boxes, the second narrower and set higher, make the stepped platform.
    IsoBox(c, Cx, Cy + 14, 26, 14, 4, Rgb(90, 96, 110), Rgb(120, 126, 140));
    IsoBox(c, Cx, Cy + 12, 18, 10, 3, Rgb(100, 106, 122), Rgb(140, 146, 160));
    const float rx = 18, ry = 21, gx = Cx, gy = Cy - 9;
    // The pool of light, brightest in its heart.
    c.FillEllipse(gx, gy, rx - 4, ry - 4, [&](int x, int y) {
        // dx and dy are normalised so r is 0 at the pool's centre and 1 at its rim.
        float dx = (x + 0.5f - gx) / (rx - 4), dy = (y + 0.5f - gy) / (ry - 4);
        float r = std::sqrt(dx * dx + dy * dy);
        // Subtracting three times the angle turns the rings into three spiral arms.
        float swirl = 0.5f + 0.5f * std::sin(r * 14 - std::atan2(dy, dx) * 3);
        Colour col = Mix(Rgb(240, 252, 255), GateGlow(), std::clamp(r * 1.1f, 0.0f, 1.0f));
        // The swirl's weight is scaled by r * 0.5, so the centre stays near white and the blue
        // arms show toward the rim.
        return Paint{Mix(col, Rgb(60, 140, 240), swirl * r * 0.5f), 1};
    });
    // The ring itself, with glyph stones around it.
    Polygon outer = Canvas::EllipsePolygon(gx, gy, rx + 2, ry + 2, 64), inner = Canvas::EllipsePolygon(gx, gy, rx - 4, ry - 4, 64);
    // The outer ellipse is closed at point 0, and the inner one is then walked backward and
    // closed, so one polygon outlines the band between the two ellipses.
    Polygon ring = outer;
    ring.push_back(outer[0]);
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) ring.push_back(*it);
    ring.push_back(inner[0]);
    c.FillPolygon(ring, [&](int x, int y) {
        // The ring darkens from top left to bottom right, with x weighted 0.7 and y 0.3.
        float t = std::clamp((x + 0.5f - (gx - rx)) / (2 * rx) * 0.7f + (y + 0.5f - (gy - ry)) / (2 * ry) * 0.3f, 0.0f, 1.0f);
        return Paint{Mix(Rgb(150, 156, 176), Rgb(52, 56, 72), t), 1};
    });
    for (int k = 0; k < 9; ++k) {
        // The angle starts at -π/2, so stone 0, the orange one, sits at the top of the ring and
        // the other eight follow at 40° steps.
        float a = -1.5708f + 6.2831853f * k / 9;
        float x = gx + std::cos(a) * (rx - 1), y = gy + std::sin(a) * (ry - 1);
        c.FillEllipse(x, y, 1.8f, 1.8f, k == 0 ? Rgb(255, 120, 60) : Rgb(170, 240, 255));
    }
    // The two feet run from the platform up to 0.6 of the ring's height below its centre, the
    // right one in the darker shade.
    c.Line(gx - rx + 2, Cy + 10, gx - rx + 6, gy + ry * 0.6f, 3, Rgb(70, 76, 92));  // feet of the ring
    c.Line(gx + rx - 2, Cy + 10, gx + rx - 6, gy + ry * 0.6f, 3, Rgb(52, 56, 72));
    return FlattenKeyed(c);
}

}  // namespace art
