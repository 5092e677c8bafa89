// Terrain tiles: seven textured diamonds that join without seams.
//
// Why the big canvas: every square of one terrain shows the same picture, and neighbours sit
// (64, +-32) pixels apart. Painting a scene that repeats exactly on that lattice and cutting one
// diamond out of it makes trees, peaks and waves continue across the edges of equal squares.
#include <algorithm>
#include <functional>

#include "painters.h"
#include "style.h"

namespace art {

namespace {

constexpr int OriginX = TileW, OriginY = TileH;  // the tile's top-left inside the 3 x 3 canvas

// Lattice coordinates of a canvas pixel: one step in u or v is one neighbouring square.
struct Lattice {
    float u, v;
};
Lattice ToLattice(float x, float y) {
    float X = x - OriginX - TileW / 2.0f, Y = y - OriginY - TileH / 2.0f;
    return {X / TileW + Y / TileH, X / TileW - Y / TileH};
}
Point FromLattice(float u, float v) {
    return {OriginX + TileW / 2.0f + (u + v) * TileW / 2, OriginY + TileH / 2.0f + (u - v) * TileH / 2};
}

// Noise that repeats on the lattice: n cells per square.
float LatticeNoise(float x, float y, uint32_t seed, int cells, int octaves) {
    Lattice l = ToLattice(x, y);
    return Fractal(l.u * cells, l.v * cells, seed, octaves, cells);
}

// A thing placed at lattice position (u, v) of the fundamental square, repeated around.
struct Placed {
    float u, v;
    float size;
    uint32_t seed;
};

// Draws every copy of the things that may reach the middle tile, farthest (highest) first.
void DrawRepeated(Canvas& c, const std::vector<Placed>& things,
                  const std::function<void(Canvas&, Point, const Placed&)>& draw) {
    struct Copy {
        Point at;
        const Placed* p;
    };
    std::vector<Copy> copies;
    for (const Placed& t : things)
        for (int du = -2; du <= 2; ++du)
            for (int dv = -2; dv <= 2; ++dv) {
                Point at = FromLattice(t.u + du, t.v + dv);
                if (at.x < OriginX - 70 || at.x > OriginX + TileW + 70 || at.y < OriginY - 40 || at.y > OriginY + TileH + 90)
                    continue;
                copies.push_back({at, &t});
            }
    std::stable_sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.at.y < b.at.y; });
    for (const Copy& k : copies) draw(c, k.at, *k.p);
}

std::vector<Placed> Scatter(uint32_t seed, int count, float minSize, float maxSize) {
    Dice d(seed);
    std::vector<Placed> out;
    for (int i = 0; i < count; ++i) out.push_back({d.Unit(), d.Unit(), d.Range(minSize, maxSize), d.Next()});
    return out;
}

void Ground(Canvas& c, Colour base, Colour dark, Colour light, uint32_t seed, float contrast) {
    c.Shade([&](int x, int y) {
        float n = LatticeNoise(x + 0.5f, y + 0.5f, seed, 4, 4);
        float fine = LatticeNoise(x + 0.5f, y + 0.5f, seed + 7, 16, 2);
        float t = (n - 0.5f) * contrast + (fine - 0.5f) * 0.35f;
        Colour col = t < 0 ? Mix(base, dark, std::min(1.0f, -t * 2)) : Mix(base, light, std::min(1.0f, t * 2));
        return Paint{col, 1};
    });
}

void Tree(Canvas& c, Point at, const Placed& p) {
    Dice d(p.seed);
    float s = p.size;
    c.FillEllipse(at.x + s * 0.5f, at.y + 1, s * 0.9f, s * 0.35f, Rgb(10, 40, 16), 0.45f);  // shadow
    c.Line(at.x, at.y, at.x, at.y - s * 0.6f, std::max(1.5f, s * 0.22f), Rgb(74, 52, 30));
    bool conifer = d.Unit() < 0.4f;
    Colour leaf = Mix(Rgb(34, 98, 40), Rgb(64, 122, 44), d.Unit());
    if (conifer) {
        leaf = Darken(leaf, 0.15f);
        for (int k = 0; k < 3; ++k) {
            float w = s * (0.75f - k * 0.18f), top = at.y - s * (0.55f + k * 0.42f);
            c.FillPolygon({{at.x, top - s * 0.55f}, {at.x + w, top + s * 0.2f}, {at.x - w, top + s * 0.2f}},
                          [&](int x, int) { return Paint{x < at.x ? Lit(leaf) : Shadowed(leaf), 1}; });
        }
    } else {
        float cy = at.y - s * 0.95f;
        c.FillEllipse(at.x, cy, s * 0.72f, s * 0.62f, [&](int x, int y) {
            float lx = (x + 0.5f - (at.x - s * 0.25f)) / s, ly = (y + 0.5f - (cy - s * 0.25f)) / s;
            float light = std::clamp(1.0f - std::sqrt(lx * lx + ly * ly) * 0.9f, 0.0f, 1.0f);
            float speck = HashUnit(uint32_t(x), uint32_t(y), p.seed) * 0.18f;
            return Paint{Mix(Shadowed(leaf), Lit(leaf), std::clamp(light + speck - 0.09f, 0.0f, 1.0f)), 1};
        });
    }
}

