// The painted pictures of the windows: the ten illustrations of important moments, the title
// screen, the research picture, and the about, known-problems and dial-pad pictures. All share
// one landscape kit (sky, ranges, ground, skylines) so they read as one game.
#include <functional>

#include "iso.h"
#include "painters.h"

namespace art {

namespace {

// Fills the whole canvas with a vertical gradient from top to horizon, using t = y / horizonY
// clamped to 0..1. Every row at or below horizonY gets the plain horizon colour, so horizonY = H
// (as in the research picture) spreads the blend over the full height.
void Sky(Canvas& c, Colour top, Colour horizon, float horizonY) {
    c.Shade([&](int, int y) { return Paint{Mix(top, horizon, std::clamp(y / horizonY, 0.0f, 1.0f)), 1}; });
}

// Places count dots from a Dice seeded by seed, so the same seed always gives the same sky. Each
// dot's brightness b sets its radius (0.5 to 1.4 px) and its opacity, which fades toward maxY. For
// example, at y = maxY / 2 with b = 1 the opacity is 0.4 + 0.6 * 0.5 = 0.7. Illustration 6 passes
// maxY = H so the dots cover the whole picture as ash.
void Stars(Canvas& c, float maxY, uint32_t seed, int count) {
    Dice d(seed);
    for (int i = 0; i < count; ++i) {
        float x = d.Range(0, float(c.W())), y = d.Range(0, maxY), b = d.Unit();
        c.FillEllipse(x, y, 0.5f + b * 0.9f, 0.5f + b * 0.9f, Rgb(255, 250, 235), 0.4f + 0.6f * b * (1 - y / maxY));
    }
}

// Radial light whose opacity is strength * (1 - d)^2, with d the distance from the centre divided
// by r. It is full strength at the centre, a quarter at half the radius and zero at the rim.
void Glow(Canvas& c, float x, float y, float r, Colour col, float strength) {
    c.FillEllipse(x, y, r, r, [&](int px, int py) {
        float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y)) / r;
        return Paint{col, strength * (1 - d) * (1 - d)};
    });
}

// A mountain or hill silhouette from a 1-D fractal ridge, filled down to the bottom.
void Range(Canvas& c, float baseY, float amplitude, float scale, Colour col, uint32_t seed, Colour top = {-1, 0, 0}) {
    // The ridge is sampled every 3 px from x = -4 to W + 4 so the silhouette reaches past both
    // canvas edges. The height is fractal noise plus sharp |sin|^3 peaks scaled by 0.35, both
    // times amplitude.
    Polygon p;
    for (int x = -4; x <= c.W() + 4; x += 3) {
        float n = Fractal(x / scale, 0.5f, seed, 5);
        float peak = std::pow(std::fabs(std::sin(x / scale * 1.7f + seed)), 3.0f) * 0.35f;
        p.push_back({float(x), baseY - (n + peak) * amplitude});
    }
    // Two corners below the canvas close the outline, so the range is filled solid down to the
    // bottom edge.
    p.push_back({float(c.W() + 4), float(c.H() + 4)});
    p.push_back({-4.0f, float(c.H() + 4)});
    c.FillPolygon(p, [&](int, int y) {
        // A negative red in top means no gradient, and the plain col is used. Otherwise the colour
        // blends from top to col over 1.5 * amplitude below the highest possible ridge. With baseY
        // 600 and amplitude 150, it is pure top at y = 450 and pure col from y = 675.
        float t = std::clamp((y - (baseY - amplitude)) / (amplitude * 1.5f), 0.0f, 1.0f);
        return Paint{top.r >= 0 ? Mix(top, col, t) : col, 1};
    });
}

// Paints a band from y0 to the bottom of the canvas. The colour goes from far at y0 to near at the
// bottom edge. Noise stretched more in x than in y (x/30 against y/8) adds horizontal streaks
// darkened from near.
void Ground(Canvas& c, float y0, Colour near, Colour far, uint32_t seed) {
    c.FillPolygon({{0, y0}, {float(c.W()), y0}, {float(c.W()), float(c.H())}, {0, float(c.H())}}, [&](int x, int y) {
        float t = std::clamp((y - y0) / (c.H() - y0), 0.0f, 1.0f);
        float n = Fractal(x / 30.0f, y / 8.0f, seed, 3);
        return Paint{Mix(Mix(far, near, t), Darken(near, 0.3f), (n - 0.5f) * 0.6f + 0.1f), 1};
    });
}

