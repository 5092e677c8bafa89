// The edge of the known world: the fog over squares never seen (Mlha) and the rim of the map
// (Okraj1..4), so that a player sees where exploring can go on and where the world ends.
#include "painters.h"
#include "style.h"

namespace art {

// Dark drifting cloud. The noise runs in the coordinates of the map's diamond lattice, where a
// neighbouring square lies one whole step away, so fogged squares join without a seam.
Image PaintUnexplored() {
    Image img(TileW, TileH);
    for (int y = 0; y < TileH; ++y)
        for (int x = 0; x < TileW; ++x) {
            if (!InDiamond(x, y)) {
                img.Set(x, y, Magenta);
                continue;
            }
            const float u = (x + 0.5f) / TileW + (y + 0.5f) / TileH, v = (x + 0.5f) / TileW - (y + 0.5f) / TileH;
            const float cloud = Fractal(u * 4, v * 4, 1606, 4, 4);
            const float wisp = Fractal(u * 8 + 3, v * 8 + 5, 1607, 3, 8);
            Colour c = Mix(UnexploredDark(), UnexploredLight(), std::clamp((cloud - 0.3f) * 1.7f, 0.0f, 1.0f));
            if (wisp > 0.62f) c = Mix(c, Rgb(92, 100, 122), (wisp - 0.62f) * 1.5f);
            img.Set(x, y, c);
        }
    return img;
}

// The side of a square that faces off the map: 1 toward x - 1 (the lower-left edge of the
// diamond), 2 toward x + 1 (upper right), 3 toward y - 1 (upper left), 4 toward y + 1 (lower
// right). A pale rim along that edge, with a dark fall behind it, over the square's own picture.
Image PaintWorldEdge(int side) {
    Image img(TileW, TileH);
    for (int y = 0; y < TileH; ++y)
        for (int x = 0; x < TileW; ++x) {
            img.Set(x, y, Magenta);
            if (!InDiamond(x, y)) continue;
            const float px = x + 0.5f, py = y + 0.5f;
            // Vertical distance from the edge, inside the diamond.
            float d = 0;
            switch (side) {
                case 1: d = (32 + px / 2) - py; break;              // left-to-bottom edge: y = 32 + x / 2
                case 2: d = py - (px - 64) / 2; break;              // top-to-right edge: y = (x - 64) / 2
                case 3: d = py - (32 - px / 2); break;              // left-to-top edge: y = 32 - x / 2
                default: d = (32 + (128 - px) / 2) - py; break;     // right-to-bottom edge: y = 32 + (128 - x) / 2
            }
            if (d < 2.5f) img.Set(x, y, WorldRim());
            else if (d < 7 && (x + y) % 2 == 0) img.Set(x, y, Rgb(8, 8, 14));
        }
    return img;
}

}  // namespace art