void Peak(Canvas& c, Point at, const Placed& p, Colour rock, Colour snow, bool snowy) {
    float s = p.size;
    Dice d(p.seed);
    float lean = d.Range(-0.2f, 0.2f) * s;
    Point top{at.x + lean, at.y - s * 0.95f}, left{at.x - s, at.y + s * 0.12f}, right{at.x + s, at.y + s * 0.12f},
        front{at.x + lean * 0.5f, at.y + s * 0.32f};
    c.FillPolygon({top, left, front}, [&](int x, int y) {
        float n = HashUnit(uint32_t(x), uint32_t(y), p.seed) * 0.12f;
        return Paint{Lighten(rock, 0.12f + n), 1};
    });
    c.FillPolygon({top, front, right}, [&](int x, int y) {
        float n = HashUnit(uint32_t(x), uint32_t(y), p.seed + 1) * 0.1f;
        return Paint{Darken(rock, 0.28f + n), 1};
    });
    if (snowy) {
        float k = 0.34f;
        auto lerp = [&](Point a, Point b) { return Point{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k}; };
        Point l = lerp(top, left), r = lerp(top, right), f = lerp(top, front);
        c.FillPolygon({top, l, {(l.x + f.x) / 2, (l.y + f.y) / 2 - 2}, f}, snow);
        c.FillPolygon({top, f, {(f.x + r.x) / 2, (f.y + r.y) / 2 - 2}, r}, Darken(snow, 0.2f));
    }
}

void Crystal(Canvas& c, Point at, float s, Colour glow, uint32_t seed) {
    Dice d(seed);
    c.FillEllipse(at.x, at.y, s * 1.6f, s * 0.8f, glow, 0.25f);
    for (int k = 0; k < 3; ++k) {
        float ang = d.Range(-0.6f, 0.6f), len = s * d.Range(1.0f, 1.8f), w = s * 0.32f;
        float bx = at.x + (k - 1) * s * 0.45f, by = at.y;
        float tx = bx + std::sin(ang) * len, ty = by - std::cos(ang) * len;
        c.FillPolygon({{bx - w, by}, {tx, ty}, {bx + w, by}}, [&](int x, int) {
            return Paint{x < (bx + tx) / 2 ? Lighten(glow, 0.45f) : Darken(glow, 0.1f), 1};
        });
    }
}

