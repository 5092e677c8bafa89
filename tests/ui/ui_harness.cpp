// The headless driver of the front end. See ui_harness.h.
#include "ui/ui_harness.h"

#include <atomic>
#include <cstdlib>

#include <gtest/gtest.h>

#include "setup/preferences_file.h"
#include "setup/settings_file.h"

namespace skyring::uitest {

namespace fs = std::filesystem;

// A month may announce many things; a script that answers more boxes than this without
// finishing a step is caught in a loop of messages.
constexpr int MaxBoxesPerStep = 1000;

UiHarness::UiHarness(std::function<void(Settings&)> settings,
                     std::function<void(const fs::path& gameFolder)> prepareGame) {
    static std::atomic<int> counter{0};
    Folder = fs::temp_directory_path() /
             ("skyring-ui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::error_code ignored;
    fs::remove_all(Folder, ignored);  // left over by an earlier run under the same process number
    GameFolder = Folder / "game";
    const fs::path source = fs::absolute("game");
    fs::create_directories(GameFolder / "Data");
    fs::copy(source / "Data" / "Game data", GameFolder / "Data" / "Game data", fs::copy_options::recursive);
    for (const char* shared : {"Bmp", "Picture", "Hudba"})
        if (fs::exists(source / "Data" / shared))
            fs::create_directory_symlink(source / "Data" / shared, GameFolder / "Data" / shared);
    // No month report unless a test asks for it: most tests end months and expect the map.
    Preferences quiet;
    quiet.MonthReport = false;
    SavePreferences(quiet, (Folder / "predvolby.txt").string());
    if (prepareGame) prepareGame(GameFolder);

    Settings defaults = Settings::Defaults();
    defaults.Switches[SwitchMusic] = 0;
    if (settings) settings(defaults);
    SaveSettings(defaults, (Folder / "nastaveni.vlk").string());

    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS);
    screen::ScreenOptions window;
    window.Hidden = true;
    window.NoWait = true;
    window.FixedDeltaTime = 1.0f / 60.0f;
    window.FrameClock = true;
    if (!Window.Open("SKYRING DOMINION", window)) {
        failure_ = Window.Failure();
        return;
    }
    Window.BeforeFrame = [this](screen::Screen&) { BeforeFrame(); };
    Main = std::make_unique<screen::MainWindow>(World, Window);
    screen::GameStartOptions options;
    options.Root = GameFolder.string();
    options.SettingsFile = (Folder / "nastaveni.vlk").string();
    options.SaveFolder = Folder.string();
    options.Music = false;
    options.Seed = 7;
    // Boxes while the game starts (a rule file that did not load) are answered like any other.
    Main->Create(options);
    Frames(2);
}

UiHarness::~UiHarness() {
    Main.reset();
    std::error_code error;
    if (!std::getenv("SKYRING_KEEP_UI_FILES")) fs::remove_all(Folder, error);
}

void UiHarness::Then(Step step, std::string what) { steps_.push_back({std::move(step), std::move(what)}); }

void UiHarness::WaitForWindow(const std::string& caption) {
    Then(
        [this, caption] {
            screen::ModalWindow* top = Window.TopModal();
            if (!top || top->Caption() != caption) return false;
            claimedShowing_ = top->ShowingNumber();
            return true;
        },
        "window " + caption);
    // One more frame so that its buttons have been drawn and can be found.
    Then([] { return true; }, "a frame of " + caption);
}

void UiHarness::WaitForNotice(const std::string& fragment) {
    Then(
        [this, fragment] {
            for (const screen::Notice& notice : Main->Notices().Shown())
                if (notice.Text.find(fragment) != std::string::npos) return true;
            return false;
        },
        "notice " + fragment);
}

void UiHarness::PreferBoxes(const fs::path& gameFolder) {
    Preferences boxes;
    boxes.Notices = false;
    boxes.MonthReport = false;
    SavePreferences(boxes, (gameFolder.parent_path() / "predvolby.txt").string());
}

void UiHarness::ClickItem(const std::string& label, bool atLeft) {
    auto phase = std::make_shared<int>(0);
    auto rect = std::make_shared<SDL_Rect>();
    Then(
        [this, label, phase, rect, atLeft] {
            if (*phase == 0) {
                if (!Window.ItemRect(label, *rect)) return false;
                // A check box is clicked on its box: a long label may run past its column.
                if (atLeft) rect->w = rect->h;
                PushMouseMotion(rect->x + rect->w / 2, rect->y + rect->h / 2);
                *phase = 1;
                return false;
            }
            if (*phase == 1) {
                PushMouseButton(rect->x + rect->w / 2, rect->y + rect->h / 2, SDL_BUTTON_LEFT, true);
                *phase = 2;
                return false;
            }
            if (*phase == 2) {
                PushMouseButton(rect->x + rect->w / 2, rect->y + rect->h / 2, SDL_BUTTON_LEFT, false);
                *phase = 3;
                return false;
            }
            return true;  // the frame that took the release has run
        },
        "click " + label);
}

void UiHarness::ClickAt(int x, int y, int button) {
    auto phase = std::make_shared<int>(0);
    Then(
        [this, x, y, button, phase] {
            if (*phase == 0) PushMouseMotion(x, y);
            if (*phase == 1) PushMouseButton(x, y, button, true);
            if (*phase == 2) PushMouseButton(x, y, button, false);
            return ++*phase == 4;
        },
        "click at " + std::to_string(x) + "," + std::to_string(y));
}

void UiHarness::TypeText(const std::string& text) {
    for (char c : text)
        Then(
            [this, c] {
                PushText(std::string(1, c));
                return true;
            },
            std::string("type ") + c);
}

void UiHarness::PressKey(SDL_Keycode key, SDL_Scancode scancode) {
    auto phase = std::make_shared<int>(0);
    Then(
        [this, key, scancode, phase] {
            if (*phase < 2) PushKey(key, scancode, *phase == 0);
            return ++*phase == 3;
        },
        "key");
}

void UiHarness::Do(std::function<void()> action, std::string what) {
    Then(
        [action] {
            action();
            return true;
        },
        std::move(what));
}

void UiHarness::Fail(const std::string& why) {
    if (failure_.empty()) failure_ = why;
    steps_.clear();
    if (const char* keep = std::getenv("SKYRING_SCREENSHOTS")) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        Window.RequestScreenshot(std::string(keep) + "/failure-" + (test ? test->name() : "script") + ".png");
    }
    // The frame that shows the failure is drawn; the next one tells every loop to end.
    quitNextFrame_ = true;
}

