// The nuclear explosion's 24 frames: flash, fireball, rising stem and mushroom cap, the shock
// ring running over the ground, and the cloud cooling into smoke and thinning away.
#include "painters.h"
#include "style.h"

namespace art {

namespace {

float Smoothstep(float a, float b, float x) {
    float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Fire to smoke: heat 1 is white-hot, 0 cold grey smoke.
Colour HeatColour(float heat) {
    static const Colour stops[] = {Rgb(70, 62, 60), Rgb(120, 84, 64), Rgb(200, 80, 30), Rgb(250, 150, 40), Rgb(255, 230, 140), Rgb(255, 255, 240)};
    float t = std::clamp(heat, 0.0f, 1.0f) * 5;
    int i = std::min(4, int(t));
    return Mix(stops[i], stops[i + 1], t - i);
}

// A 4 x 4 ordered-dither threshold: thinning smoke loses pixels evenly instead of all at once.
float Bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5f) / 16.0f;
}

}  // namespace

Image PaintExplosion(int frame) {
    const float t = frame / 22.0f;  // 0 .. 1 over the frames the map shows
    const float gx = ExplosionCentreX, gy = ExplosionCentreY;
    // The shape of the cloud at this moment.
    float rise = Smoothstep(0.05f, 0.75f, t);
    float capY = gy - 30 - rise * 270;
    float capRx = 30 + 110 * Smoothstep(0.0f, 0.7f, t), capRy = capRx * (0.55f + 0.1f * rise);
    float stemW = 10 + 26 * Smoothstep(0.15f, 0.8f, t);
    float ring = 20 + 300 * Smoothstep(0.0f, 0.6f, t);  // shock ring radius across the ground
    float heat = 1.0f - Smoothstep(0.05f, 0.95f, t);
    float fade = 1.0f - Smoothstep(0.72f, 1.0f, t);     // the whole cloud thins at the end
    float flash = 1.0f - Smoothstep(0.0f, 0.14f, t);

    Image img(ExplosionW, ExplosionH);
    for (int y = 0; y < ExplosionH; ++y)
        for (int x = 0; x < ExplosionW; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            // Far from every part nothing can show: skip the noise there (most of the picture).
            {
                float ex = std::fabs(px - gx), fr2 = (px - gx) * (px - gx) + (py - gy + 20) * (py - gy + 20) * 1.4f;
                bool nearCloud = ex < capRx * 1.4f + 80 && py > capY - capRy - 40 && py < gy + capRx * 0.35f + 60;
                bool nearRing = ex < ring * 1.2f + 20 && std::fabs(py - gy) < ring * 0.6f + 20 && t < 0.65f;
                bool nearFlash = flash > 0 && fr2 < (60 + 200 * t + 1) * (60 + 200 * t + 1);
                if (!nearCloud && !nearRing && !nearFlash) {
                    img.Set(x, y, Magenta);
                    continue;
                }
            }
            float n = Fractal(px / 46.0f, (py + frame * 6.0f) / 46.0f, 7771, 4);
            float fine = Noise(px / 9.0f, py / 9.0f + frame * 0.4f, 7772);
            // Densities of the parts; 1 inside, falling to 0 at their edge.
            float dx = (px - gx) / capRx, dy = (py - capY) / capRy;
            float cap = 1.0f - std::sqrt(dx * dx + dy * dy);
            float stemTop = capY + capRy * 0.3f;
            float widen = 1.0f + 1.4f * Smoothstep(gy - 80, gy, py);  // the stem flares at its foot
            float stem = (py > stemTop && py < gy + 6) ? 1.0f - std::fabs(px - gx) / (stemW * widen) : -1.0f;
            float skirtDx = (px - gx) / (capRx * 1.4f + 40), skirtDy = (py - gy) / (capRx * 0.35f + 16);
            float skirt = (1.0f - std::sqrt(skirtDx * skirtDx + skirtDy * skirtDy)) * (0.5f + 0.5f * rise);
            float ringD = std::sqrt(((px - gx) / ring) * ((px - gx) / ring) + ((py - gy) / (ring * 0.5f)) * ((py - gy) / (ring * 0.5f)));
            float shock = 1.0f - std::fabs(ringD - 1.0f) * 9.0f;
            float density = std::max({cap, stem, skirt}) + (n - 0.5f) * 0.7f + (fine - 0.5f) * 0.15f;
            float shockDensity = shock * (1.0f - Smoothstep(0.3f, 0.65f, t)) + (n - 0.5f) * 0.5f;
            // The flash: a white-hot sphere and a glare around it in the first frames.
            float fr = std::sqrt((px - gx) * (px - gx) + (py - gy + 20) * (py - gy + 20) * 1.4f);
            float flashCore = flash * (1.0f - fr / (60 + 200 * t + 1));
            Colour col;
            bool on = false;
            if (density > 0) {
                // Hotter inside and low; lit from the upper left, darker underneath.
                float core = std::clamp(density * 1.6f, 0.0f, 1.0f);
                float h = heat * (0.45f + 0.55f * core) + 0.15f * (n - 0.5f);
                if (py > capY + capRy * 0.2f && cap < 0.1f) h *= 0.85f;
                col = HeatColour(h);
                float light = std::clamp(0.5f - (px - gx) / (capRx * 3) - (py - capY) / (capRy * 6), 0.0f, 1.0f);
                col = Mix(Darken(col, 0.25f), Lighten(col, 0.15f), light);
                float alpha = std::clamp(density * 3.0f, 0.0f, 1.0f) * fade;
                on = alpha > Bayer(x, y);
            }
            if (!on && shockDensity > 0 && shockDensity * 2.5f * fade > Bayer(x, y)) {
                col = Mix(Rgb(200, 170, 140), Rgb(255, 240, 200), heat);
                on = true;
            }
            if (flashCore > 0 && flashCore * 2.2f > Bayer(x, y)) {
                col = Mix(on ? col : Rgb(255, 250, 220), Rgb(255, 255, 255), std::clamp(flashCore * 2, 0.0f, 1.0f));
                on = true;
            }
            img.Set(x, y, on ? col : Magenta);
            if (on) {
                uint8_t* q = img.At(x, y);
                if (q[0] == 255 && q[1] == 0 && q[2] == 255) q[0] = 254;
            }
        }
    return img;
}

}  // namespace art
