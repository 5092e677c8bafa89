// The window at any size: the whole interface is one picture scaled into the window with bars
// where the shape differs, and a click lands on what is drawn under it — a map square, a menu
// entry and the side panel's "Konec kola" — at every size.
#include <gtest/gtest.h>

#include "stb_image.h"
#include "ui/ui_harness.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

struct WindowSize {
    int Width, Height;
    bool BarsAtSides, BarsAtTopAndBottom;
};

// Whether the frame written to `path` is black at (x, y): a bar.
bool BlackAt(const std::string& path, int x, int y) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!pixels) return false;
    const unsigned char* p = pixels + (size_t(y) * w + x) * 3;
    const bool black = p[0] == 0 && p[1] == 0 && p[2] == 0;
    stbi_image_free(pixels);
    return black;
}

TEST(WindowScaling, ClicksLandOnTheMapSquareAndTheMenuEntryAtEverySize) {
    UiHarness ui;
    ASSERT_TRUE(ui.Failed().empty()) << ui.Failed();
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();

    const WindowSize sizes[] = {{1600, 768, true, false}, {1024, 1000, false, true}, {800, 600, false, false}};
    for (const WindowSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.Width) + " x " + std::to_string(size.Height));
        SDL_SetWindowSize(ui.Window.Window(), size.Width, size.Height);
        ui.Frames(3);
        ASSERT_TRUE(ui.RunScript()) << ui.Failed();
        const screen::Letterbox box = ui.Window.Transform();
        EXPECT_EQ(box.Target.x > 0, size.BarsAtSides);
        EXPECT_EQ(box.Target.y > 0, size.BarsAtTopAndBottom);
        // The whole logical surface is shown, in its own shape.
        EXPECT_NEAR(double(box.Target.w) / box.Target.h, 1024.0 / 768.0, 0.01);

        // A map square beside player 1's unit: the click selects it and opens its window.
        ASSERT_GT(ui.World.CurrentUnit, 0);
        const jednotka unit = ui.World.Units[ui.World.CurrentUnit];
        const int x = unit.X + 1, y = unit.Y;
        ui.Main->RenderMapNow();
        int left = 0, top = 0;
        ui.Main->Map().SquarePosition(ui.World, x, y, left, top);
        ui.ClickAt(ui.Main->MapLeft() + left + 64, ui.Main->MapTop() + top + 32);
        ui.WaitForWindow("Povrch");
        ui.Do([&] { ui.Window.TopModal()->OnCloseBox(ui.Window); });
        WaitForMap(ui);
        ASSERT_TRUE(ui.RunScript()) << ui.Failed();
        EXPECT_EQ(ui.World.SelectedX, x);
        EXPECT_EQ(ui.World.SelectedY, y);

        // A menu entry of the ImGui layer opens its window.
        ui.ClickItem("Zprávy");
        ui.WaitForWindow("Zprávy");
        ui.Do([&] { ui.Window.TopModal()->OnCloseBox(ui.Window); });
        WaitForMap(ui);
        ASSERT_TRUE(ui.RunScript()) << ui.Failed();

        // The side panel's button, drawn by ImGui beside the scaled map, ends the month.
        const int month = ui.World.MonthCounter;
        ui.ClickItem("Konec kola##panel");
        WaitForMap(ui);
        ui.Frames(2);
        ASSERT_TRUE(ui.RunScript()) << ui.Failed();
        EXPECT_EQ(ui.World.MonthCounter, month + 1);

        // The picture in the window: bars where the shapes differ, the game inside them.
        const std::string frame = ui.Screenshot("window_" + std::to_string(size.Width) + "x" + std::to_string(size.Height));
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(ui.Window.Renderer(), &w, &h);
        EXPECT_EQ(w, size.Width);
        EXPECT_EQ(h, size.Height);
        if (size.BarsAtSides) {
            EXPECT_TRUE(BlackAt(frame, 2, h / 2));
            EXPECT_TRUE(BlackAt(frame, w - 3, h / 2));
        }
        if (size.BarsAtTopAndBottom) EXPECT_TRUE(BlackAt(frame, w / 2, h - 3));
        // The menu bar is drawn at the top of the game's picture, not beside it.
        EXPECT_FALSE(BlackAt(frame, box.Target.x + 4, box.Target.y + 4));
    }
}

}  // namespace
}  // namespace skyring::uitest