// Walks buildings left to right from x = -10 until past W + 10, so both edges are covered. Each
// building is 14 to 40 px wide with 35 to 100 % of height, and the next one starts after a gap of
// -4 to 6 px, so neighbours may overlap.
void Skyline(Canvas& c, float baseY, float height, Colour col, uint32_t seed, float lit, bool ruined = false) {
    Dice d(seed);
    float x = -10;
    while (x < c.W() + 10) {
        float w = d.Range(14, 40), h = height * d.Range(0.35f, 1.0f);
        Polygon p = {{x, baseY}, {x, baseY - h}, {x + w, baseY - h}, {x + w, baseY}};
        // The ruined outline draws three more rolls from the Dice. Because of that, the same seed
        // gives a different street when ruined is true.
        if (ruined) p = {{x, baseY}, {x, baseY - h * d.Range(0.4f, 1)}, {x + w * 0.3f, baseY - h * d.Range(0.2f, 0.8f)}, {x + w * 0.6f, baseY - h}, {x + w, baseY - h * d.Range(0.1f, 0.5f)}, {x + w, baseY}};
        c.FillPolygon(p, col);
        // d.Unit() is evaluated before !ruined, so the roll is spent even for ruins. Only intact
        // buildings get a mast, with a 30 % chance.
        if (d.Unit() < 0.3f && !ruined) c.Line(x + w / 2, baseY - h, x + w / 2, baseY - h - d.Range(6, 16), 1.5f, col);
        // Windows sit on a grid every 7 px down and 6 px across inside the facade. Each one is lit
        // with probability lit. With lit = 0 all stay dark, but one roll is still spent per
        // window.
        for (float wy = baseY - h + 5; wy < baseY - 4; wy += 7)
            for (float wx = x + 3; wx < x + w - 3; wx += 6)
                if (d.Unit() < lit) c.FillPolygon({{wx, wy}, {wx + 2.5f, wy}, {wx + 2.5f, wy + 3}, {wx, wy + 3}}, Rgb(255, 214, 120), 0.9f);
        x += w + d.Range(-4, 6);
    }
}

// Stacks 24 translucent puffs from the base upward. Puff t drifts right by up to 35 % of height,
// grows from radii 6 x 5 to 32 x 21, and thins from opacity 0.22 to 0.088. Later puffs are painted
// over earlier ones, so the top of the column lies over its base.
void SmokeColumn(Canvas& c, float x, float y, float height, Colour col, uint32_t seed) {
    Dice d(seed);
    for (int k = 0; k < 24; ++k) {
        float t = k / 23.0f;
        c.FillEllipse(x + t * height * 0.35f + d.Range(-4, 4), y - t * height, 6 + t * 26, 5 + t * 16, col, 0.22f * (1 - t * 0.6f));
    }
}

// The cloth is 13 points along a waving top edge and the same 13 back along the bottom edge. That
// gives 60 px of width and about 34 px of drop hanging from the pole top. The sine of (px - x) *
// 0.14 shades folds about 45 px apart.
void Flag(Canvas& c, float x, float groundY, float h, Colour col) {
    c.Line(x, groundY, x, groundY - h, 3, Rgb(60, 50, 40));
    Polygon f;
    for (int k = 0; k <= 12; ++k) f.push_back({x + k * 5.0f, groundY - h + 2 + std::sin(k * 0.7f) * 4});
    for (int k = 12; k >= 0; --k) f.push_back({x + k * 5.0f, groundY - h + 36 + std::sin(k * 0.7f + 0.5f) * 4});
    c.FillPolygon(f, [&](int px, int) { return Paint{Mix(col, Darken(col, 0.35f), 0.5f + 0.5f * std::sin((px - x) * 0.14f)), 1}; });
}