Canvas Scene(int terrain) {
    Canvas c(TileW * 3, TileH * 3);
    uint32_t seed = 1000u + uint32_t(terrain) * 77u;
    Colour base = TerrainColour(terrain);
    switch (terrain) {
        case 1: {  // plain: meadow with tufts and a few flowers
            Ground(c, base, Darken(base, 0.25f), Lighten(base, 0.2f), seed, 0.9f);
            DrawRepeated(c, Scatter(seed, 46, 2, 4), [](Canvas& cv, Point at, const Placed& p) {
                Dice d(p.seed);
                Colour g = Mix(Rgb(70, 128, 48), Rgb(150, 190, 90), d.Unit());
                for (int k = -1; k <= 1; ++k) cv.Line(at.x, at.y, at.x + k * p.size * 0.6f, at.y - p.size, 1.0f, g);
                if (d.Unit() < 0.2f) cv.FillEllipse(at.x, at.y - p.size, 1.2f, 1.2f, d.Unit() < 0.5f ? Rgb(250, 240, 120) : Rgb(250, 250, 250));
            });
            break;
        }
        case 2: {  // forest: dark floor under overlapping crowns
            Ground(c, Darken(base, 0.2f), Darken(base, 0.45f), base, seed, 0.8f);
            DrawRepeated(c, Scatter(seed, 11, 9, 12), Tree);
            break;
        }
        case 3: {  // sea: depth shading and glints
            c.Shade([&](int x, int y) {
                float n = LatticeNoise(x + 0.5f, y + 0.5f, seed, 3, 4);
                float ripple = LatticeNoise(x + 0.5f, y + 0.5f, seed + 3, 12, 2);
                return Paint{Mix(Darken(base, 0.2f), Lighten(base, 0.18f), std::clamp(n * 0.9f + ripple * 0.4f - 0.2f, 0.0f, 1.0f)), 1};
            });
            DrawRepeated(c, Scatter(seed, 14, 4, 8), [](Canvas& cv, Point at, const Placed& p) {
                cv.Line(at.x - p.size, at.y, at.x, at.y - p.size * 0.25f, 1.3f, Rgb(170, 210, 240), 0.8f);
                cv.Line(at.x, at.y - p.size * 0.25f, at.x + p.size, at.y, 1.3f, Rgb(170, 210, 240), 0.8f);
            });
            break;
        }
        case 4:
        case 5:
        case 6: {  // mountains: rocky ground under a repeating range of peaks
            Colour rock = terrain == 4 ? Rgb(128, 116, 104) : (terrain == 5 ? Rgb(96, 100, 84) : Rgb(104, 92, 116));
            // Uranium and Vardium rock only carry a hint of their ore's colour; the ore itself
            // shows in the crystals (the one at the middle holds the minimap's sample).
            Colour ground = terrain == 4 ? base : Mix(Rgb(120, 112, 100), base, 0.3f);
            Ground(c, Darken(ground, 0.1f), Darken(ground, 0.4f), Lighten(ground, 0.1f), seed, 0.9f);
            std::vector<Placed> peaks = {{0.05f, 0.55f, 30, seed + 1}, {0.55f, 0.05f, 26, seed + 2}, {0.62f, 0.62f, 20, seed + 3}};
            DrawRepeated(c, peaks, [&](Canvas& cv, Point at, const Placed& p) {
                Peak(cv, at, p, rock, Rgb(240, 244, 250), terrain == 4);
                if (terrain != 4) {
                    Colour glow = base;
                    Crystal(cv, {at.x - p.size * 0.35f, at.y + p.size * 0.12f}, 4.5f, glow, p.seed);
                }
            });
            if (terrain != 4) Crystal(c, {OriginX + TileW / 2.0f, OriginY + TileH / 2.0f + 3}, 3.5f, base, seed + 5);
            break;
        }
        default: {  // desert: wind ripples and a few stones
            c.Shade([&](int x, int y) {
                Lattice l = ToLattice(x + 0.5f, y + 0.5f);
                float warp = LatticeNoise(x + 0.5f, y + 0.5f, seed, 3, 3);
                float ripple = 0.5f + 0.5f * std::sin(6.2831853f * (l.u * 3 + l.v * 2 + warp * 2.0f));
                float n = LatticeNoise(x + 0.5f, y + 0.5f, seed + 9, 4, 3);
                Colour col = Mix(Darken(base, 0.12f), Lighten(base, 0.14f), ripple * 0.55f + n * 0.45f);
                return Paint{col, 1};
            });
            DrawRepeated(c, Scatter(seed, 5, 2, 3.5f), [](Canvas& cv, Point at, const Placed& p) {
                cv.FillEllipse(at.x + 1, at.y + 1, p.size * 1.2f, p.size * 0.6f, Rgb(150, 120, 70), 0.6f);
                cv.FillEllipse(at.x, at.y, p.size, p.size * 0.7f, Rgb(168, 150, 124));
            });
            break;
        }
    }
    return c;
}

}  // namespace

Image PaintTerrain(int terrain) {
    int look = (terrain >= 1 && terrain <= 7) ? terrain : (terrain - 1 + 7000) % 7 + 1;
    Canvas scene = Scene(look);
    Canvas tile(TileW, TileH);
    for (int y = 0; y < TileH; ++y)
        for (int x = 0; x < TileW; ++x)
            if (InDiamond(x, y)) {
                const Pixel& p = scene.At(x + OriginX, y + OriginY);
                tile.Blend(x, y, {p.r / std::max(p.a, 1e-6f), p.g / std::max(p.a, 1e-6f), p.b / std::max(p.a, 1e-6f)}, 1);
            }
    Image img = FlattenKeyed(tile);
    // The minimap samples this one pixel: it carries the terrain's own colour.
    Colour mark = TerrainColour(look);
    img.Set(TileW / 2, TileH / 2, mark);
    return img;
}

}  // namespace art
