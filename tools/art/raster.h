// Small raster toolkit of the picture generator: a premultiplied RGBA canvas with anti-aliased
// polygons, ellipses and thick lines, deterministic noise, and flattening to 24-bit pictures.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace art {

struct Colour {
    float r = 0, g = 0, b = 0;  // 0 .. 255
};

inline Colour Rgb(int r, int g, int b) { return {float(r), float(g), float(b)}; }
inline Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Colour Scale(Colour c, float k) { return {c.r * k, c.g * k, c.b * k}; }
inline Colour Add(Colour c, float d) { return {c.r + d, c.g + d, c.b + d}; }
inline Colour Lighten(Colour c, float t) { return Mix(c, Rgb(255, 255, 255), t); }
inline Colour Darken(Colour c, float t) { return Mix(c, Rgb(0, 0, 0), t); }

struct Point {
    float x = 0, y = 0;
};
using Polygon = std::vector<Point>;

// A pixel's colour with its coverage, as returned by shaders.
struct Paint {
    Colour c;
    float a = 1;
};

// Premultiplied RGBA, 0 .. 255 colour and 0 .. 1 alpha.
struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;
};

// The final 24-bit picture, rows top to bottom, RGB.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    Image() = default;
    Image(int width, int height) : w(width), h(height), rgb(size_t(width) * height * 3, 0) {}
    uint8_t* At(int x, int y) { return &rgb[(size_t(y) * w + x) * 3]; }
    const uint8_t* At(int x, int y) const { return &rgb[(size_t(y) * w + x) * 3]; }
    void Set(int x, int y, Colour c);
};

constexpr Colour Magenta{255, 0, 255};

class Canvas {
public:
    Canvas(int width, int height) : w_(width), h_(height), px_(size_t(width) * height) {}
    int W() const { return w_; }
    int H() const { return h_; }
    Pixel& At(int x, int y) { return px_[size_t(y) * w_ + x]; }
    const Pixel& At(int x, int y) const { return px_[size_t(y) * w_ + x]; }

    // Paints colour c with opacity a (times coverage) over the pixel.
    void Blend(int x, int y, Colour c, float a) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
        a = std::min(a, 1.0f);
        Pixel& p = At(x, y);
        float k = 1 - a;
        p.r = c.r * a + p.r * k;
        p.g = c.g * a + p.g * k;
        p.b = c.b * a + p.b * k;
        p.a = a + p.a * k;
    }
    void Fill(Colour c, float a = 1);

    // Anti-aliased polygon (even-odd), each covered pixel coloured by shade(x, y).
    template <typename Shader>
    void FillPolygon(const Polygon& poly, Shader&& shade);
    void FillPolygon(const Polygon& poly, Colour c, float a = 1) {
        FillPolygon(poly, [&](int, int) { return Paint{c, a}; });
    }
    template <typename Shader>
    void FillEllipse(float cx, float cy, float rx, float ry, Shader&& shade) {
        FillPolygon(EllipsePolygon(cx, cy, rx, ry), shade);
    }
    void FillEllipse(float cx, float cy, float rx, float ry, Colour c, float a = 1) {
        FillPolygon(EllipsePolygon(cx, cy, rx, ry), c, a);
    }
    void Line(float x0, float y0, float x1, float y1, float width, Colour c, float a = 1);
    // Every pixel, coloured by shade(x, y) (for skies and washes).
    template <typename Shader>
    void Shade(Shader&& shade) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                Paint p = shade(x, y);
                Blend(x, y, p.c, p.a);
            }
    }
    // Paints another canvas over this one with its top-left at (dx, dy).
    void Draw(const Canvas& src, int dx, int dy);

    static Polygon EllipsePolygon(float cx, float cy, float rx, float ry, int segments = 0);

private:
    int w_, h_;
    std::vector<Pixel> px_;
    std::vector<float> coverage_;
};