bool UiHarness::TryAutoOk() {
    screen::ModalWindow* top = Window.TopModal();
    if (!top || !AutoOk.count(top->Caption())) {
        autoOkShowing_ = 0;
        return false;
    }
    if (top->ShowingNumber() != autoOkShowing_) {
        autoOkShowing_ = top->ShowingNumber();
        autoOkPhase_ = 0;
        autoOkFramesOnTop_ = 0;
        autoOkTries_ = 0;
        if (++boxesSinceStep_ > MaxBoxesPerStep) {
            Fail("more than " + std::to_string(MaxBoxesPerStep) + " boxes without the script moving on; the last: " +
                 top->Caption());
            return true;
        }
    }
    // A box a pending wait is for belongs to the script until that wait is over. The wait may
    // be a few steps on: the box can open while the click that caused it is still finishing.
    if (top->ShowingNumber() != claimedShowing_)
        for (const auto& pending : steps_)
            if (pending.what.rfind("window ", 0) == 0) {
                if (pending.what == "window " + top->Caption()) return false;
                break;
            }
    // The first frame of a box lays it out before it knows its size: its "OK" is clicked
    // where it stands once it has been drawn in place.
    if (++autoOkFramesOnTop_ < 3) return true;
    const int x = autoOkRect_.x + autoOkRect_.w / 2, y = autoOkRect_.y + autoOkRect_.h / 2;
    switch (autoOkPhase_) {
        case 0:
            if (!Window.ItemRect("OK", autoOkRect_)) {
                if (autoOkFramesOnTop_ > 10) Fail("the box " + top->Caption() + " shows no OK");
                return true;
            }
            if (++autoOkTries_ > 3) {
                Fail("the box " + top->Caption() + " did not close with OK");
                return true;
            }
            PushMouseMotion(autoOkRect_.x + autoOkRect_.w / 2, autoOkRect_.y + autoOkRect_.h / 2);
            autoOkPhase_ = 1;
            break;
        case 1:
            PushMouseButton(x, y, SDL_BUTTON_LEFT, true);
            autoOkPhase_ = 2;
            break;
        default:
            // The frame that takes the release closes the box; if it stays, the next try.
            PushMouseButton(x, y, SDL_BUTTON_LEFT, false);
            autoOkPhase_ = 0;
            break;
    }
    return true;
}