// The Skyring gate, large, for the title and the windows.
void BigGate(Canvas& c, float x, float y, float r, float glow) {
    // Paints in this order: a wide halo of radius 3r, the swirling inner disc, the stone ring, the
    // nine chevrons and the base. Each later layer covers the edges of the one before.
    Glow(c, x, y, r * 3.0f, GateGlow(), 0.35f * glow);
    c.FillEllipse(x, y, r * 0.82f, r * 0.82f, [&](int px, int py) {
        float dx = (px - x) / (r * 0.82f), dy = (py - y) / (r * 0.82f);
        float d = std::sqrt(dx * dx + dy * dy);
        // The swirl depends on both the distance and the angle (times 3), which draws three spiral
        // arms. Its weight grows with d, so the centre stays nearly white.
        float swirl = 0.5f + 0.5f * std::sin(d * 18 - std::atan2(dy, dx) * 3);
        Colour col = Mix(Rgb(245, 252, 255), GateGlow(), std::clamp(d * 1.1f, 0.0f, 1.0f));
        return Paint{Mix(col, Rgb(50, 120, 230), swirl * d * 0.55f), glow};
    });
    // The outline runs along the outer circle, back to its first point, then around the inner
    // circle in reverse. This makes one outline with a hole, so only the band between 0.82r and r
    // is filled.
    Polygon outer = Canvas::EllipsePolygon(x, y, r, r, 128), inner = Canvas::EllipsePolygon(x, y, r * 0.82f, r * 0.82f, 128);
    Polygon ring = outer;
    ring.push_back(outer[0]);
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) ring.push_back(*it);
    ring.push_back(inner[0]);
    c.FillPolygon(ring, [&](int px, int py) {
        // A diagonal gradient, light toward the upper left and dark toward the lower right,
        // matching the light direction of the map pictures.
        float t = std::clamp(((px - x) / r + (py - y) / r) * 0.5f + 0.5f, 0.0f, 1.0f);
        return Paint{Mix(Rgb(170, 176, 196), Rgb(40, 44, 60), t), 1};
    });
    // Nine chevrons evenly spaced at 0.91r, starting straight up at -pi/2. Only the top one (k =
    // 0) is orange. The dial pad below uses the same angles.
    for (int k = 0; k < 9; ++k) {
        float a = -1.5708f + 6.2831853f * k / 9;
        float gx = x + std::cos(a) * r * 0.91f, gy = y + std::sin(a) * r * 0.91f;
        c.FillEllipse(gx, gy, r * 0.05f, r * 0.05f, k == 0 ? Rgb(255, 120, 60) : Rgb(170, 240, 255));
    }
    // A trapezoid below the ring for the gate to stand on.
    c.FillPolygon({{x - r * 1.2f, y + r * 1.05f}, {x + r * 1.2f, y + r * 1.05f}, {x + r * 0.9f, y + r * 0.85f}, {x - r * 0.9f, y + r * 0.85f}}, Rgb(70, 74, 90));
}

// Draws three orbits: ellipses with a 0.35 aspect ratio, rotated by 0, 60 and 120 degrees.
void Atom(Canvas& c, float x, float y, float r, Colour col) {
    Glow(c, x, y, r * 1.6f, col, 0.4f);
    for (int k = 0; k < 3; ++k) {
        float a = k * 1.047f;
        Polygon o;
        // 97 points cover 0 to 2 pi inclusive, so the last segment closes the orbit.
        for (int i = 0; i <= 96; ++i) {
            float t = 6.2831853f * i / 96;
            float ex = std::cos(t) * r, ey = std::sin(t) * r * 0.35f;
            o.push_back({x + ex * std::cos(a) - ey * std::sin(a), y + ex * std::sin(a) + ey * std::cos(a)});
        }
        for (size_t i = 0; i + 1 < o.size(); ++i) c.Line(o[i].x, o[i].y, o[i + 1].x, o[i + 1].y, 2.2f, Lighten(col, 0.4f), 0.9f);
        // Each orbit's electron sits at a different phase (0.8, 2.9, 5.0 rad), so the three never
        // line up.
        float t = 0.8f + k * 2.1f;
        float ex = std::cos(t) * r, ey = std::sin(t) * r * 0.35f;
        c.FillEllipse(x + ex * std::cos(a) - ey * std::sin(a), y + ex * std::sin(a) + ey * std::cos(a), r * 0.07f, r * 0.07f, Rgb(255, 255, 255));
    }
    c.FillEllipse(x, y, r * 0.16f, r * 0.16f, Rgb(255, 240, 200));
}

void Grid(Canvas& c, float step, Colour col, float a) {
    for (float x = 0; x < c.W(); x += step) c.Line(x, 0, x, float(c.H()), 1, col, a);
    for (float y = 0; y < c.H(); y += step) c.Line(0, y, float(c.W()), y, 1, col, a);
}