// Four sub-scanlines per pixel row with exact horizontal coverage: smooth edges at little cost.
template <typename Shader>
void Canvas::FillPolygon(const Polygon& poly, Shader&& shade) {
    if (poly.size() < 3) return;
    float minY = poly[0].y, maxY = poly[0].y, minX = poly[0].x, maxX = poly[0].x;
    for (const Point& p : poly) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    int y0 = std::max(0, int(std::floor(minY)));
    int y1 = std::min(h_ - 1, int(std::ceil(maxY)));
    int x0 = std::max(0, int(std::floor(minX)));
    int x1 = std::min(w_ - 1, int(std::ceil(maxX)));
    if (x0 > x1) return;
    coverage_.assign(size_t(w_) + 1, 0.0f);
    std::vector<float> xs;
    constexpr int Sub = 4;
    for (int y = y0; y <= y1; ++y) {
        std::fill(coverage_.begin() + x0, coverage_.begin() + x1 + 1, 0.0f);
        for (int s = 0; s < Sub; ++s) {
            float sy = y + (s + 0.5f) / Sub;
            xs.clear();
            for (size_t i = 0; i < poly.size(); ++i) {
                const Point& a = poly[i];
                const Point& b = poly[(i + 1) % poly.size()];
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                    xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t i = 0; i + 1 < xs.size(); i += 2) {
                float l = std::max(xs[i], float(x0)), r = std::min(xs[i + 1], float(x1 + 1));
                if (l >= r) continue;
                int pl = int(l), pr = int(std::ceil(r)) - 1;
                for (int px = pl; px <= pr; ++px) {
                    float cov = std::min(r, float(px + 1)) - std::max(l, float(px));
                    if (cov > 0) coverage_[px] += cov / Sub;
                }
            }
        }
        for (int x = x0; x <= x1; ++x) {
            float cov = coverage_[x];
            if (cov <= 0.001f) continue;
            Paint p = shade(x, y);
            Blend(x, y, p.c, p.a * std::min(cov, 1.0f));
        }
    }
}

// ---- Deterministic noise -------------------------------------------------------------------

uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
// 0 .. 1 from integers.
inline float HashUnit(uint32_t a, uint32_t b = 0, uint32_t c = 0) {
    return (Hash(a, b, c) & 0xFFFFFF) / float(0x1000000);
}
// Smooth value noise in 0 .. 1; with period p > 0 it repeats every p units in x and y.
float Noise(float x, float y, uint32_t seed, int period = 0);
// Sum of octaves, 0 .. 1; period as for Noise at the first octave (doubled per octave).
float Fractal(float x, float y, uint32_t seed, int octaves, int period = 0);

// A small deterministic random stream for placing things.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float Unit() { return (Next() & 0xFFFFFF) / float(0x1000000); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Int(int n) { return n <= 0 ? 0 : int(Next() % uint32_t(n)); }

private:
    uint32_t state_;
};

// ---- Flattening ----------------------------------------------------------------------------

// Opaque picture: the canvas over a background colour.
Image Flatten(const Canvas& c, Colour background);
// Keyed picture: pixels less than half covered become magenta, the rest take their own colour
// at full strength, so no pink fringe appears when the key is cut out. No drawn pixel is
// allowed to equal the key.
Image FlattenKeyed(const Canvas& c);
// Draws a one-pixel ring of `colour` on the key around every drawn pixel (its eight
// neighbours), so the figure stands out on any ground.
void Outline(Image& img, Colour colour);
// The smallest rectangle holding every pixel of the canvas that is at least half covered;
// {0, 0, -1, -1} for an empty canvas.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
};
Box CoveredBox(const Canvas& c);

// ---- The map's diamond ---------------------------------------------------------------------

// Whether pixel (x, y) of a 128 x 64 map picture lies in the square's diamond. Pixel centres
// never fall on the edge, so neighbouring diamonds share no pixel and leave no gap.
inline bool InDiamond(int x, int y, float w = 128, float h = 64) {
    float dx = std::fabs(x + 0.5f - w / 2) / (w / 2), dy = std::fabs(y + 0.5f - h / 2) / (h / 2);
    return dx + dy < 1;
}
Polygon DiamondPolygon(float cx, float cy, float halfW, float halfH);

}  // namespace art