void UiHarness::BeforeFrame() {
    if (quitNextFrame_) {
        Window.Quit();
        return;
    }
    // Frames spent answering boxes do not count against the step: they are bounded per box
    // and by the number of boxes.
    if (TryAutoOk()) return;
    if (steps_.empty()) {
        // No step left while a window is open: only the window's own work could close it
        // (a progress bar, a fight running on), which takes fewer frames than the limit.
        if (Window.ModalOpen() && ++stalledFrames_ > frameLimit_)
            Fail("the script ended with the window " + Window.TopModal()->Caption() + " still open");
        return;
    }
    inStep_ = true;
    bool done = steps_.front().step();
    inStep_ = false;
    if (done) {
        steps_.pop_front();
        stalledFrames_ = 0;
        boxesSinceStep_ = 0;
        return;
    }
    if (++stalledFrames_ > frameLimit_)
        Fail("step stalled: " + steps_.front().what +
             (Window.TopModal() ? " (window on top: " + Window.TopModal()->Caption() + ")" : ""));
}

bool UiHarness::RunScript(int frameLimit) {
    frameLimit_ = frameLimit;
    stalledFrames_ = 0;
    boxesSinceStep_ = 0;
    // Each step and each box is bounded already; this only backs those bounds up.
    const uint64_t start = Window.FrameNumber();
    const uint64_t budget = uint64_t(frameLimit) * (steps_.size() + 2);
    while (!steps_.empty() && failure_.empty() && !Window.Quitting()) {
        if (Window.FrameNumber() - start > budget) {
            Fail("the script ran past " + std::to_string(budget) + " frames");
            break;
        }
        Window.RunFrame();
    }
    if (failure_.empty() && !steps_.empty())
        failure_ = "the program quit before the step: " + steps_.front().what;
    Frames(2);
    return failure_.empty() && steps_.empty();
}

void UiHarness::Frames(int count) {
    for (int i = 0; i < count && !Window.Quitting(); ++i) Window.RunFrame();
}

std::string UiHarness::Screenshot(const std::string& name) {
    std::string path = (Folder / (name + ".png")).string();
    if (const char* keep = std::getenv("SKYRING_SCREENSHOTS")) path = std::string(keep) + "/" + name + ".png";
    Window.RequestScreenshot(path);
    // Inside a step the frame about to be drawn is the one written.
    if (!inStep_) Window.RunFrame();
    return path;
}

void UiHarness::ToWindow(int& x, int& y) {
    // Positions are given on the logical surface; the screen turns window positions into
    // logical ones as it does for the player's mouse.
    int wx = x, wy = y;
    Window.Transform().LogicalToWindow(x, y, wx, wy);
    x = wx;
    y = wy;
}

void UiHarness::PushMouseMotion(int x, int y) {
    ToWindow(x, y);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(Window.Window());
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void UiHarness::PushMouseButton(int x, int y, int button, bool down) {
    ToWindow(x, y);
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(Window.Window());
    e.button.button = Uint8(button);
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

void UiHarness::PushText(const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(Window.Window());
    SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
    SDL_PushEvent(&e);
}

void UiHarness::PushKey(SDL_Keycode key, SDL_Scancode scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(Window.Window());
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
}

}  // namespace skyring::uitest
