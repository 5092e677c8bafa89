// Drives the real game front end headless (SDL's dummy video driver, software renderer): the
// main window is created as the game creates it, and a script of steps injects SDL events
// frame by frame, also inside the nested loops of modal windows.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "screen/main_window.h"

namespace skyring::uitest {

class UiHarness {
public:
    // Starts the game on a game folder of its own in a temporary folder: the repository's rule
    // files copied, its pictures and music linked, so that tests running side by side never
    // write into game/ (the rule loading rewrites the special-building file, the game writes
    // autosaves and LOG.txt beside Data/). `settings` edits the defaults before they are
    // written; `prepareGame` may change the copied game folder before the game starts.
    explicit UiHarness(std::function<void(Settings&)> settings = {},
                       std::function<void(const std::filesystem::path& gameFolder)> prepareGame = {});
    ~UiHarness();

    GameWorld World;
    screen::Screen Window;
    std::unique_ptr<screen::MainWindow> Main;
    std::filesystem::path Folder;      // the temporary folder: settings, saved games, pictures
    std::filesystem::path GameFolder;  // Folder/game: the game's own folder (Data/ inside)

    // ---- The script ---------------------------------------------------------------------
    // Each step runs at the start of frames until it says it is done. Every wait is counted in
    // frames, never in wall-clock time (the screen's timers run on a frame clock here), so a
    // script takes the same frames on any machine and a hang fails after a bounded number of
    // frames: a step that waits more than the frame limit, frames with no step left while a
    // window is still open, a box that does not close with "OK". The program is then told to
    // quit (every nested window loop ends) and Failed() says why.
    using Step = std::function<bool()>;
    void Then(Step step, std::string what);
    void WaitForWindow(const std::string& caption);
    // Waits until a notice whose text holds `fragment` is in the map's corner.
    void WaitForNotice(const std::string& fragment);
    // For `prepareGame`: the preferences ask for a box for every message, as before notices.
    static void PreferBoxes(const std::filesystem::path& gameFolder);
    // A button, menu item or check box drawn last frame (`atLeft`: click its left end).
    void ClickItem(const std::string& label, bool atLeft = false);
    void ClickAt(int x, int y, int button = SDL_BUTTON_LEFT);
    void TypeText(const std::string& text);
    void PressKey(SDL_Keycode key, SDL_Scancode scancode);
    void Do(std::function<void()> action, std::string what = "action");
    // Runs frames until the script is done (or failed). Returns false when it failed.
    bool RunScript(int frameLimit = 600);
    const std::string& Failed() const { return failure_; }
    // Message boxes whose caption is here are answered with "OK" by the harness, except one
    // that a pending WaitForWindow is for: the script gets that one, and once its wait is over
    // (the steps after it may read what the box said from the history), the harness answers
    // it as well.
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
    void Fail(const std::string& why);

    struct PendingStep {
        Step step;
        std::string what;
    };
    std::deque<PendingStep> steps_;
    std::string failure_;
    int stalledFrames_ = 0;
    bool quitNextFrame_ = false;
    bool inStep_ = false;
    int frameLimit_ = 2000;
    // The box being answered: which showing of a window, how far the click is, how often tried.
    uint64_t autoOkShowing_ = 0;
    int autoOkPhase_ = 0;
    int autoOkFramesOnTop_ = 0;
    int autoOkTries_ = 0;
    SDL_Rect autoOkRect_{};
    uint64_t claimedShowing_ = 0;  // the last box a WaitForWindow was for
    int boxesSinceStep_ = 0;
};

}  // namespace skyring::uitest