// Paints a keyed picture (for instance an explosion frame) scaled into the canvas.
void Stamp(Canvas& c, const Image& img, float x0, float y0, float scale) {
    // Visits every canvas pixel and maps it back into the image by dividing by scale, taking the
    // nearest texel. Pixels that map outside the image are skipped. With scale 0.75, canvas x = x0
    // + 75 reads image column 100.
    for (int y = 0; y < c.H(); ++y)
        for (int x = 0; x < c.W(); ++x) {
            int sx = int((x - x0) / scale), sy = int((y - y0) / scale);
            if (sx < 0 || sy < 0 || sx >= img.w || sy >= img.h) continue;
            const uint8_t* p = img.At(sx, sy);
            // Pure magenta is the transparent key, so it is skipped and the background shows
            // through.
            if (p[0] == 255 && p[1] == 0 && p[2] == 255) continue;
            c.Blend(x, y, Rgb(p[0], p[1], p[2]), 1);
        }
}

void Missile(Canvas& c, float x, float base, float h, float w) {
    // The body is a rectangle with a pointed nose 2.5 w tall. It is shaded from light on the left
    // to grey on the right.
    c.FillPolygon({{x - w, base}, {x - w, base - h}, {x, base - h - w * 2.5f}, {x + w, base - h}, {x + w, base}}, [&](int px, int) {
        return Paint{Mix(Rgb(240, 240, 236), Rgb(150, 150, 150), std::clamp((px - (x - w)) / (2 * w), 0.0f, 1.0f)), 1};
    });
    c.FillPolygon({{x - w, base - h}, {x, base - h - w * 2.5f}, {x + w, base - h}}, Rgb(200, 40, 30));
    c.FillPolygon({{x - w, base}, {x - w * 2.2f, base + 4}, {x - w, base - h * 0.2f}}, Rgb(180, 40, 30));
    c.FillPolygon({{x + w, base}, {x + w * 2.2f, base + 4}, {x + w, base - h * 0.2f}}, Rgb(140, 30, 20));
    for (int k = 0; k < 3; ++k) {  // trefoil
        // The three blades point 120 degrees apart, starting straight up, centred at 55 % of the
        // body height.
        float a = -1.5708f + 2.094f * k, my = base - h * 0.55f;
        c.FillPolygon({{x, my}, {x + std::cos(a - 0.45f) * w * 0.8f, my + std::sin(a - 0.45f) * w * 0.8f},
                       {x + std::cos(a + 0.45f) * w * 0.8f, my + std::sin(a + 0.45f) * w * 0.8f}}, Rgb(30, 30, 30));
    }
}

void DeadTree(Canvas& c, float x, float y, float h, uint32_t seed) {
    Dice d(seed);
    // Recursion needs std::function, because a lambda cannot name itself. d is shared by
    // reference, so the order of the calls fixes which random angles each branch gets.
    std::function<void(float, float, float, float, int)> branch = [&](float bx, float by, float ang, float len, int depth) {
        float ex = bx + std::sin(ang) * len, ey = by - std::cos(ang) * len;
        c.Line(bx, by, ex, ey, std::max(1.0f, depth * 1.6f), Rgb(40, 34, 30));
        if (depth > 0) {
            branch(ex, ey, ang - d.Range(0.3f, 0.7f), len * 0.7f, depth - 1);
            branch(ex, ey, ang + d.Range(0.3f, 0.7f), len * 0.65f, depth - 1);
        }
    };
    // Depth 4 gives 1 + 2 + 4 + 8 + 16 = 31 segments. Each child is 0.7 or 0.65 of its parent's
    // length. Lines narrow from 6.4 px down to 1 px at the twigs.
    branch(x, y, d.Range(-0.1f, 0.1f), h * 0.45f, 4);
}

void ShipSilhouette(Canvas& c, float x, float y, float len, Colour col) {
    c.FillPolygon({{x - len, y - len * 0.08f}, {x + len, y - len * 0.1f}, {x + len * 0.85f, y + len * 0.06f}, {x - len * 0.8f, y + len * 0.06f}}, col);
    c.FillPolygon({{x - len * 0.2f, y - len * 0.08f}, {x - len * 0.15f, y - len * 0.25f}, {x + len * 0.2f, y - len * 0.25f}, {x + len * 0.3f, y - len * 0.09f}}, col);
    c.Line(x, y - len * 0.25f, x, y - len * 0.45f, 2, col);
    c.Line(x - len * 0.6f, y - len * 0.12f, x - len * 0.85f, y - len * 0.18f, 2.5f, col);
}

