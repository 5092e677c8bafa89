// The window, the ImGui frame and the modal loop. See screen.h.
#include "screen/screen.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "imgui_impl_sdl.h"
#include "imgui_internal.h"
#include "imgui_impl_sdlrenderer.h"
#include "stb_image_write.h"
#include "world/language.h"

namespace skyring::screen {

namespace {

const char* const UiFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const UiBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// A calligraphic italic for the title, as the game has always had.
const char* const TitleFontPath = "/usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf";

// Latin with the Czech letters, and the dashes and quotes of the texts.
const ImWchar CzechRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2000, 0x206F, 0};

ImFont* LoadFont(const char* path, float size) {
    ImGuiIO& io = ImGui::GetIO();
    if (std::filesystem::exists(path)) return io.Fonts->AddFontFromFileTTF(path, size, nullptr, CzechRanges);
    std::fprintf(stderr, "%s\n", Format(Tr("Písmo {1} nebylo nalezeno; česká písmena mohou chybět."), path).c_str());
    ImFontConfig config;
    config.SizePixels = size;
    return io.Fonts->AddFontDefault(&config);
}

}  // namespace

Screen::~Screen() {
    if (imguiReady_) {
        ImGui::SetCurrentContext(context_);
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

bool Screen::Open(const std::string& caption, const ScreenOptions& options) {
    options_ = options;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        failure_ = Format(Tr("SDL nelze spustit: {1}"), SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Hidden) flags |= SDL_WINDOW_HIDDEN;
    if (options.FullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
    window_ = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.WindowWidth,
                               options.WindowHeight, flags);
    if (!window_) {
        failure_ = Format(Tr("SDL nevytvořilo okno: {1}"), SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        failure_ = Format(Tr("SDL nevytvořilo vykreslování: {1}"), SDL_GetError());
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SetLogicalSize(logicalWidth_, logicalHeight_);

    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window places are not remembered between runs
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 4;
    style.FrameRounding = 3;
    style.PopupRounding = 3;
    style.Colors[ImGuiCol_WindowBg] = ImVec4(0.13f, 0.12f, 0.10f, 0.97f);
    style.Colors[ImGuiCol_PopupBg] = ImVec4(0.15f, 0.14f, 0.12f, 0.98f);
    style.Colors[ImGuiCol_TitleBgActive] = ImVec4(0.42f, 0.30f, 0.12f, 1.0f);
    style.Colors[ImGuiCol_TitleBg] = ImVec4(0.30f, 0.22f, 0.10f, 1.0f);
    style.Colors[ImGuiCol_MenuBarBg] = ImVec4(0.20f, 0.17f, 0.12f, 1.0f);
    style.Colors[ImGuiCol_Button] = ImVec4(0.45f, 0.34f, 0.16f, 1.0f);
    style.Colors[ImGuiCol_ButtonHovered] = ImVec4(0.60f, 0.46f, 0.22f, 1.0f);
    style.Colors[ImGuiCol_ButtonActive] = ImVec4(0.70f, 0.54f, 0.26f, 1.0f);
    style.Colors[ImGuiCol_Header] = ImVec4(0.45f, 0.34f, 0.16f, 0.8f);
    style.Colors[ImGuiCol_HeaderHovered] = ImVec4(0.60f, 0.46f, 0.22f, 0.9f);
    style.Colors[ImGuiCol_FrameBg] = ImVec4(0.25f, 0.22f, 0.18f, 1.0f);
    style.Colors[ImGuiCol_CheckMark] = ImVec4(0.95f, 0.80f, 0.40f, 1.0f);
    style.Colors[ImGuiCol_ModalWindowDimBg] = ImVec4(0.0f, 0.0f, 0.0f, 0.45f);

    fonts_.Ui = LoadFont(UiFontPath, 15.0f);
    fonts_.Status = LoadFont(UiBoldFontPath, 15.0f);
    fonts_.Small = LoadFont(UiFontPath, 11.0f);
    fonts_.Title = LoadFont(TitleFontPath, 84.0f);
    fonts_.TitleEntry = LoadFont(TitleFontPath, 38.0f);
    io.FontDefault = fonts_.Ui;
    // Built now, so that text can be measured before the first frame (the title's layout).
    io.Fonts->Build();

    ImGui_ImplSDL2_InitForSDLRenderer(window_);
    ImGui_ImplSDLRenderer_Init(renderer_);
    imguiReady_ = true;
    return true;
}

void Screen::SetFullScreen(bool fullScreen) {
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_SetWindowBordered(window_, fullScreen ? SDL_FALSE : SDL_TRUE);
}

void Screen::SetLogicalSize(int width, int height) {
    logicalWidth_ = width;
    logicalHeight_ = height;
}

Letterbox Screen::Transform() const {
    int outputWidth = logicalWidth_, outputHeight = logicalHeight_;
    int windowWidth = logicalWidth_, windowHeight = logicalHeight_;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (window_) SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    return Letterbox::Fit(logicalWidth_, logicalHeight_, outputWidth, outputHeight, windowWidth, windowHeight);
}

void Screen::TransformMouse(SDL_Event& event) const {
    // SDL gives window coordinates; everything behind this point works on the logical surface.
    const Letterbox box = Transform();
    int x = 0, y = 0;
    if (event.type == SDL_MOUSEMOTION) {
        box.WindowToLogical(event.motion.x, event.motion.y, x, y);
        event.motion.x = x;
        event.motion.y = y;
    } else if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
        box.WindowToLogical(event.button.x, event.button.y, x, y);
        event.button.x = x;
        event.button.y = y;
    }
}

uint64_t Screen::Now() const {
    if (options_.FrameClock && options_.FixedDeltaTime > 0)
        return uint64_t(double(frameNumber_) * double(options_.FixedDeltaTime) * 1000.0);
    return SDL_GetTicks64();
}

void Screen::SetTimerEnabled(bool enabled) {
    if (enabled && !timerEnabled_) nextTick_ = Now();
    timerEnabled_ = enabled;
}

// ---- The loop -------------------------------------------------------------------------------

void Screen::Run() {
    while (!quitting_) {
        WaitForWork();
        RunFrame();
    }
}

void Screen::WaitForWork() {
    // Between timer ticks the program sleeps in the event queue; with the timer off (a modal
    // window, the title screen, render-on-change) it wakes for input, and now and then for
    // ImGui's own animations.
    if (options_.NoWait || !heldKeyUps_.empty()) return;
    int timeout = 100;
    if (timerEnabled_ && modalStack_.empty()) {
        uint64_t now = Now();
        timeout = nextTick_ > now ? int(nextTick_ - now) : 0;
    }
    SDL_WaitEventTimeout(nullptr, timeout);
}

void Screen::HandleEvent(const SDL_Event& windowEvent) {
    SDL_Event event = windowEvent;
    TransformMouse(event);
    ImGui_ImplSDL2_ProcessEvent(&event);
    switch (event.type) {
        case SDL_QUIT:
            // The content may ask first (unsaved changes); it answers between frames.
            if (content_) Defer([this] {
                    if (!content_ || content_->OnCloseRequest(*this)) quitting_ = true;
                });
            else quitting_ = true;
            break;
        case SDL_MOUSEMOTION:
            mouseX_ = event.motion.x;
            mouseY_ = event.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
            mouseX_ = event.button.x;
            mouseY_ = event.button.y;
            if (event.button.button <= 5) {
                mouseDown_[event.button.button] = true;
                mousePressedLatch_[event.button.button] = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            mouseX_ = event.button.x;
            mouseY_ = event.button.y;
            if (event.button.button <= 5) mouseDown_[event.button.button] = false;
            break;
        default:
            break;
    }
    if (content_ && modalStack_.empty()) content_->OnEvent(*this, event);
}

void Screen::RunFrame() {
    // Each window has its own ImGui context (tests may have two games at once).
    ImGui::SetCurrentContext(context_);
    ++frameNumber_;
    if (BeforeFrame) BeforeFrame(*this);
    // Why: ImGui reads a key's state once a frame, so a key pressed and released between two
    // frames (a quick tap while a frame is slow, or a tool typing) would never be seen down;
    // "OK" of a box would miss its Enter. Such a release waits for the next frame.
    std::vector<SDL_Event> held;
    held.swap(heldKeyUps_);
    for (const SDL_Event& e : held) HandleEvent(e);
    std::vector<SDL_Scancode> pressed;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_KEYDOWN) {
            pressed.push_back(event.key.keysym.scancode);
        } else if (event.type == SDL_KEYUP &&
                   std::find(pressed.begin(), pressed.end(), event.key.keysym.scancode) != pressed.end()) {
            heldKeyUps_.push_back(event);
            continue;
        }
        HandleEvent(event);
    }
    if (quitting_) {
        NotifyQuit();
        return;
    }

    uint64_t now = Now();
    if (timerEnabled_ && modalStack_.empty() && now >= nextTick_) {
        nextTick_ = now + uint64_t(timerInterval_);
        if (tickCountStart_ == 0) tickCountStart_ = now;
        ++tickCount_;
        if (now - tickCountStart_ >= 1000) {
            ticksPerSecond_ = tickCount_ * 1000.0 / double(now - tickCountStart_);
            tickCount_ = 0;
            tickCountStart_ = now;
        }
        if (content_) content_->Tick(*this);
    }

    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // ImGui works on the logical surface: its size, and the cursor as SDL's events give it
    // (already scaled to the logical surface). Injected events thus act like real ones.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(logicalWidth_), float(logicalHeight_));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.MousePos = mouseX_ < 0 ? ImVec2(-FLT_MAX, -FLT_MAX) : ImVec2(float(mouseX_), float(mouseY_));
    for (int b = 0; b < 3; ++b) {
        static const int sdlButton[3] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
        io.MouseDown[b] = mouseDown_[sdlButton[b]] || mousePressedLatch_[sdlButton[b]];
        mousePressedLatch_[sdlButton[b]] = false;
    }
    if (options_.FixedDeltaTime > 0) io.DeltaTime = options_.FixedDeltaTime;
    ImGui::NewFrame();
    itemRects_.clear();

    if (content_) content_->DrawImGui(*this);
    if (!modalStack_.empty()) DrawModalLevel(0);
    ImGui::Render();

    DrawFrame();
    if (!screenshotPath_.empty()) WriteScreenshot();
    SDL_RenderPresent(renderer_);
    // The rectangles of this frame are what the player saw.
    lastItemRects_ = itemRects_;
    RunDeferred();
    if (quitting_) NotifyQuit();
}

void Screen::DrawFrame() {
    // One picture at the logical size, then scaled into the window: the map, the panel and
    // the ImGui layer cannot drift apart at any window size.
    if (frame_ && (frameWidth_ != logicalWidth_ || frameHeight_ != logicalHeight_)) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
    }
    if (!frame_) {
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, logicalWidth_, logicalHeight_);
        frameWidth_ = logicalWidth_;
        frameHeight_ = logicalHeight_;
    }
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (content_) content_->DrawSurface(*this);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    if (!frame_) return;  // no target textures: drawn straight into the window, unscaled
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const Letterbox box = Transform();
    SDL_RenderCopy(renderer_, frame_, nullptr, &box.Target);
}

