// The headless driver of the front end. See ui_harness.h.
#include "ui/ui_harness.h"

#include <atomic>
#include <cstdlib>

#include "setup/settings_file.h"

namespace skyring::uitest {

namespace fs = std::filesystem;

UiHarness::UiHarness(std::function<void(Settings&)> settings, const std::string& root) {
    static std::atomic<int> counter{0};
    Folder = fs::temp_directory_path() /
             ("skyring-ui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::create_directories(Folder);
    Settings defaults = Settings::Defaults();
    defaults.Switches[SwitchMusic] = 0;
    if (settings) settings(defaults);
    SaveSettings(defaults, (Folder / "nastaveni.vlk").string());

    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS);
    screen::ScreenOptions window;
    window.Hidden = true;
    window.NoWait = true;
    window.FixedDeltaTime = 1.0f / 60.0f;
    if (!Window.Open("SKYRING DOMINION", window)) {
        failure_ = Window.Failure();
        return;
    }
    Window.BeforeFrame = [this](screen::Screen&) { BeforeFrame(); };
    Form = std::make_unique<screen::MainForm>(World, Window);
    screen::GameStartOptions options;
    options.Root = root;
    options.SettingsFile = (Folder / "nastaveni.vlk").string();
    options.SaveFolder = Folder.string();
    options.Music = false;
    options.Seed = 7;
    // Warnings while the pictures load are answered like any other box.
    frameLimit_ = 100000;
    Form->Create(options);
    Frames(2);
}

UiHarness::~UiHarness() {
    Form.reset();
    std::error_code error;
    if (!std::getenv("SKYRING_KEEP_UI_FILES")) fs::remove_all(Folder, error);
}

void UiHarness::Then(Step step, std::string what) { steps_.push_back({std::move(step), std::move(what)}); }

void UiHarness::WaitForWindow(const std::string& caption) {
    Then(
        [this, caption] {
            return Window.TopModal() && Window.TopModal()->Caption() == caption;
        },
        "window " + caption);
    // One more frame so that its buttons have been drawn and can be found.
    Then([] { return true; }, "a frame of " + caption);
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

bool UiHarness::TryAutoOk() {
    screen::ModalWindow* top = Window.TopModal();
    bool boxOnTop = top && AutoOk.count(top->Caption());
    if (!boxOnTop) {
        autoOkPhase_ = 0;
        return false;
    }
    // A step that waits for exactly this box gets it.
    // So does the next window the script waits for, when it is this one (the box may open
    // while the click that causes it is still finishing).
    for (const auto& pending : steps_)
        if (pending.what.rfind("window ", 0) == 0) {
            if (pending.what == "window " + top->Caption()) return false;
            break;
        }
    if (autoOkPhase_ == 0) {
        if (!Window.ItemRect("OK", autoOkRect_)) return true;
        stalledFrames_ = 0;
        PushMouseMotion(autoOkRect_.x + autoOkRect_.w / 2, autoOkRect_.y + autoOkRect_.h / 2);
        autoOkPhase_ = 1;
    } else if (autoOkPhase_ == 1) {
        PushMouseButton(autoOkRect_.x + autoOkRect_.w / 2, autoOkRect_.y + autoOkRect_.h / 2, SDL_BUTTON_LEFT, true);
        autoOkPhase_ = 2;
    } else {
        PushMouseButton(autoOkRect_.x + autoOkRect_.w / 2, autoOkRect_.y + autoOkRect_.h / 2, SDL_BUTTON_LEFT, false);
        autoOkPhase_ = 0;
    }
    return true;
}

void UiHarness::BeforeFrame() {
    if (quitNextFrame_) {
        Window.Quit();
        return;
    }
    if (TryAutoOk()) {
        if (++stalledFrames_ > frameLimit_) {
            failure_ = "a message box could not be answered: " + Window.TopModal()->Caption();
            steps_.clear();
            Window.Quit();
        }
        return;
    }
    if (steps_.empty()) {
        // A script that ends while a window it opened is still open would never come back.
        if (scriptRunning_ && Window.ModalOpen() && ++stalledFrames_ > frameLimit_) {
            failure_ = "the script ended with the window " + Window.TopModal()->Caption() + " still open";
            Window.RequestScreenshot((Folder / "failure.png").string());
            quitNextFrame_ = true;
        }
        return;
    }
    inStep_ = true;
    bool done = steps_.front().step();
    inStep_ = false;
    if (done) {
        steps_.pop_front();
        stalledFrames_ = 0;
        return;
    }
    if (++stalledFrames_ > frameLimit_) {
        failure_ = "step stalled: " + steps_.front().what +
                   (Window.TopModal() ? " (window on top: " + Window.TopModal()->Caption() + ")" : "");
        steps_.clear();
        Window.Quit();
    }
}

bool UiHarness::RunScript(int frameLimit) {
    frameLimit_ = frameLimit;
    stalledFrames_ = 0;
    scriptRunning_ = true;
    int guard = 0;
    while (!steps_.empty() && failure_.empty() && !Window.Quitting() && guard++ < 3 * frameLimit) Window.RunFrame();
    Frames(2);
    scriptRunning_ = false;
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
    // Positions are given on the logical surface; SDL turns window positions into logical ones.
    int wx = x, wy = y;
    SDL_RenderLogicalToWindow(Window.Renderer(), float(x), float(y), &wx, &wy);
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
