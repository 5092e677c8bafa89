// Player pictures: the territory mark laid over worked squares and cities, the wash of
// remembered land (player 0), and the owner labels under units.
#include "painters.h"
#include "style.h"

namespace art {

namespace {

// Distance of a pixel centre from the diamond's edge, in pixels measured vertically.
float EdgeDistance(int x, int y) {
    float dx = std::fabs(x + 0.5f - TileW / 2.0f) / (TileW / 2.0f), dy = std::fabs(y + 0.5f - TileH / 2.0f) / (TileH / 2.0f);
    return (1 - dx - dy) * TileH / 2.0f;
}

}  // namespace

// Why a pattern and not a colour: the map draws pictures with a colour key only, so a mark
// that must let the terrain show through is a thin border plus a sparse lattice of dots.
Image PaintPlayerMark(int player) {
    Colour col = PlayerColour(player);
    Image img(TileW, TileH);
    for (int y = 0; y < TileH; ++y)
        for (int x = 0; x < TileW; ++x) {
            img.Set(x, y, Magenta);
            if (!InDiamond(x, y)) continue;
            float e = EdgeDistance(x, y);
            bool border = e < 2.0f && e >= 0.6f;
            // Dots on a diamond lattice, every fourth column and second row, staggered.
            bool dot = (y % 4 == 1 && x % 8 == 2) || (y % 4 == 3 && x % 8 == 6);
            if (border) img.Set(x, y, e < 1.3f ? Darken(col, 0.2f) : col);
            else if (dot && e > 3) img.Set(x, y, Lighten(col, 0.15f));
        }
    img.Set(18, 26, col);  // the minimap's sample of this player's colour
    return img;
}

// Remembered land: an even veil of pale blue-grey dots over the whole diamond, denser than a
// player's mark and without a border, so fogged land reads as faded rather than owned.
Image PaintFog() {
    Image img(TileW, TileH);
    for (int y = 0; y < TileH; ++y)
        for (int x = 0; x < TileW; ++x) {
            bool veil = InDiamond(x, y) && ((x + y) % 2 == 0) && (y % 2 == 0);
            img.Set(x, y, veil ? Rgb(206, 212, 224) : Magenta);
        }
    img.Set(18, 26, Rgb(206, 212, 224));
    return img;
}

// A small pennant at the foot of the unit; variant 0 ("a") is the one the map draws, the
// others are a shield, a plain disc and a banner for the other places that may show owners.
Image PaintLabel(int player, int variant) {
    Colour col = player == 0 ? Rgb(150, 150, 150) : PlayerColour(player);
    Colour edge = Darken(col, 0.55f);
    Canvas c(TileW, TileH);
    const float x = TileW / 2.0f, y = 50;
    switch (variant) {
        case 0:  // an ellipse on the ground under the unit, with a small pennant behind it
            c.FillEllipse(x, y, 22, 8, edge);
            c.FillEllipse(x, y, 20, 6.5f, col);
            c.FillEllipse(x - 4, y - 1.5f, 10, 2.5f, Lighten(col, 0.35f), 0.7f);
            c.Line(x + 24, y, x + 24, y - 20, 1.2f, Rgb(60, 50, 40));
            c.FillPolygon({{x + 24.5f, y - 20}, {x + 34, y - 17}, {x + 24.5f, y - 13}}, col);
            break;
        case 1:  // shield
            c.FillPolygon({{x + 20, y - 14}, {x + 32, y - 14}, {x + 32, y - 6}, {x + 26, y}, {x + 20, y - 6}}, edge);
            c.FillPolygon({{x + 21, y - 13}, {x + 31, y - 13}, {x + 31, y - 6.5f}, {x + 26, y - 1.5f}, {x + 21, y - 6.5f}}, col);
            break;
        case 2:  // disc
            c.FillEllipse(x + 26, y - 6, 6, 6, edge);
            c.FillEllipse(x + 26, y - 6, 5, 5, col);
            break;
        default:  // banner
            c.Line(x + 22, y, x + 22, y - 24, 1.2f, Rgb(60, 50, 40));
            c.FillPolygon({{x + 22.5f, y - 24}, {x + 36, y - 24}, {x + 33, y - 19}, {x + 36, y - 14}, {x + 22.5f, y - 14}}, col);
            break;
    }
    return FlattenKeyed(c);
}

// Under the current unit: a bright ring with four corner ticks on the ground.
Image PaintHighlight() {
    Canvas c(TileW, TileH);
    const float x = TileW / 2.0f, y = 46;
    Polygon outer = Canvas::EllipsePolygon(x, y, 30, 13, 64), inner = Canvas::EllipsePolygon(x, y, 26.5f, 10.5f, 64);
    Polygon ring = outer;
    ring.push_back(outer[0]);
    for (auto it = inner.rbegin(); it != inner.rend(); ++it) ring.push_back(*it);
    ring.push_back(inner[0]);
    c.FillPolygon(ring, [&](int px, int) {
        return Paint{Mix(Rgb(255, 250, 190), Rgb(250, 200, 40), std::clamp((px - (x - 30)) / 60.0f, 0.0f, 1.0f)), 1};
    });
    for (int k = 0; k < 4; ++k) {
        float a = 0.785f + 1.5708f * k;
        float cx = x + std::cos(a) * 34, cy = y + std::sin(a) * 15;
        c.Line(cx, cy, x + std::cos(a) * 40, y + std::sin(a) * 18, 2.2f, Rgb(255, 240, 120));
    }
    return FlattenKeyed(c);
}

}  // namespace art
