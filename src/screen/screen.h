// The window of the game: SDL2 window and renderer with a logical drawing surface (scaled to
// the window and letterboxed), Dear ImGui on top, the render timer, the modal-window loop and
// the queue of work that runs between frames. The game's content (title screen, map, menus)
// plugs in through ScreenContent; every modal window is a ModalWindow shown by RunModal.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "imgui.h"
#include "screen/letterbox.h"
#include "screen/modal_window.h"

namespace skyring::screen {

class Screen;

// What the window shows beneath the modal windows. Tick and OnEvent run only while no modal
// window is open: a modal window stops the map timer and takes the input.
class ScreenContent {
public:
    virtual ~ScreenContent() = default;
    virtual void Tick(Screen& screen) {}                       // one render-timer tick
    virtual void DrawSurface(Screen& screen) {}                // SDL drawing beneath ImGui
    virtual void DrawImGui(Screen& screen) {}                  // menus, panels, title labels
    virtual void OnEvent(Screen& screen, const SDL_Event& event) {}  // input not taken by ImGui
    virtual void OnQuit(Screen& screen) {}                     // the window is closing
    // The window's close box (or the desktop) asks to close: true lets it. Runs between frames
    // and may open windows (a question).
    virtual bool OnCloseRequest(Screen& screen) { return true; }
};

struct ScreenFonts {
    ImFont* Ui = nullptr;          // every window's text
    ImFont* Status = nullptr;      // the status texts on the map ("size 12")
    ImFont* Small = nullptr;       // the frame-rate line ("size 8")
    ImFont* Title = nullptr;       // the calligraphic title
    ImFont* TitleEntry = nullptr;  // the title screen's entries
};

struct ScreenOptions {
    bool FullScreen = false;
    bool Hidden = false;              // tests: no window on screen
    float FixedDeltaTime = 0;         // > 0: ImGui animations advance by this each frame
    bool NoWait = false;              // tests: frames follow each other without sleeping
    // Tests: the clock of the timers (map timer, combat rounds) advances by FixedDeltaTime
    // with every frame instead of following the wall clock, so that a script needs the same
    // number of frames on a fast machine and under the sanitizers.
    bool FrameClock = false;
    int WindowWidth = 1024;
    int WindowHeight = 768;
};

class Screen {
public:
    Screen() = default;
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // Creates the window (caption "SKYRING DOMINION"), the renderer, ImGui and the fonts.
    // Returns false with the reason in Failure() when SDL cannot give a window.
    bool Open(const std::string& caption, const ScreenOptions& options);
    const std::string& Failure() const { return failure_; }
    void SetFullScreen(bool fullScreen);

    void SetContent(ScreenContent* content) { content_ = content; }
    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Window* Window() const { return window_; }
    const ScreenFonts& Fonts() const { return fonts_; }

    // The logical drawing surface: 1024 x 768, or larger when the map view asks for it.
    void SetLogicalSize(int width, int height);
    int LogicalWidth() const { return logicalWidth_; }
    int LogicalHeight() const { return logicalHeight_; }
    // How the logical surface lies in the window now (see letterbox.h).
    Letterbox Transform() const;

    // ---- Render timer -------------------------------------------------------------------
    void SetTimerEnabled(bool enabled);
    bool TimerEnabled() const { return timerEnabled_; }
    void SetTimerInterval(int milliseconds) { timerInterval_ = milliseconds; }
    int TimerInterval() const { return timerInterval_; }
    double TicksPerSecond() const { return ticksPerSecond_; }
    // Milliseconds of the timers' clock: SDL's ticks, or the frame clock (see ScreenOptions).
    uint64_t Now() const;

