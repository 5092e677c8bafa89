// The city window's pixels: the work-area slots' click zones and tiles, and the rows of the
// production-progress picture.
#include <gtest/gtest.h>

#include "screen/city_window_layout.h"

namespace skyring::screen {
namespace {

TEST(CityWindowLayout, ClickZonesAndTiles) {
    struct Case { int x; int y; int slot; };
    const Case cases[] = {{114, 14, 1}, {137, 37, 1}, {70, 20, 2}, {100, 50, 3}, {120, 70, 4}, {20, 20, 5},
                          {50, 50, 6},  {75, 75, 7},  {100, 100, 8}, {130, 130, 9}, {20, 70, 10}, {50, 100, 11},
                          {70, 120, 12}, {20, 120, 13}, {38, 38, 0}, {113, 14, 0}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(SlotAtClick(c.x, c.y), c.slot) << c.x << "," << c.y;
    EXPECT_EQ(SlotTile(7).Left, 50);
    EXPECT_EQ(SlotTile(1).Left, 100);  // (x+2, y)
    EXPECT_EQ(SlotTile(1).Top, 0);
    EXPECT_EQ(SlotTile(13).Top, 100);
}

TEST(CityWindowLayout, ProgressIconsFillRowsOfThePicture) {
    // An item of 7: one row of 7, 250 / 7 = 35 pixels apart.
    ProductionProgress item{7, {IconFood, IconFood, IconMoney, IconMoney, IconScience}};
    ProgressPicture p = LayOutProgress(item);
    EXPECT_EQ(p.Height, 25);
    EXPECT_EQ(p.PerRow, 7);
    EXPECT_EQ(p.Step, 35);
    ASSERT_EQ(p.Icons.size(), 5u);
    EXPECT_EQ(p.Icons[4].Icon, IconScience);
    EXPECT_EQ(p.Icons[4].Left, 140);

    // An item of 23: three started tens, 75 high, 7 + 2 a row.
    p = LayOutProgress({23, std::vector<ProgressIcon>(12, IconWork)});
    EXPECT_EQ(p.Height, 75);
    EXPECT_EQ(p.PerRow, 9);
    ASSERT_EQ(p.Icons.size(), 12u);
    EXPECT_EQ(p.Icons[9].Top, 25) << "the tenth icon no longer fits the first row";
    EXPECT_EQ(p.Icons[9].Left, 0);

    // Above 50: six rows in the full 150.
    EXPECT_EQ(LayOutProgress({51, {}}).Height, 150);
    EXPECT_EQ(LayOutProgress({0, {}}).Icons.size(), 0u);
}

}  // namespace
}  // namespace skyring::screen
