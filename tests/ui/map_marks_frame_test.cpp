// What the map shows, checked on the written frame (the picture --screenshot and the bug
// report write): a city's label band where the city is with its nation's colour under the name,
// a bar under a unit below full health, a badge over a stack, and fog — not black — over a
// square never seen. Properties of the picture, not a golden image.
#include <gtest/gtest.h>

#include "panels/map_marks.h"
#include "session/perform_action.h"
#include "stb_image.h"
#include "ui/ui_harness.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

struct Frame {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels;

    explicit Frame(const std::string& path) {
        int channels = 0;
        unsigned char* p = stbi_load(path.c_str(), &Width, &Height, &channels, 3);
        if (p) Pixels.assign(p, p + size_t(Width) * Height * 3);
        stbi_image_free(p);
    }
    SDL_Color At(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width || y >= Height || Pixels.empty()) return SDL_Color{0, 0, 0, 0};
        const unsigned char* p = &Pixels[(size_t(y) * Width + x) * 3];
        return SDL_Color{p[0], p[1], p[2], 255};
    }
};

int Brightness(SDL_Color c) { return (c.r + c.g + c.b) / 3; }

TEST(MapMarksOnTheFrame, LabelBarBadgeAndFogAreDrawnWhereTheyBelong) {
    UiHarness ui;
    ASSERT_TRUE(ui.Failed().empty()) << ui.Failed();
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    const int city = FoundCityWithFirstBuilder(ui);
    ASSERT_GT(city, 0);
    const int cx = world.Cities[city].X, cy = world.Cities[city].Y;

    // Beside the city: a wounded soldier of player 1 with a second unit on its square.
    const int sx = cx + 1, sy = cy;
    ASSERT_TRUE(world.OnMap(sx, sy));
    const int wounded = CreateUnit(world, sx, sy, 0, 2, 1);
    const int other = CreateUnit(world, sx, sy, 0, 2, 1);
    ASSERT_GT(wounded, 0);
    ASSERT_GT(other, 0);
    world.Map[sx][sy].Visibility = VisibilityInView;
    world.CurrentUnit = wounded;
    world.Units[wounded].Health = uint16_t(std::max(1, world.Rules.UnitTypes[2].MaxHealth / 3));
    PerformAction(world, action::CentreView{cx, cy});
    ui.Main->RenderMapNow();
    const std::string path = ui.Screenshot("map_marks");
    const Frame frame(path);
    ASSERT_FALSE(frame.Pixels.empty()) << path;
    const screen::MapView& view = ui.Main->Map();
    const int ox = ui.Main->MapLeft(), oy = ui.Main->MapTop();

    // The label under the city: a dark band, the nation's colour as a stripe under the name.
    ASSERT_EQ(view.CityLabels().size(), 1u);
    const screen::MapCityLabel& label = view.CityLabels()[0];
    int left = 0, top = 0;
    view.SquarePosition(world, cx, cy, left, top);
    EXPECT_EQ(label.CentreX, left + 64);
    EXPECT_EQ(label.Top, top + screen::CityLabelY);
    EXPECT_LT(Brightness(frame.At(ox + label.CentreX, oy + label.Top - 1)), 60) << "the band";
    const NationColour own = PlayerColour(world, 1);
    bool stripe = false;
    for (int dy = 10; dy <= 20 && !stripe; ++dy) {
        const SDL_Color c = frame.At(ox + label.CentreX, oy + label.Top + dy);
        stripe = std::abs(c.r - own.R) < 12 && std::abs(c.g - own.G) < 12 && std::abs(c.b - own.B) < 12;
    }
    EXPECT_TRUE(stripe) << "the owner's colour under the name";

    // The wounded unit's bar: a black frame, a coloured part for the health left, black for the rest.
    view.SquarePosition(world, sx, sy, left, top);
    const int barX = ox + left + screen::HealthBarX, barY = oy + top + screen::HealthBarY;
    EXPECT_EQ(Brightness(frame.At(barX, barY)), 0) << "the frame";
    const SDL_Color healthy = frame.At(barX + 2, barY + 2);
    EXPECT_GT(std::max(healthy.r, healthy.g), 150) << "the health left";
    EXPECT_EQ(Brightness(frame.At(barX + screen::HealthBarWidth - 3, barY + 2)), 0) << "the health lost";

    // The stack's badge, where the view put it, counting both units.
    ASSERT_FALSE(view.StackBadges().empty());
    bool found = false;
    for (const screen::MapStackBadge& badge : view.StackBadges())
        if (badge.X == left + screen::StackBadgeX && badge.Y == top + screen::StackBadgeY) {
            found = true;
            EXPECT_EQ(badge.Count, 2);
            EXPECT_LT(Brightness(frame.At(ox + badge.X + 2, oy + badge.Y + 8)), 60) << "the badge's dark ground";
        }
    EXPECT_TRUE(found);

    // A square never seen, in the middle of its cell: fog, not a black hole.
    int fogged = 0;
    for (int r = 2; r < screen::CellRows - 2; ++r)
        for (int c = 2; c < screen::CellColumns - 1; ++c) {
            const screen::ScreenCell& cell = view.Cell(r, c);
            if (!cell.Drawn || !world.OnMap(cell.MapX, cell.MapY) || world.Map[cell.MapX][cell.MapY].Visibility != 0) continue;
            const int px = ox + cell.Left + 64, py = oy + cell.Top + 32;
            if (px < ox + 100 || py < oy + 60 || px >= ox + view.Width() - 10 || py >= oy + view.Height() - 10) continue;
            const SDL_Color fog = frame.At(px, py);
            EXPECT_GT(fog.r + fog.g + fog.b, 0) << "square " << cell.MapX << ", " << cell.MapY;
            ++fogged;
        }
    EXPECT_GT(fogged, 10);
}

}  // namespace
}  // namespace skyring::uitest
