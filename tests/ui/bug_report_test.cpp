// A bug report written by the game replays with skyring-cli to its end.sav byte for byte: here a
// map-editor session ("Povrch", painting, "Vymazani", the view centred and dragged) with a
// settings change, recorded through the real windows and menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/run_tool.h"
#include "screen/main_window.h"
#include "screen/new_map_window.h"
#include "stb_image.h"
#include "ui/ui_harness.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Left-clicks the map square drawn at the middle of the map view; returns it.
SDL_Point PaintMiddle(UiHarness& ui) {
    ui.Main->RenderMapNow();
    int x = 0, y = 0;
    EXPECT_TRUE(ui.Main->Map().HitTest(450, 350, x, y));
    ui.ClickAt(450, 350 + ui.Main->MapTop());
    EXPECT_TRUE(ui.RunScript()) << ui.Failed();
    return {x, y};
}

TEST(BugReport, AMapEditorSessionWithASettingsChangeReplaysWithTheToolToItsEnd) {
    UiHarness ui;
    SDL_Rect r = ui.Main->Title().EntryRect(screen::TitleEntry::MapEditor);
    ui.ClickAt(r.x + r.w / 2, r.y + r.h / 2);
    ui.WaitForWindow("Nastavení nové mapy");
    ui.Do([&ui] {
        auto* window = dynamic_cast<screen::NewMapWindow*>(ui.Window.TopModal());
        ASSERT_NE(window, nullptr);
        window->Fields().MapSizeXField = 40;
        window->Fields().MapSizeYField = 30;
    });
    ui.ClickItem("OK");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ASSERT_TRUE(ui.World.MapEditorMode);

    // Forest painted in the middle, the whole surface made sea, a mountain painted on it.
    ui.ClickItem("Povrch");
    ui.ClickItem("Les");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const SDL_Point forest = PaintMiddle(ui);
    EXPECT_EQ(ui.World.Map[forest.x][forest.y].Terrain, TerrainForest);
    ui.ClickItem("Vymazani");
    ui.ClickItem("Nastavit na celý povrch na moře");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.Map[forest.x][forest.y].Terrain, TerrainSea);
    ui.ClickItem("Povrch");
    ui.ClickItem("Hora");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();

    // The view moves: centred from the minimap, then dragged with the right button.
    ui.ClickAt(ui.Main->MinimapX() + 30, ui.Main->MinimapY() + 90);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const int dragY = ui.Main->MapTop() + 300;
    ui.Do([&] {
        ui.PushMouseMotion(500, dragY);
        ui.PushMouseButton(500, dragY, SDL_BUTTON_RIGHT, true);
    });
    ui.Frames(2);
    ui.Do([&] { ui.PushMouseMotion(500 - 3 * 128, dragY + 2 * 64); });
    ui.Frames(3);
    ui.Do([&] { ui.PushMouseButton(500 - 3 * 128, dragY + 2 * 64, SDL_BUTTON_RIGHT, false); });
    ui.Frames(2);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    const SDL_Point mountain = PaintMiddle(ui);
    EXPECT_EQ(ui.World.Map[mountain.x][mountain.y].Terrain, TerrainMountain);

    // A setting changes in the settings window.
    ui.ClickItem("Nastavení");
    ui.WaitForWindow("NASTAVENÍ");
    ui.ClickItem("Switch1", true);
    ui.Do([&] { ui.Window.TopModal()->OnCloseBox(ui.Window); });
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ASSERT_TRUE(ui.World.Options.On(SwitchDrawingInfo));

    // "Menu" -> "Hlášení o chybě" writes the report beside Data/.
    ui.ClickItem("Menu");
    ui.ClickItem("Hlášení o chybě");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    fs::path report;
    for (const auto& entry : fs::directory_iterator(ui.GameFolder / "Hlaseni")) report = entry.path();
    ASSERT_FALSE(report.empty()) << "no report was written";
    // The screen as the player saw it goes with the report.
    int w = 0, h = 0, channels = 0;
    unsigned char* screenPixels = stbi_load((report / "screen.png").string().c_str(), &w, &h, &channels, 3);
    ASSERT_NE(screenPixels, nullptr) << "no screen.png in the report";
    stbi_image_free(screenPixels);
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);

    const std::string actions = ReadText(report / "actions.txt");
    for (const char* line : {"editor-terrain 2\n", "editor-reset 3\n", "editor-terrain 4\n", "centre ", "view ", "settings 1 "})
        EXPECT_NE(actions.find(line), std::string::npos) << "no \"" << line << "\" in\n" << actions;
    EXPECT_NE(ReadText(report / "session.txt").find("editor 1\n"), std::string::npos)
        << "the editor's terrain is an action now, not part of the session";

    const fs::path replayed = ui.Folder / "replayed.sav";
    const testing::ToolRun run =
        testing::RunTool("replay '" + report.string() + "' --root '" + ui.GameFolder.string() + "' --out '" + replayed.string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("přehrání došlo přesně ke hře z end.sav"), std::string::npos) << run.output;
    EXPECT_EQ(ReadText(replayed), ReadText(report / "end.sav"));
}

}  // namespace
}  // namespace skyring::uitest
