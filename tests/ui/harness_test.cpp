// The UI test harness itself: a script that cannot go on fails after a bounded number of
// frames with the reason, and boxes reach the script exactly when a wait is for them.
#include <gtest/gtest.h>

#include "screen/screen.h"
#include "ui/ui_harness.h"

namespace skyring::uitest {
namespace {

// A box whose "OK" does nothing: a front end fault the harness must not hang on.
class StuckBox : public screen::ModalWindow {
public:
    StuckBox() : ModalWindow("Informace") {}
    void Draw(screen::Screen& screen) override {
        ImGui::TextUnformatted("Tento box se nezavře.");
        screen.Button("OK", ImVec2(90, 0));
    }
};

TEST(UiHarness, ABoxThatDoesNotCloseWithOkFailsTheScriptInBoundedFrames) {
    UiHarness ui;
    StuckBox box;
    const uint64_t start = ui.Window.FrameNumber();
    ui.Do([&] { ui.Window.Defer([&] { ui.Window.RunModal(box); }); });
    ui.Then([] { return false; }, "never");
    EXPECT_FALSE(ui.RunScript(600));
    EXPECT_NE(ui.Failed().find("did not close with OK"), std::string::npos) << ui.Failed();
    EXPECT_LT(ui.Window.FrameNumber() - start, 100u);
}

TEST(UiHarness, AWindowThatNeverComesFailsAfterTheFrameLimit) {
    UiHarness ui;
    const uint64_t start = ui.Window.FrameNumber();
    ui.WaitForWindow("Nikde");
    EXPECT_FALSE(ui.RunScript(50));
    EXPECT_EQ(ui.Failed(), "step stalled: window Nikde");
    EXPECT_LT(ui.Window.FrameNumber() - start, 60u);
}

TEST(UiHarness, TwoBoxesOfOneCaptionInARowEachReachTheScript) {
    UiHarness ui({}, UiHarness::PreferBoxes);
    int seen = 0;
    ui.Do([&] {
        ui.Window.Defer([&] {
            ui.World.UI().Message("první zpráva");
            ui.World.UI().Message("druhá zpráva");
        });
    });
    ui.WaitForWindow("Informace");
    ui.Do([&] {
        ++seen;
        EXPECT_TRUE(ui.Main->Ui().HistoryContains("první zpráva"));
    });
    ui.WaitForWindow("Informace");
    ui.Do([&] {
        ++seen;
        EXPECT_TRUE(ui.Main->Ui().HistoryContains("druhá zpráva"));
    });
    // The first box is answered once its wait is over; the second is kept for the second wait.
    ui.Then([&] { return !ui.Window.ModalOpen(); }, "both answered");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(seen, 2);
}

TEST(UiHarness, AScriptThatEndsWithAWindowOpenFails) {
    UiHarness ui;
    ui.Do([&] { ui.Window.Defer([&] { ui.Main->OpenSettings(); }); });
    ui.WaitForWindow("NASTAVENÍ");
    EXPECT_FALSE(ui.RunScript(50));
    EXPECT_EQ(ui.Failed(), "the script ended with the window NASTAVENÍ still open");
}

}  // namespace
}  // namespace skyring::uitest

namespace skyring::uitest {
namespace {

// A key pressed and released between two frames (a quick tap on a slow frame) still counts:
// Enter closes a message box.
TEST(Keys, AnEnterTapWithinOneFrameClosesAMessageBox) {
    UiHarness ui({}, UiHarness::PreferBoxes);
    ui.AutoOk.clear();
    ui.Do([&] { ui.Window.Defer([&] { ui.World.UI().Message("Stiskněte Enter."); }); });
    ui.WaitForWindow("Informace");
    ui.Do([&] {
        ui.PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, true);
        ui.PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN, false);
    });
    ui.Then([&] { return !ui.Window.ModalOpen(); }, "the box closed");
    ASSERT_TRUE(ui.RunScript(20)) << ui.Failed();
}

}  // namespace
}  // namespace skyring::uitest
