// Pictures of the screens for a person to look at: the title screen, the new-map window, the
// map of a new game, the settings window and the map editor. Each is written to a PNG (kept in
// $SKYRING_SCREENSHOTS when set) and checked to be a real picture of the expected size that
// is not one flat colour.
#include <gtest/gtest.h>

#include "stb_image.h"
#include "ui/ui_harness.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

// Loads the PNG and says how many different colours a sample of its pixels has.
int DistinctColours(const std::string& path, int& width, int& height) {
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 3);
    if (!pixels) return 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < height; y += 7)
        for (int x = 0; x < width; x += 7) {
            const unsigned char* p = pixels + (size_t(y) * width + x) * 3;
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    stbi_image_free(pixels);
    return int(colours.size());
}

void ExpectPicture(const std::string& path, int minimumColours) {
    int w = 0, h = 0;
    int colours = DistinctColours(path, w, h);
    EXPECT_EQ(w, 1024) << path;
    EXPECT_EQ(h, 768) << path;
    EXPECT_GE(colours, minimumColours) << path;
}

// The part of the map view (in map-surface pixels) that is not black.
double LitShareOfMap(const std::string& path, int top) {
    int w = 0, h = 0, channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 3);
    if (!pixels) return 0;
    int lit = 0, total = 0;
    for (int y = top; y < top + 700 && y < h; y += 5)
        for (int x = 0; x < 900 && x < w; x += 5) {
            const unsigned char* p = pixels + (size_t(y) * w + x) * 3;
            lit += (p[0] | p[1] | p[2]) != 0;
            ++total;
        }
    stbi_image_free(pixels);
    return total ? double(lit) / total : 0;
}

TEST(Screenshots, TitleNewMapWindowMapSettingsAndEditor) {
    UiHarness ui([](Settings& s) { s.Switches[SwitchRevealMap] = 1; });
    ASSERT_TRUE(ui.Failed().empty()) << ui.Failed();
    ExpectPicture(ui.Screenshot("title"), 40);

    OpenNewMapWindow(ui);
    std::string newMapWindow;
    ui.Do([&] { newMapWindow = ui.Screenshot("new_map_window"); });
    ui.Do([&] { ExpectPicture(newMapWindow, 20); });
    ui.ClickItem("OK");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ui.Main->RenderMapNow();
    std::string map = ui.Screenshot("map");
    ExpectPicture(map, 60);
    // A revealed map fills the view with terrain.
    EXPECT_GT(LitShareOfMap(map, ui.Main->MapTop()), 0.5);

    ui.ClickItem("Nastavení");
    ui.WaitForWindow("NASTAVENÍ");
    std::string settingsWindow;
    ui.Do([&] { settingsWindow = ui.Screenshot("settings_window"); });
    ui.Do([&] { ExpectPicture(settingsWindow, 20); });
    ui.Do([&] { ui.Window.TopModal()->OnCloseBox(ui.Window); });
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST(Screenshots, MapEditorPaintsWithTheMouse) {
    UiHarness ui;
    SDL_Rect r = ui.Main->Title().EntryRect(screen::TitleEntry::MapEditor);
    ui.ClickAt(r.x + r.w / 2, r.y + r.h / 2);
    ui.WaitForWindow("Nastavení nové mapy");
    ui.ClickItem("OK");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ASSERT_TRUE(ui.World.MapEditorMode);
    ASSERT_FALSE(ui.Main->TitleShown());

    // "Povrch" -> "Moře", then a click in the middle of the map paints that square sea.
    ui.ClickItem("Povrch");
    ui.ClickItem("Moře");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.EditorTerrain, 3);
    ui.Main->RenderMapNow();
    int mx = 0, my = 0;
    ASSERT_TRUE(ui.Main->Map().HitTest(450, 350, mx, my));
    ASSERT_TRUE(ui.World.OnMap(mx, my));
    ui.World.Map[mx][my].Terrain = 1;
    ui.ClickAt(450, 350 + ui.Main->MapTop());
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.Map[mx][my].Terrain, 3);
    EXPECT_EQ(ui.World.SelectedX, mx);
    EXPECT_EQ(ui.World.SelectedY, my);

    // "Vymazani" -> the whole surface to plain, margins too.
    ui.ClickItem("Vymazani");
    ui.ClickItem("Nastavit celý povrch na planinu");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.Map[mx][my].Terrain, 1);
    EXPECT_EQ(ui.World.Map[0][0].Terrain, 1);
    ui.Main->RenderMapNow();
    ExpectPicture(ui.Screenshot("map_editor"), 10);
}

}  // namespace
}  // namespace skyring::uitest
