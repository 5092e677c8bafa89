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
Image PaintRememberedWash() {
    Image img(TileW, TileH);
    for (int y = 0; y < TileH; ++y)
        for (int x = 0; x < TileW; ++x) {
            bool veil = InDiamond(x, y) && ((x + y) % 2 == 0) && (y % 2 == 0);
            img.Set(x, y, veil ? Rgb(206, 212, 224) : Magenta);
        }
    img.Set(18, 26, Rgb(206, 212, 224));
    return img;
}

namespace {

// The owner chevron: a broad V in the owner's colour with a dark rim, centred on
// (OwnerChevronX, OwnerChevronY), just in front of the unit's feet.
void OwnerChevron(Canvas& c, Colour col, Colour edge) {
    const float x = OwnerChevronX, y = OwnerChevronY;
    auto vee = [&](float grow) {
        return Polygon{{x - 11 - grow, y - 4.5f - grow}, {x, y + 0.5f - grow}, {x + 11 + grow, y - 4.5f - grow},
                       {x + 11 + grow, y + 0.5f + grow}, {x, y + 5.5f + grow}, {x - 11 - grow, y + 0.5f + grow}};
    };
    c.FillPolygon(vee(1.2f), edge);
    c.FillPolygon(vee(0), col);
}

}  // namespace

// The owner's marks of a unit. Variant 0 ("a"), drawn by the map under the unit: an ellipse on
// the ground with the owner chevron in front. Variant 1 ("b"): the chevron alone, for drawing
// over the unit so that a large vehicle cannot hide it. Variants 2 and 3: a plain disc and a
// banner for other places that may show owners.
Image PaintLabel(int player, int variant) {
    Colour col = player == 0 ? Rgb(150, 150, 150) : PlayerColour(player);
    Colour edge = Darken(col, 0.6f);
    Canvas c(TileW, TileH);
    const float x = TileW / 2.0f, y = 50;
    switch (variant) {
        case 0:
            c.FillEllipse(x, y, 22, 8, edge);
            c.FillEllipse(x, y, 20, 6.5f, col);
            c.FillEllipse(x - 4, y - 1.5f, 10, 2.5f, Lighten(col, 0.35f), 0.7f);
            OwnerChevron(c, col, edge);
            break;
        case 1:
            OwnerChevron(c, col, edge);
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