void Field(Canvas& c, float y0, uint32_t seed) {
    Dice d(seed);
    for (int k = 0; k < 6; ++k) {
        // Band tops fall further apart toward the viewer: offsets 0, 24, 56, 96, 144 and 200 px.
        // Each band is also 8 px taller than the last, which gives a perspective of rows of
        // fields.
        float y = y0 + k * 20.0f + k * k * 4.0f;
        Colour col = k % 2 ? Rgb(200, 176, 70) : Rgb(110, 150, 60);
        // The top and bottom edges tilt by the opposite of wob, so each band is a slightly skewed
        // strip.
        float wob = d.Range(-10, 10);
        c.FillPolygon({{0, y + wob}, {float(c.W()), y - wob}, {float(c.W()), y + 40 + k * 8 - wob}, {0, y + 40 + k * 8 + wob}}, col, 0.9f);
    }
}

// Paints one of the ten moments, back to front within each case. n from 1 to 9 picks a scene, and
// any other value, including 0 and 10, falls to the harvest picture.
Canvas Illustration(int n) {
    Canvas c(IllustrationW, IllustrationH);
    const float W = IllustrationW, H = IllustrationH;
    switch (n) {
        case 1: {  // a city taken: the victor's flag over the skyline at dusk
            Sky(c, Rgb(60, 50, 90), Rgb(240, 140, 70), H * 0.7f);
            Glow(c, W * 0.7f, H * 0.62f, 120, Rgb(255, 190, 100), 0.7f);
            Skyline(c, H * 0.72f, 120, Rgb(50, 40, 60), 11, 0.15f);
            SmokeColumn(c, W * 0.2f, H * 0.7f, 200, Rgb(60, 50, 50), 3);
            Ground(c, H * 0.72f, Rgb(70, 60, 50), Rgb(110, 90, 70), 4);
            Flag(c, W * 0.45f, H * 0.9f, 190, Rgb(210, 50, 30));
            break;
        }
        case 2: {  // a new research level: the atom over a glowing drawing board
            Sky(c, Rgb(10, 20, 50), Rgb(30, 60, 110), H);
            Grid(c, 24, Rgb(120, 180, 255), 0.12f);
            Atom(c, W / 2, H * 0.45f, 130, Rgb(90, 200, 255));
            for (int k = 0; k < 3; ++k) {
                float x = 70 + k * 170.0f, y = H - 30;
                c.FillPolygon({{x - 14, y - 70}, {x + 14, y - 70}, {x + 14, y - 40}, {x + 34, y}, {x - 34, y}, {x - 14, y - 40}}, Rgb(200, 230, 240), 0.5f);
                c.FillPolygon({{x - 22, y - 18}, {x + 22, y - 18}, {x + 34, y}, {x - 34, y}}, k == 1 ? Rgb(120, 255, 120) : Rgb(255, 120, 200), 0.8f);
            }
            break;
        }
        case 3: {  // the nuclear explosion seen from afar
            Sky(c, Rgb(120, 60, 40), Rgb(250, 190, 110), H * 0.75f);
            Range(c, H * 0.76f, 60, 90, Rgb(90, 60, 60), 31);
            // The explosion is scaled to 0.75. Subtracting its centre times 0.75 places that
            // centre at (W/2, 0.84 H). The ground painted next at 0.8 H covers the explosion's
            // lower part.
            Stamp(c, PaintExplosion(11), W / 2 - ExplosionCentreX * 0.75f, H * 0.84f - ExplosionCentreY * 0.75f, 0.75f);
            Ground(c, H * 0.8f, Rgb(60, 40, 30), Rgb(120, 80, 60), 5);
            break;
        }
        case 4: {  // a bomb armed: the missile lit on its pad at night
            Sky(c, Rgb(10, 12, 30), Rgb(50, 30, 50), H);
            Stars(c, H * 0.6f, 44, 160);
            Glow(c, W / 2, H * 0.45f, 200, Rgb(255, 40, 30), 0.35f);
            c.Line(W * 0.1f, H, W * 0.46f, 0, 40, Rgb(200, 220, 255), 0.08f);  // searchlights
            c.Line(W * 0.9f, H, W * 0.56f, 0, 40, Rgb(200, 220, 255), 0.08f);
            Ground(c, H * 0.82f, Rgb(40, 40, 44), Rgb(60, 60, 70), 6);
            Missile(c, W / 2, H * 0.82f, 220, 20);
            for (int k = 0; k < 12; ++k) {  // hazard stripes on the pad
                float x = W / 2 - 120 + k * 20.0f;
                c.FillPolygon({{x, H * 0.86f}, {x + 10, H * 0.86f}, {x + 20, H * 0.9f}, {x + 10, H * 0.9f}}, k % 2 ? Rgb(250, 200, 30) : Rgb(30, 30, 30));
            }
            Glow(c, W * 0.3f, H * 0.78f, 16, Rgb(255, 60, 40), 1);
            Glow(c, W * 0.7f, H * 0.78f, 16, Rgb(255, 60, 40), 1);
            break;
        }
        case 5: {  // the Skyring gate under the stars
            Sky(c, Rgb(8, 12, 36), Rgb(40, 70, 120), H * 0.8f);
            Stars(c, H * 0.7f, 55, 220);
            Range(c, H * 0.7f, 70, 120, Rgb(30, 40, 70), 51, Rgb(60, 80, 120));
            BigGate(c, W / 2, H * 0.52f, 110, 1);
            Ground(c, H * 0.82f, Rgb(30, 50, 50), Rgb(50, 80, 90), 52);
            break;
        }
        case 6: {  // a city destroyed by the bomb: ruins and fire under a dark sky
            Sky(c, Rgb(40, 34, 34), Rgb(150, 90, 60), H * 0.75f);
            // lit is 0 and ruined is true, so the skyline is jagged and has no lit windows.
            Skyline(c, H * 0.76f, 110, Rgb(36, 30, 30), 61, 0.0f, true);
            for (int k = 0; k < 5; ++k) {
                float x = 50 + k * 100.0f;
                Glow(c, x, H * 0.74f, 40, Rgb(255, 120, 30), 0.8f);
                SmokeColumn(c, x, H * 0.72f, 160, Rgb(40, 36, 36), 60 + k);
            }
            Ground(c, H * 0.76f, Rgb(50, 40, 36), Rgb(80, 60, 50), 62);
            Stars(c, H, 63, 120);  // falling ash, pale flecks
            break;
        }
        case 7: {  // the fleet at sea
            Sky(c, Rgb(70, 100, 150), Rgb(250, 200, 150), H * 0.55f);
            Glow(c, W * 0.3f, H * 0.5f, 90, Rgb(255, 230, 170), 0.9f);
            // The sea starts at the horizon, 0.55 H. Light glints come from a sine pattern
            // modulated by noise and fade out (the factor 1 - t) toward the bottom.
            c.FillPolygon({{0, H * 0.55f}, {W, H * 0.55f}, {W, H}, {0, H}}, [&](int x, int y) {
                float t = (y - H * 0.55f) / (H * 0.45f);
                float wave = 0.5f + 0.5f * std::sin(x * 0.08f + y * 0.7f) * Noise(x / 40.0f, y / 10.0f, 70);
                return Paint{Mix(Mix(Rgb(150, 150, 170), Rgb(30, 60, 100), t), Rgb(250, 230, 190), wave * 0.25f * (1 - t)), 1};
            });
            ShipSilhouette(c, W * 0.62f, H * 0.6f, 90, Rgb(40, 44, 56));
            ShipSilhouette(c, W * 0.25f, H * 0.66f, 60, Rgb(50, 54, 66));
            ShipSilhouette(c, W * 0.85f, H * 0.57f, 40, Rgb(70, 74, 90));
            break;
        }
        case 8: {  // world pollution: sick sky, chimneys and bare trees
            Sky(c, Rgb(110, 110, 70), Rgb(200, 190, 110), H * 0.8f);
            for (int k = 0; k < 4; ++k) {
                float x = 250 + k * 60.0f, top = H * 0.35f + k * 12;
                c.FillPolygon({{x - 10, H * 0.78f}, {x - 7, top}, {x + 7, top}, {x + 10, H * 0.78f}}, Rgb(70, 60, 56));
                SmokeColumn(c, x, top, 220, Rgb(60, 56, 40), 80 + k);
            }
            c.FillPolygon({{220, H * 0.78f}, {220, H * 0.62f}, {470, H * 0.62f}, {470, H * 0.78f}}, Rgb(60, 54, 50));
            Ground(c, H * 0.78f, Rgb(80, 74, 50), Rgb(110, 100, 70), 81);
            DeadTree(c, 90, H * 0.9f, 170, 82);
            DeadTree(c, 170, H * 0.84f, 110, 83);
            c.FillEllipse(120, H * 0.95f, 80, 12, Rgb(120, 150, 40), 0.7f);  // a poisoned pool
            break;
        }
        case 9: {  // space: the planet and a craft leaving it
            c.Fill(Rgb(4, 6, 16));
            Stars(c, H, 90, 300);
            // The planet's centre is below the canvas at 1.25 H, and its radius is 0.75 W. Only
            // the top arc shows. The edge factor turns the highest 60 px of the disc into a pale
            // atmosphere.
            c.FillEllipse(W * 0.35f, H * 1.25f, W * 0.75f, W * 0.75f, [&](int x, int y) {
                float n = Fractal(x / 60.0f, y / 25.0f, 91, 4);
                Colour land = n > 0.55f ? Rgb(90, 140, 70) : Rgb(30, 80, 160);
                float edge = std::clamp((y - (H * 1.25f - W * 0.75f)) / 60.0f, 0.0f, 1.0f);
                return Paint{Mix(Rgb(170, 220, 255), land, edge), 1};
            });
            // The glow sits on the planet's topmost point, H * 1.25 - W * 0.75.
            Glow(c, W * 0.35f, H * 1.25f - W * 0.75f, 120, Rgb(120, 190, 255), 0.25f);
            c.FillPolygon({{W * 0.62f, H * 0.3f}, {W * 0.8f, H * 0.22f}, {W * 0.84f, H * 0.26f}, {W * 0.66f, H * 0.36f}}, Rgb(220, 224, 232));
            Glow(c, W * 0.6f, H * 0.35f, 26, Rgb(120, 210, 255), 0.9f);
            break;
        }
        default: {  // peace and harvest: fields and a village in the evening sun
            Sky(c, Rgb(110, 150, 210), Rgb(255, 220, 160), H * 0.5f);
            Glow(c, W * 0.8f, H * 0.4f, 90, Rgb(255, 240, 190), 0.9f);
            Range(c, H * 0.5f, 50, 140, Rgb(110, 140, 150), 101, Rgb(150, 170, 180));
            Field(c, H * 0.5f, 102);
            Skyline(c, H * 0.56f, 26, Rgb(150, 90, 70), 103, 0.0f);
            break;
        }
    }
    return c;
}

}  // namespace

