// Shared steps of the window tests. See windows_test_support.h.
#include "ui/windows_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "screen/information_window.h"
#include "screen/main_window.h"
#include "screen/minimap.h"
#include "screen/new_map_window.h"
#include "session/perform_action.h"

namespace skyring::uitest {

// Aims at the centre of the rectangle the title screen reports for the entry: a rectangle at (100,
// 200) of 80 x 20 is clicked at (140, 210).
void ClickTitle(UiHarness& ui, screen::TitleEntry entry) {
    SDL_Rect r = ui.Main->Title().EntryRect(entry);
    ui.ClickAt(r.x + r.w / 2, r.y + r.h / 2);
}

void OpenNewMapWindow(UiHarness& ui) {
    ClickTitle(ui, screen::TitleEntry::NewGame);
    ui.WaitForWindow("Nastavení nové mapy");
}

void ConfirmNewMap(UiHarness& ui) {
    ui.ClickItem("OK");
    // Both conditions are needed: the window can close before the game screen replaces the title,
    // and the title can go while another box is still open.
    ui.Then([&ui] { return !ui.Main->TitleShown() && !ui.Window.ModalOpen(); }, "the game screen");
}

void StartNewGame(UiHarness& ui, const std::function<void(screen::NewMapWindow&)>& edit) {
    OpenNewMapWindow(ui);
    if (edit)
        ui.Do([&ui, edit] {
            auto* window = Top<screen::NewMapWindow>(ui);
            ASSERT_NE(window, nullptr);
            edit(*window);
        });
    ConfirmNewMap(ui);
}

void StartSmallGame(UiHarness& ui, int computers) {
    StartNewGame(ui, [&ui, computers](screen::NewMapWindow& window) {
        window.Fields().MapSizeXField = 40;
        window.Fields().MapSizeYField = 30;
        window.Fields().SeaExtent = 100;
        ChangeComputerCount(ui.World, window.Fields(), computers, nullptr);
        // Peaceful neighbours, typed into the window as a player may: a computer player's attack
        // would open a combat window in the middle of a window test (the combat tests script
        // their own attacks).
        for (size_t p = 2; p < window.Fields().Players.size(); ++p) window.Fields().Players[p].Aggression = 0;
        // The selected computer's values are also held in the edit buffer. Setting that to 0 and
        // committing it keeps the field and that player's entry the same.
        window.Fields().EditBuffer.Aggression = 0;
        window.CommitSelectedComputer(window.Fields().SelectedComputer);  // the field shows it
    });
}

int FoundCityWithFirstBuilder(UiHarness& ui) {
    GameWorld& world = ui.World;
    // The city number from before the key is compared afterwards. If no new city appeared, the
    // result is 0 even when the script itself succeeded.
    const int before = world.LastCityNumber();
    ui.TypeText("b");
    ui.Then([&ui] { return !ui.Window.ModalOpen(); }, "the city founded");
    // Unlike the other helpers, this one runs the queued steps now, because it has to return the
    // city.
    if (!ui.RunScript()) return 0;
    return world.LastCityNumber() > before ? world.LastCityNumber() : 0;
}

void OpenCityWindowWithEnter(UiHarness& ui) {
    ui.PressKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    ui.WaitForWindow("Povrch");
}

void ClickSquareOnMap(UiHarness& ui, int x, int y) {
    // The phase and the point live in shared pointers because the step is copied into the
    // harness's queue and called once per frame. Phase 0 moves the mouse, 1 presses and 2
    // releases, so the click spans three frames.
    auto phase = std::make_shared<int>(0);
    auto at = std::make_shared<SDL_Point>();
    ui.Then(
        [&ui, x, y, phase, at] {
            if (*phase == 0) {
                PerformAction(ui.World, action::CentreView{x, y});
                // The map is drawn now so that the square's position reflects the new centre, not
                // last frame's view.
                ui.Main->RenderMapNow();
                int left = 0, top = 0;
                ui.Main->Map().SquarePosition(ui.World, x, y, left, top);
                int hx = 0, hy = 0;
                // Checks that the point the click will use maps back to the same square.
                EXPECT_TRUE(ui.Main->Map().HitTest(left + 64, top + 32, hx, hy) && hx == x && hy == y)
                    << "square " << x << "," << y << " is not where the map drew it";
                *at = SDL_Point{ui.Main->MapLeft() + left + 64, ui.Main->MapTop() + top + 32};
                ui.PushMouseMotion(at->x, at->y);
            }
            if (*phase == 1) ui.PushMouseButton(at->x, at->y, SDL_BUTTON_LEFT, true);
            if (*phase == 2) ui.PushMouseButton(at->x, at->y, SDL_BUTTON_LEFT, false);
            return ++*phase == 3;
        },
        "click on square " + std::to_string(x) + "," + std::to_string(y));
}

void ClickInside(UiHarness& ui, const std::string& label, int x, int y) {
    auto phase = std::make_shared<int>(0);
    auto rect = std::make_shared<SDL_Rect>();
    ui.Then(
        [&ui, label, x, y, phase, rect] {
            // Phase 0 waits until the item has been drawn. The rectangle is then kept, so the
            // press and the release land on the point the mouse moved to.
            if (*phase == 0 && !ui.Window.ItemRect(label, *rect)) return false;
            const int px = rect->x + x, py = rect->y + y;
            if (*phase == 0) ui.PushMouseMotion(px, py);
            if (*phase == 1) ui.PushMouseButton(px, py, SDL_BUTTON_LEFT, true);
            if (*phase == 2) ui.PushMouseButton(px, py, SDL_BUTTON_LEFT, false);
            return ++*phase == 3;
        },
        "click inside " + label);
}

void WaitForInformation(UiHarness& ui, int picture, const std::function<void()>& trigger) {
    // The automatic "OK" would take the awaited window too: it is off from before the trigger.
    ui.Do([&ui] { ui.AutoOk.erase("Informace"); }, "manual boxes");
    trigger();
    ui.Then(
        [&ui, picture] {
            screen::ModalWindow* top = ui.Window.TopModal();
            auto* info = dynamic_cast<screen::InformationWindow*>(top);
            if (info && info->PictureNumber() == picture) return true;
            // Another box first (a help text, a message): closed, as its "OK" would.
            if (top && top->Caption() == "Informace") top->Close();
            return false;
        },
        "information " + std::to_string(picture));
    // One more frame, so the information window is drawn before the test's next step.
    ui.Then([] { return true; }, "a frame of the information");
}

void ResumeAutoOk(UiHarness& ui) {
    ui.Do([&ui] { ui.AutoOk.insert("Informace"); }, "boxes answered again");
}

void WaitForMap(UiHarness& ui) {
    ui.Then([&ui] { return !ui.Window.ModalOpen(); }, "back on the map");
}

void Picture(UiHarness& ui, const std::string& name) {
    const char* folder = std::getenv("SKYRING_SCREENSHOTS");
    // Without the variable nothing is queued, and the script takes the same frames.
    if (!folder) return;
    // The frame after this step is written: the step runs at the start of a frame.
    const std::string path = std::string(folder) + "/" + name + ".png";
    ui.Do([&ui, path] { ui.Window.RequestScreenshot(path); }, "picture " + name);
    // An empty step holds the script until the requested frame has been drawn.
    ui.Then([] { return true; }, "frame of " + name);
}

}  // namespace skyring::uitest