    // ---- The loop ------------------------------------------------------------------------
    // Runs until Quit(). Each turn waits for the next timer tick or event, then RunFrame.
    void Run();
    // One frame: events, timer tick, ImGui frame with the content and the open modal
    // windows, present, then the work deferred during the frame. Tests call it directly.
    void RunFrame();
    // Shows the window modally: returns when the window has closed itself (or the program
    // is quitting). The map timer does not tick meanwhile. May be nested.
    void RunModal(ModalWindow& window);
    // For windows that code drives rather than the player (a progress bar while months
    // pass): shown from PushModal until PopModal, drawn by whatever frames run meanwhile.
    void PushModal(ModalWindow& window);
    void PopModal(ModalWindow& window);
    bool ModalOpen() const { return !modalStack_.empty(); }
    ModalWindow* TopModal() const { return modalStack_.empty() ? nullptr : modalStack_.back(); }
    size_t ModalDepth() const { return modalStack_.size(); }
    // Runs after the current frame, outside ImGui: anything that calls the engine or opens
    // a window. Work deferred inside a nested loop runs in that loop.
    void Defer(std::function<void()> work);
    void Quit() { quitting_ = true; }
    bool Quitting() const { return quitting_; }
    // Called at the start of every frame (before events are read): tests drive the game here,
    // also inside nested modal loops.
    std::function<void(Screen&)> BeforeFrame;
    uint64_t FrameNumber() const { return frameNumber_; }

    // ---- Input ---------------------------------------------------------------------------
    // The cursor on the logical surface, as the last mouse event left it.
    int MouseX() const { return mouseX_; }
    int MouseY() const { return mouseY_; }
    bool MouseButtonDown(int sdlButton) const { return sdlButton >= 1 && sdlButton <= 5 && mouseDown_[sdlButton]; }
    bool ImGuiWantsMouse() const;
    bool ImGuiWantsKeyboard() const;

    // ---- Widgets that tests can find -----------------------------------------------------
    // Buttons and menu items drawn through these remember where they were drawn this frame,
    // under their label, so that a test can click them as a player would.
    bool Button(const char* label, ImVec2 size = ImVec2(0, 0));
    bool MenuItem(const char* label, bool enabled = true);
    bool BeginMenu(const char* label);
    void RememberItem(const std::string& label);  // the last ImGui item, under this label
    // Where an item was drawn in the last frame; false when it was not drawn.
    bool ItemRect(const std::string& label, SDL_Rect& rect) const;

    // ---- Pictures of the frame -----------------------------------------------------------
    // Writes the next presented frame to a PNG file.
    void RequestScreenshot(const std::string& path) { screenshotPath_ = path; }
    bool LastScreenshotOk() const { return screenshotOk_; }

private:
    void HandleEvent(const SDL_Event& event);
    void NotifyQuit();
    void WaitForWork();
    void DrawModalLevel(size_t level);
    void RunDeferred();
    void WriteScreenshot();
    void DrawFrame();
    void TransformMouse(SDL_Event& event) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The whole frame is drawn here at the logical size, then scaled into the window.
    SDL_Texture* frame_ = nullptr;
    int frameWidth_ = 0, frameHeight_ = 0;
    bool imguiReady_ = false;
    ImGuiContext* context_ = nullptr;
    ScreenFonts fonts_;
    ScreenOptions options_;
    std::string failure_;
    ScreenContent* content_ = nullptr;
    int logicalWidth_ = 1024;
    int logicalHeight_ = 768;

    bool timerEnabled_ = false;
    int timerInterval_ = 10;
    uint64_t nextTick_ = 0;
    uint64_t tickCountStart_ = 0;
    int tickCount_ = 0;
    double ticksPerSecond_ = 0;

    std::vector<ModalWindow*> modalStack_;
    std::vector<unsigned int> popupIds_;  // ImGui's id of each level's popup
    std::vector<std::function<void()>> deferred_;
    bool quitting_ = false;
    uint64_t frameNumber_ = 0;
    uint64_t modalsShown_ = 0;

    int mouseX_ = -1;
    int mouseY_ = -1;
    bool mouseDown_[6]{};
    bool mousePressedLatch_[6]{};
    std::vector<SDL_Event> heldKeyUps_;  // releases of keys pressed in the same frame

    std::map<std::string, SDL_Rect> itemRects_;
    std::map<std::string, SDL_Rect> lastItemRects_;

    std::string screenshotPath_;
    bool screenshotOk_ = false;
};

}  // namespace skyring::screen