// Flattens onto black, so any pixel a scene leaves uncovered comes out black.
Image PaintIllustration(int n) { return Flatten(Illustration(n), Rgb(0, 0, 0)); }

Image PaintTitle() {
    Canvas c(1024, 768);
    Sky(c, Rgb(6, 8, 28), Rgb(70, 60, 110), 600);
    // Stars stop at y = 560, above the ranges that begin near y = 450.
    Stars(c, 560, 1, 700);
    // An aurora over the ranges.
    c.Shade([&](int x, int y) {
        // The aurora's centre line wanders around y = 220 by up to 60 px. Its opacity falls
        // linearly to zero at 70 px from that line, and its colour shifts from green on the left
        // to blue on the right.
        float band = std::sin(x / 180.0f + Fractal(x / 300.0f, 0, 3, 3) * 4) * 60 + 220;
        float d = std::fabs(y - band) / 70;
        return Paint{Mix(Rgb(80, 220, 170), Rgb(120, 120, 255), x / 1024.0f), std::max(0.0f, 0.25f * (1 - d))};
    });
    // The far range goes first, with a lighter gradient top, and the nearer, darker range covers
    // its foot. The gate, the city and the ground then stack in front in that order.
    Range(c, 600, 150, 160, Rgb(26, 30, 56), 7, Rgb(60, 64, 100));
    Range(c, 660, 90, 90, Rgb(18, 22, 40), 8);
    BigGate(c, 830, 520, 120, 1);
    Skyline(c, 700, 70, Rgb(14, 16, 30), 9, 0.2f);
    Ground(c, 700, Rgb(10, 12, 24), Rgb(20, 24, 44), 10);
    return Flatten(c, Rgb(0, 0, 0));
}

