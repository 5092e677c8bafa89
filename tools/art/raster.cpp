// Raster toolkit of the picture generator: canvas operations, noise and flattening.
#include "raster.h"

namespace art {

// Coordinates outside the picture are ignored, so shapes may run off its edges. Each channel is
// rounded and clamped to 0 .. 255, so 254.6 becomes 255 and -3 becomes 0.
void Image::Set(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = At(x, y);
    p[0] = uint8_t(std::clamp(std::lround(c.r), 0L, 255L));
    p[1] = uint8_t(std::clamp(std::lround(c.g), 0L, 255L));
    p[2] = uint8_t(std::clamp(std::lround(c.b), 0L, 255L));
}

void Canvas::Fill(Colour c, float a) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) Blend(x, y, c, a);
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, Colour c, float a) {
    float dx = x1 - x0, dy = y1 - y0;
    float len = std::sqrt(dx * dx + dy * dy);
    // A zero-length line would divide by zero when the normal is computed below, so it is drawn as
    // a dot as wide as the line.
    if (len < 1e-4f) {
        FillEllipse(x0, y0, width / 2, width / 2, c, a);
        return;
    }
    // The normal is the direction turned a quarter turn and scaled to half the width. For example,
    // (0, 0) to (10, 0) with width 4 gives (0, 2), so the quad spans y from -2 to 2.
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    FillPolygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c, a);
}

void Canvas::Draw(const Canvas& src, int dx, int dy) {
    for (int y = 0; y < src.H(); ++y)
        for (int x = 0; x < src.W(); ++x) {
            int tx = x + dx, ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
            const Pixel& s = src.At(x, y);
            // The source is premultiplied, so compositing adds its colour and keeps the
            // destination weighted by one minus the source alpha. Fully transparent source pixels
            // would change nothing, so they are skipped.
            if (s.a <= 0) continue;
            Pixel& d = At(tx, ty);
            float k = 1 - s.a;
            d.r = s.r + d.r * k;
            d.g = s.g + d.g * k;
            d.b = s.b + d.b * k;
            d.a = s.a + d.a * k;
        }
}

Polygon Canvas::EllipsePolygon(float cx, float cy, float rx, float ry, int segments) {
    // With no segment count given, the count grows with the radii, clamped to 12 .. 96. For
    // example, rx 20 and ry 6.5 give int(39.75) = 39 segments.
    if (segments <= 0) segments = std::clamp(int((rx + ry) * 1.5f), 12, 96);
    Polygon p;
    p.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        float t = 6.2831853f * i / segments;
        p.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return p;
}

// The same three inputs always give the same value, so generated pictures repeat from build to
// build.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The weight is eased so that its slope is zero at each grid line, which hides the lattice.
// Smooth(0.25) is 0.15625 and Smooth(0.5) is 0.5.
static inline float Smooth(float t) { return t * t * (3 - 2 * t); }

float Noise(float x, float y, uint32_t seed, int period) {
    float fx = std::floor(x), fy = std::floor(y);
    int ix = int(fx), iy = int(fy);
    float tx = Smooth(x - fx), ty = Smooth(y - fy);
    auto corner = [&](int cx, int cy) {
        // Wrapping corners by the period makes the noise tile. The double modulo keeps negative
        // cells in range, so -1 with period 8 gives 7.
        if (period > 0) {
            cx = ((cx % period) + period) % period;
            cy = ((cy % period) + period) % period;
        }
        return HashUnit(uint32_t(cx), uint32_t(cy), seed);
    };
    float a = corner(ix, iy), b = corner(ix + 1, iy), c = corner(ix, iy + 1), d = corner(ix + 1, iy + 1);
    // Bilinear blend: the corners are mixed along x on the upper and lower rows, then the two
    // results are mixed along y.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fractal(float x, float y, uint32_t seed, int octaves, int period) {
    float sum = 0, amp = 1, norm = 0;
    // Each octave doubles the frequency, halves the weight and shifts the seed so the layers
    // differ. Dividing by the total weight keeps the result in 0 .. 1; three octaves weigh 1, 0.5
    // and 0.25 out of 1.75.
    for (int o = 0; o < octaves; ++o) {
        sum += Noise(x, y, seed + 101u * o, period) * amp;
        norm += amp;
        amp *= 0.5f;
        x *= 2;
        y *= 2;
        // The period doubles with the coordinates, so every octave still tiles at the same
        // distance in the picture.
        if (period > 0) period *= 2;
    }
    return sum / norm;
}

Image Flatten(const Canvas& c, Colour bg) {
    Image img(c.W(), c.H());
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const Pixel& p = c.At(x, y);
            // The background shows through only in the uncovered part. A pixel with r 60 and alpha
            // 0.5 over a background with r 200 gives 60 + 100 = 160.
            float k = 1 - p.a;
            img.Set(x, y, {p.r + bg.r * k, p.g + bg.g * k, p.b + bg.b * k});
        }
    return img;
}

Image FlattenKeyed(const Canvas& c) {
    Image img(c.W(), c.H());
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            const Pixel& p = c.At(x, y);
            if (p.a < 0.5f) {
                img.Set(x, y, Magenta);
                continue;
            }
            // Dividing by alpha undoes the premultiplication and gives the colour at full
            // strength, so r 100 at alpha 0.8 becomes 125.
            img.Set(x, y, {p.r / p.a, p.g / p.a, p.b / p.a});
            uint8_t* q = img.At(x, y);
            if (q[0] == 255 && q[1] == 0 && q[2] == 255) q[0] = 254;  // never the key itself
        }
    return img;
}

void Outline(Image& img, Colour colour) {
    auto keyed = [&](int x, int y) {
        const uint8_t* p = img.At(x, y);
        return p[0] == 255 && p[1] == 0 && p[2] == 255;
    };
    // Marks go into a separate buffer first. If ring pixels were painted during the scan, they
    // would count as drawn for later pixels and the ring would thicken.
    std::vector<uint8_t> ring(size_t(img.w) * img.h, 0);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            // Only key pixels can join the ring, and one joins when any of its in-picture
            // neighbours is drawn.
            if (!keyed(x, y)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < img.w && ny < img.h && !keyed(nx, ny)) ring[size_t(y) * img.w + x] = 1;
                }
        }
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            if (ring[size_t(y) * img.w + x]) img.Set(x, y, colour);
}

Box CoveredBox(const Canvas& c) {
    // The box starts inverted, so the first covered pixel sets all four edges. If right is still
    // -1 afterwards, nothing was covered.
    Box b{c.W(), c.H(), -1, -1};
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x)
            if (c.At(x, y).a >= 0.5f) {
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x);
                b.bottom = std::max(b.bottom, y);
            }
    if (b.right < 0) return Box{};
    return b;
}

Polygon DiamondPolygon(float cx, float cy, float halfW, float halfH) {
    // The corners run top, right, bottom, left. DiamondPolygon(64, 32, 64, 32) gives the whole 128
    // x 64 map square.
    return {{cx, cy - halfH}, {cx + halfW, cy}, {cx, cy + halfH}, {cx - halfW, cy}};
}

}  // namespace art
