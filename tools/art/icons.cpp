// The city window's small pictures: the seven yield icons, the four production-progress icons
// and the three specialist groups. Drawn once at a unit size and scaled by the painter.
#include "painters.h"
#include "style.h"

namespace art {

namespace {

// Draws yield kind k into a square of size s with top-left (x, y).
void Symbol(Canvas& c, int kind, float x, float y, float s) {
    auto P = [&](float u, float v) { return Point{x + u * s, y + v * s}; };
    auto L = [&](float u0, float v0, float u1, float v1, float w, Colour col) { c.Line(x + u0 * s, y + v0 * s, x + u1 * s, y + v1 * s, w * s, col); };
    switch (kind) {
        case 1:  // food: a sheaf of wheat
            for (int k = -1; k <= 1; ++k) {
                L(0.5f, 0.95f, 0.5f + k * 0.22f, 0.3f, 0.07f, Rgb(150, 120, 40));
                c.FillEllipse(x + (0.5f + k * 0.24f) * s, y + 0.24f * s, 0.09f * s, 0.2f * s, Rgb(240, 200, 70));
            }
            L(0.32f, 0.62f, 0.68f, 0.62f, 0.08f, Rgb(120, 80, 30));
            break;
        case 2:  // work: a hammer
            L(0.3f, 0.9f, 0.62f, 0.35f, 0.12f, Rgb(150, 100, 50));
            c.FillPolygon({P(0.38f, 0.2f), P(0.62f, 0.08f), P(0.92f, 0.4f), P(0.72f, 0.5f)}, Rgb(150, 156, 170));
            c.FillPolygon({P(0.38f, 0.2f), P(0.62f, 0.08f), P(0.66f, 0.14f), P(0.44f, 0.26f)}, Rgb(210, 214, 224));
            break;
        case 3: {  // plutonium: a glowing rod with the trefoil colours
            c.FillEllipse(x + 0.5f * s, y + 0.5f * s, 0.46f * s, 0.46f * s, Rgb(250, 210, 30));
            for (int k = 0; k < 3; ++k) {
                float a = -1.5708f + 2.094f * k;
                c.FillPolygon({P(0.5f, 0.5f), P(0.5f + std::cos(a - 0.5f) * 0.4f, 0.5f + std::sin(a - 0.5f) * 0.4f),
                               P(0.5f + std::cos(a + 0.5f) * 0.4f, 0.5f + std::sin(a + 0.5f) * 0.4f)}, Rgb(30, 30, 30));
            }
            c.FillEllipse(x + 0.5f * s, y + 0.5f * s, 0.09f * s, 0.09f * s, Rgb(250, 210, 30));
            break;
        }
        case 4:  // Vardium: a violet crystal
            c.FillPolygon({P(0.5f, 0.04f), P(0.82f, 0.4f), P(0.5f, 0.96f), P(0.18f, 0.4f)}, Rgb(150, 80, 220));
            c.FillPolygon({P(0.5f, 0.04f), P(0.5f, 0.96f), P(0.18f, 0.4f)}, Rgb(200, 150, 255));
            c.FillPolygon({P(0.5f, 0.04f), P(0.6f, 0.4f), P(0.5f, 0.5f), P(0.4f, 0.4f)}, Rgb(240, 220, 255));
            break;
        case 5:  // money: a gold coin
            c.FillEllipse(x + 0.5f * s, y + 0.5f * s, 0.44f * s, 0.44f * s, Rgb(170, 120, 20));
            c.FillEllipse(x + 0.47f * s, y + 0.47f * s, 0.38f * s, 0.38f * s, Rgb(250, 206, 60));
            L(0.47f, 0.25f, 0.47f, 0.7f, 0.1f, Rgb(170, 120, 20));
            L(0.33f, 0.36f, 0.6f, 0.36f, 0.08f, Rgb(170, 120, 20));
            L(0.33f, 0.58f, 0.6f, 0.58f, 0.08f, Rgb(170, 120, 20));
            break;
        case 6:  // research: a flask
            c.FillPolygon({P(0.4f, 0.08f), P(0.6f, 0.08f), P(0.6f, 0.4f), P(0.88f, 0.92f), P(0.12f, 0.92f), P(0.4f, 0.4f)}, Rgb(200, 230, 240));
            c.FillPolygon({P(0.27f, 0.64f), P(0.73f, 0.64f), P(0.88f, 0.92f), P(0.12f, 0.92f)}, Rgb(60, 200, 240));
            L(0.36f, 0.08f, 0.64f, 0.08f, 0.08f, Rgb(120, 140, 160));
            break;
        default:  // happiness: a smiling face
            c.FillEllipse(x + 0.5f * s, y + 0.5f * s, 0.44f * s, 0.44f * s, Rgb(200, 140, 20));
            c.FillEllipse(x + 0.48f * s, y + 0.48f * s, 0.39f * s, 0.39f * s, Rgb(255, 214, 70));
            c.FillEllipse(x + 0.36f * s, y + 0.38f * s, 0.06f * s, 0.08f * s, Rgb(60, 40, 10));
            c.FillEllipse(x + 0.62f * s, y + 0.38f * s, 0.06f * s, 0.08f * s, Rgb(60, 40, 10));
            for (int k = 0; k < 8; ++k) {
                float a0 = 0.5f + k * 0.27f, a1 = a0 + 0.27f;
                L(0.5f + std::cos(a0) * 0.24f, 0.52f + std::sin(a0) * 0.2f, 0.5f + std::cos(a1) * 0.24f, 0.52f + std::sin(a1) * 0.2f, 0.07f, Rgb(60, 40, 10));
            }
            break;
    }
}

}  // namespace

Image PaintYieldIcon(int kind) {
    Canvas c(24, 24);
    Symbol(c, kind, 1, 1, 22);
    return FlattenKeyed(c);
}

Image PaintProgressIcon(int kind) {
    Canvas c(25, 25);
    Symbol(c, kind, 1, 1, 23);
    return FlattenKeyed(c);
}

// A worker's bust on a round badge with the group's symbol beside it.
Image PaintSpecialist(int group) {
    static const Colour coats[] = {Rgb(60, 110, 70), Rgb(236, 236, 240), Rgb(170, 60, 120)};
    Colour coat = coats[std::clamp(group, 1, 3) - 1];
    Canvas c(64, 64);
    c.FillEllipse(32, 32, 31, 31, Rgb(40, 46, 70));
    c.FillEllipse(32, 32, 29, 29, Rgb(80, 96, 140));
    c.FillPolygon({{10, 60}, {14, 44}, {24, 38}, {40, 38}, {50, 44}, {54, 60}}, coat);
    c.FillEllipse(32, 26, 9, 10, Rgb(226, 184, 150));
    c.FillEllipse(32, 18, 9.5f, 5, group == 2 ? Rgb(220, 220, 220) : Rgb(80, 56, 40));
    Symbol(c, group == 1 ? 5 : (group == 2 ? 6 : 7), 38, 34, 24);
    return FlattenKeyed(c);
}

}  // namespace art