Image PaintResearch() {
    Canvas c(400, 300);
    Sky(c, Rgb(10, 20, 50), Rgb(30, 60, 110), 300);
    Grid(c, 20, Rgb(120, 180, 255), 0.14f);
    Atom(c, 200, 150, 110, Rgb(90, 200, 255));
    return Flatten(c, Rgb(0, 0, 0));
}

Image PaintAbout() {
    Canvas c(400, 300);
    Sky(c, Rgb(8, 12, 36), Rgb(60, 80, 130), 220);
    Stars(c, 200, 21, 120);
    Range(c, 230, 60, 80, Rgb(30, 40, 70), 22, Rgb(60, 80, 120));
    BigGate(c, 200, 170, 70, 1);
    Ground(c, 240, Rgb(30, 50, 50), Rgb(50, 80, 90), 23);
    return Flatten(c, Rgb(0, 0, 0));
}

Image PaintBugs() {
    Canvas c(400, 300);
    c.Fill(Rgb(30, 50, 90));
    Grid(c, 20, Rgb(160, 200, 255), 0.2f);
    // A beetle sitting on the plans.
    const float x = 200, y = 160;
    // Six legs, three per side, are drawn before the body, so the body covers their inner ends.
    for (int k = -1; k <= 1; ++k)
        for (int side = -1; side <= 1; side += 2)
            c.Line(x + side * 20, y + k * 22, x + side * 62, y + k * 34 + 10, 5, Rgb(30, 26, 20));
    c.Line(x - 10, y - 64, x - 30, y - 100, 3, Rgb(30, 26, 20));
    c.Line(x + 10, y - 64, x + 30, y - 100, 3, Rgb(30, 26, 20));
    c.FillEllipse(x, y - 58, 22, 16, Rgb(40, 34, 30));
    // The shell is shaded diagonally, light at the upper left and dark at the lower right. The
    // spread of 120 px roughly matches the shell's 92 x 124 px extent.
    c.FillEllipse(x, y + 10, 46, 62, [&](int px, int py) {
        float t = std::clamp(((px - x) + (py - y)) / 120.0f + 0.5f, 0.0f, 1.0f);
        return Paint{Mix(Rgb(90, 200, 120), Rgb(20, 80, 50), t), 1};
    });
    c.Line(x, y - 50, x, y + 70, 2, Rgb(10, 40, 24));
    // A pale translucent ellipse gives the shell its highlight.
    c.FillEllipse(x - 18, y - 14, 10, 16, Rgb(200, 255, 220), 0.35f);
    return Flatten(c, Rgb(0, 0, 0));
}

