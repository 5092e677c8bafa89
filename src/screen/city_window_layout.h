// The pixels of the city window: the 150 x 150 work-area picture with its 50 x 50 diamond tiles
// and the click zone of each slot, and the 250-pixel-wide production-progress picture with its
// 25 x 25 icons laid out in rows.
#pragma once

#include <vector>

#include "panels/city_window.h"

namespace skyring::screen {

// The work-area slot whose click zone holds (x, y) inside the work-area picture, or 0.
int SlotAtClick(int x, int y);
// The top-left corner of a slot's 50 x 50 tile in the work-area picture.
struct TilePosition {
    int Left = 0;
    int Top = 0;
};
TilePosition SlotTile(int slot);

// The progress picture: cleared blue at Width x Height, one 25 x 25 icon per invested point.
struct ProgressIconPlace {
    ProgressIcon Icon;
    int Left;
    int Top;
};
struct ProgressPicture {
    int Width = 250;
    int Height = 150;
    int PerRow = 0;
    int Step = 0;  // horizontal distance between icons
    std::vector<ProgressIconPlace> Icons;
};
ProgressPicture LayOutProgress(const ProductionProgress& progress);

}  // namespace skyring::screen
