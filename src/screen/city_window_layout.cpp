// The city window's pixels. See city_window_layout.h.
#include "screen/city_window_layout.h"

#include <algorithm>

namespace skyring::screen {

namespace {

struct ClickZone {
    int X0, X1, Y0, Y1;
};
// Click zones of the slots [1..13] inside the work-area picture (bounds inclusive): squares
// inside the diamonds, so that a click on the border between two tiles picks neither.
const ClickZone SlotZones[14] = {
    {0, -1, 0, -1},     {114, 137, 14, 37}, {64, 87, 14, 37},   {89, 112, 39, 62},  {114, 137, 64, 87},
    {14, 37, 14, 37},   {39, 62, 39, 62},   {64, 87, 64, 87},   {89, 112, 89, 112}, {114, 137, 114, 137},
    {14, 37, 64, 87},   {39, 62, 89, 112},  {64, 87, 114, 137}, {14, 37, 114, 137},
};

}  // namespace

int SlotAtClick(int x, int y) {
    for (int slot = 1; slot <= 13; ++slot) {
        const ClickZone& z = SlotZones[slot];
        if (x >= z.X0 && x <= z.X1 && y >= z.Y0 && y <= z.Y1) return slot;
    }
    return 0;
}

TilePosition SlotTile(int slot) {
    if (slot < 1 || slot > 13) return {};
    const int dx = CitySlotOffsets[slot].dx, dy = CitySlotOffsets[slot].dy;
    return {50 + 25 * (dx + dy), 50 + 25 * (dy - dx)};
}

ProgressPicture LayOutProgress(const ProductionProgress& progress) {
    ProgressPicture p;
    const int64_t need = progress.Need;
    if (need <= 0) return p;
    int64_t rows = 1;
    if (need <= 10) {
        p.Height = 25;
        p.PerRow = int(need);
    } else if (need > 50) {
        p.Height = 150;
        p.PerRow = int(need / 6 + need % 6);
    } else {
        rows = (need + 9) / 10;  // every started ten
        p.Height = int(25 * rows);
        p.PerRow = int(need / rows + need % rows);
    }
    p.PerRow = std::clamp(p.PerRow, 1, 149);
    p.Step = p.Width / p.PerRow;
    int left = 0, top = 0;
    for (ProgressIcon icon : progress.Icons) {
        if (left + 25 > p.Width && left > 0) {
            left = 0;
            top += 25;
        }
        p.Icons.push_back({icon, left, top});
        left += p.Step;
    }
    return p;
}

}  // namespace skyring::screen