Image PaintDialPad() {
    Canvas c(640, 480);
    // A noise-mottled metal background. Low noise gives the darker grey and high noise the lighter
    // one.
    c.Shade([&](int x, int y) {
        float n = Fractal(x / 80.0f, y / 80.0f, 33, 4);
        return Paint{Mix(Rgb(30, 34, 46), Rgb(60, 66, 84), n), 1};
    });
    const float cx = 320, cy = 240;
    Glow(c, cx, cy, 300, GateGlow(), 0.25f);
    // A rim disc of radius 210 with a diagonal gradient, overlaid by a darker plate of radius 190.
    // This leaves a 20 px bevelled ring.
    c.FillEllipse(cx, cy, 210, 210, [&](int px, int py) {
        float t = std::clamp(((px - cx) + (py - cy)) / 420.0f + 0.5f, 0.0f, 1.0f);
        return Paint{Mix(Rgb(190, 196, 210), Rgb(60, 64, 80), t), 1};
    });
    c.FillEllipse(cx, cy, 190, 190, Rgb(40, 44, 58));
    // Nine glyph keys around the rim and the great key in the middle.
    for (int k = 0; k < 9; ++k) {
        // Same nine angles as the gate's chevrons, starting at the top. At radius 140 a key of
        // radius 34 reaches 174 px, inside the 190 px plate.
        float a = -1.5708f + 6.2831853f * k / 9;
        float kx = cx + std::cos(a) * 140, ky = cy + std::sin(a) * 140;
        c.FillEllipse(kx, ky, 34, 34, Rgb(80, 86, 104));
        c.FillEllipse(kx - 2, ky - 2, 30, 30, Rgb(120, 128, 150));
        // Seeding with 900 + k gives each key its own fixed glyph of three strokes. The same key
        // gets the same glyph on every run.
        Dice d(900 + k);
        for (int s = 0; s < 3; ++s) {
            float a0 = d.Range(0, 6.28f), a1 = a0 + d.Range(1.0f, 2.5f);
            c.Line(kx + std::cos(a0) * 16, ky + std::sin(a0) * 16, kx + std::cos(a1) * d.Range(4, 16), ky + std::sin(a1) * d.Range(4, 16), 3, Rgb(170, 240, 255));
        }
    }
    // The orange glow and disc in the middle match the orange top chevron of the gate.
    Glow(c, cx, cy, 90, Rgb(255, 140, 60), 0.6f);
    c.FillEllipse(cx, cy, 56, 56, [&](int px, int py) {
        float t = std::clamp(((px - cx) + (py - cy)) / 112.0f + 0.5f, 0.0f, 1.0f);
        return Paint{Mix(Rgb(255, 200, 140), Rgb(200, 70, 30), t), 1};
    });
    return Flatten(c, Rgb(0, 0, 0));
}

}  // namespace art