void Screen::NotifyQuit() {
    // Closing the window: the content saves what must survive (the settings), once.
    if (!content_) return;
    auto* content = content_;
    content_ = nullptr;
    content->OnQuit(*this);
}

void Screen::DrawModalLevel(size_t level) {
    // Each open window is an ImGui modal popup opened inside the one below it, so that
    // nested windows (a question asked from a window) stack instead of closing each other.
    ModalWindow* window = modalStack_[level];
    // The title in the player's language; the id after "###" is the Czech caption, so that
    // the popup stays the same window when the language changes while it is open.
    const std::string title = window->Title() + "###" + window->Caption();
    const char* caption = title.c_str();
    ImGui::PushID(int(level));
    if (popupIds_.size() <= level) popupIds_.resize(level + 1);
    popupIds_[level] = ImGui::GetID(caption);
    if (!ImGui::IsPopupOpen(caption)) {
        ImGui::OpenPopup(caption);
        ImVec2 size = window->InitialSize();
        if (size.x > 0) ImGui::SetNextWindowSize(size);
    }
    ImGui::SetNextWindowPos(ImVec2(logicalWidth_ * 0.5f, logicalHeight_ * 0.5f), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    bool open = true;
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (window->InitialSize().x <= 0) flags |= ImGuiWindowFlags_AlwaysAutoResize;
    if (ImGui::BeginPopupModal(caption, window->HasCloseBox() ? &open : nullptr, flags)) {
        if (!window->Closed()) window->Draw(*this);
        if (level + 1 < modalStack_.size()) DrawModalLevel(level + 1);
        ImGui::EndPopup();
    }
    // Escape is the close box of the window on top, as a player expects of a dialog; a window
    // without a close box (a computer player's attack) ignores it, and a text field being
    // edited keeps it.
    const bool onTop = level + 1 == modalStack_.size();
    if (open && onTop && window->HasCloseBox() && !window->Closed() && !ImGui::GetIO().WantTextInput &&
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
        open = false;
    if (!open) {
        Defer([this, window] { window->OnCloseBox(*this); });
    }
    ImGui::PopID();
}

void Screen::RunModal(ModalWindow& window) {
    PushModal(window);
    while (!window.Closed() && !quitting_) {
        WaitForWork();
        RunFrame();
    }
    PopModal(window);
}

void Screen::PushModal(ModalWindow& window) {
    window.Reopen();
    window.SetShowingNumber(++modalsShown_);
    modalStack_.push_back(&window);
}

void Screen::PopModal(ModalWindow& window) {
    // The window leaves the stack and ImGui's popup stack, so that the next window of the same
    // caption opens afresh and nothing stays blocked behind a window no longer drawn.
    if (modalStack_.empty() || modalStack_.back() != &window) return;
    size_t level = modalStack_.size() - 1;
    modalStack_.pop_back();
    if (level < popupIds_.size()) {
        ImGuiContext& g = *ImGui::GetCurrentContext();
        for (int i = 0; i < g.OpenPopupStack.Size; ++i)
            if (g.OpenPopupStack[i].PopupId == popupIds_[level]) {
                ImGui::ClosePopupToLevel(i, true);
                break;
            }
    }
    // Keep the next tick from firing a burst after the pause.
    nextTick_ = Now();
}

void Screen::Defer(std::function<void()> work) { deferred_.push_back(std::move(work)); }

void Screen::RunDeferred() {
    // Work deferred while this runs (a nested loop's frames) is run by that loop.
    std::vector<std::function<void()>> work;
    work.swap(deferred_);
    for (auto& w : work) {
        if (quitting_) break;
        w();
    }
}

// ---- Input ----------------------------------------------------------------------------------

bool Screen::ImGuiWantsMouse() const { return imguiReady_ && ImGui::GetIO().WantCaptureMouse; }
bool Screen::ImGuiWantsKeyboard() const { return imguiReady_ && ImGui::GetIO().WantTextInput; }

void Screen::RememberItem(const std::string& label) {
    ImVec2 min = ImGui::GetItemRectMin();
    ImVec2 max = ImGui::GetItemRectMax();
    itemRects_[label] = SDL_Rect{int(min.x), int(min.y), int(max.x - min.x), int(max.y - min.y)};
}

bool Screen::Button(const char* label, ImVec2 size) {
    bool pressed = ImGui::Button(label, size);
    RememberItem(label);
    return pressed;
}

bool Screen::MenuItem(const char* label, bool enabled) {
    bool pressed = ImGui::MenuItem(label, nullptr, false, enabled);
    RememberItem(label);
    return pressed;
}

bool Screen::BeginMenu(const char* label) {
    bool open = ImGui::BeginMenu(label);
    RememberItem(label);
    return open;
}

bool Screen::ItemRect(const std::string& label, SDL_Rect& rect) const {
    auto it = lastItemRects_.find(label);
    if (it == lastItemRects_.end()) return false;
    rect = it->second;
    return true;
}

// ---- Screenshots ----------------------------------------------------------------------------

void Screen::WriteScreenshot() {
    std::string path;
    path.swap(screenshotPath_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    std::vector<unsigned char> pixels(size_t(w) * size_t(h) * 3);
    // The whole output, bars and all: what the player sees in the window.
    screenshotOk_ = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, pixels.data(), w * 3) == 0 &&
                    stbi_write_png(path.c_str(), w, h, 3, pixels.data(), w * 3) != 0;
}

}  // namespace skyring::screen
