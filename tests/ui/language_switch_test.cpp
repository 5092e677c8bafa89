// Changing the language while the game runs (the settings window does it from inside a modal
// window): the window that is open stays the same ImGui popup, with its title, the menus and
// the title screen in the new words at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "imgui_internal.h"
#include "ui/windows_test_support.h"
#include "world/language.h"

namespace skyring::uitest {
namespace {

// Fixture whose English() switches the running game to English, looking up the catalogue folder
// from the test binary's own path, and whose TearDown puts Czech back so later tests still find
// their Czech captions.
class LanguageSwitch : public ::testing::Test {
protected:
    static void English() {
        ASSERT_TRUE(UseLanguage(Language::English,
                                FindCatalogueFolder(CatalogueCandidates(std::filesystem::canonical("/proc/self/exe")))));
    }
    void TearDown() override { UseLanguage(Language::Czech, {}); }
};

TEST_F(LanguageSwitch, AnOpenWindowStaysTheSamePopupAndTheScreenChangesItsWordsAtOnce) {
    UiHarness ui;
    StartSmallGame(ui);
    ui.ClickItem("O programu");
    ui.WaitForWindow("O programu");
    auto popup = std::make_shared<ImGuiID>(0);
    auto depth = std::make_shared<int>(0);
    ui.Do([&ui, popup, depth] {
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        ASSERT_GT(g.OpenPopupStack.Size, 0);
        *popup = g.OpenPopupStack.back().PopupId;
        *depth = g.OpenPopupStack.Size;
        SDL_Rect rect;
        // Before the switch the English label must be absent, so finding it later shows that the
        // switch caused it.
        EXPECT_FALSE(ui.Window.ItemRect("End turn##panel", rect));
        English();
    });
    auto frames = std::make_shared<int>(0);
    // The counter reaches 3 on the third check, so the second Do runs only after at least two
    // frames have been drawn in English.
    ui.Then([frames] { return ++*frames > 2; }, "two frames in English");
    ui.Do([&ui, popup, depth] {
        const ImGuiContext& g = *ImGui::GetCurrentContext();
        ASSERT_EQ(g.OpenPopupStack.Size, *depth) << "no second popup opened for the new title";
        EXPECT_EQ(g.OpenPopupStack.back().PopupId, *popup) << "the popup's id follows the language";
        EXPECT_EQ(ui.Window.TopModal()->Title(), "About");
        // The title is translated, but the caption stays Czech, so WaitForWindow("O programu")
        // still matches after the switch.
        EXPECT_EQ(ui.Window.TopModal()->Caption(), "O programu") << "the caption the tests wait for stays Czech";
        SDL_Rect rect;
        EXPECT_TRUE(ui.Window.ItemRect("End turn##panel", rect)) << "the side panel's button in English";
        EXPECT_TRUE(ui.Window.ItemRect("Research", rect)) << "the menu bar in English";
    });
    // The window is closed and the map awaited because a script that ends with a window still open
    // fails.
    ui.ClickItem("OK");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST_F(LanguageSwitch, TheTitleScreenLaysItsColumnOutForTheNewWords) {
    UiHarness ui;
    // Two frames let the title screen lay out its Czech column before it is measured.
    ui.Frames(2);
    const int czechWidth = ui.Main->Title().EntryRect(screen::TitleEntry::NewGame).w;
    English();
    ui.Frames(2);
    EXPECT_STREQ(screen::TitleScreen::Caption(screen::TitleEntry::MapEditor), "Map editor");
    // Every frame is as wide as the widest entry, and "Map editor" is not "Editor mapy".
    const screen::ScreenFonts& fonts = ui.Window.Fonts();
    // Measures with the first font that is set: the title-entry font, then the UI font, then
    // ImGui's first font.
    const ImFont* font = fonts.TitleEntry ? fonts.TitleEntry : fonts.Ui ? fonts.Ui : ImGui::GetIO().Fonts->Fonts[0];
    float widest = 0;
    for (auto entry : {screen::TitleEntry::NewGame, screen::TitleEntry::LoadGame, screen::TitleEntry::About,
                       screen::TitleEntry::Settings, screen::TitleEntry::Exit, screen::TitleEntry::MapEditor}) {
        const char* caption = screen::TitleScreen::Caption(entry);
        widest = std::max(widest, font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, caption).x);
    }
    // The expected width is the widest caption plus 48, cut to int; a widest caption of 150.4
    // gives 198.
    EXPECT_EQ(ui.Main->Title().EntryRect(screen::TitleEntry::NewGame).w, int(widest + 48));
    EXPECT_NE(ui.Main->Title().EntryRect(screen::TitleEntry::NewGame).w, czechWidth);
}

}  // namespace
}  // namespace skyring::uitest
