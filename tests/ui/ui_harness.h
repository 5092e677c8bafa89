// Drives the real game front end headless (SDL's dummy video driver, software renderer): the
// main window is created as the game creates it, and a script of steps injects SDL events
// frame by frame, also inside the nested loops of modal windows.
#pragma once

#include <SDL.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "screen/main_form.h"

namespace skyring::uitest {

class UiHarness {
public:
    // Starts the game on the repository's game folder with a fresh settings file in a
    // temporary folder (`settings` edits the defaults before they are written).
    explicit UiHarness(std::function<void(Settings&)> settings = {}, const std::string& root = "game");
    ~UiHarness();

    GameWorld World;
    screen::Screen Window;
    std::unique_ptr<screen::MainForm> Form;
    std::filesystem::path Folder;  // the temporary folder: settings, saved games, pictures

    // ---- The script ---------------------------------------------------------------------
    // Each step runs at the start of frames until it says it is done. A step that waits more
    // than the frame limit fails the script: the program is told to quit, Failed() says why.
    using Step = std::function<bool()>;
    void Then(Step step, std::string what);
    void WaitForWindow(const std::string& caption);
    // A button, menu item or check box drawn last frame (`atLeft`: click its left end).
    void ClickItem(const std::string& label, bool atLeft = false);
    void ClickAt(int x, int y, int button = SDL_BUTTON_LEFT);
    void TypeText(const std::string& text);
    void PressKey(SDL_Keycode key, SDL_Scancode scancode);
    void Do(std::function<void()> action, std::string what = "action");
    // Runs frames until the script is done (or failed). Returns false when it failed.
    bool RunScript(int frameLimit = 600);
    const std::string& Failed() const { return failure_; }
    // Message boxes whose caption is here are answered with "OK" unless the next window the
    // script waits for is this one; once that wait is over, the box is answered too.
    std::set<std::string> AutoOk{"Informace", "Varování", "Chyba"};

    void Frames(int count);
    // Renders the next frame into a PNG in the temporary folder (or $SKYRING_SCREENSHOTS);
    // returns the path. Inside a step the file is written when that frame has been drawn.
    std::string Screenshot(const std::string& name);

    // Event helpers.
    void PushMouseMotion(int x, int y);
    void PushMouseButton(int x, int y, int button, bool down);
    void PushText(const std::string& text);
    void PushKey(SDL_Keycode key, SDL_Scancode scancode, bool down);

private:
    void BeforeFrame();
    void ToWindow(int& x, int& y);
    bool TryAutoOk();

    struct PendingStep {
        Step step;
        std::string what;
    };
    std::deque<PendingStep> steps_;
    std::string failure_;
    int stalledFrames_ = 0;
    bool scriptRunning_ = false;
    bool quitNextFrame_ = false;
    bool inStep_ = false;
    int frameLimit_ = 4000;
    int autoOkPhase_ = 0;
    SDL_Rect autoOkRect_{};
};

}  // namespace skyring::uitest
