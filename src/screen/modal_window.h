// The base of every modal window of the game: a window draws itself with ImGui once per
// frame and closes itself; Screen::RunModal shows it and returns when it is closed.
#pragma once

#include <cstdint>
#include <string>

#include "imgui.h"

namespace skyring::screen {

class Screen;

class ModalWindow {
public:
    explicit ModalWindow(std::string caption) : caption_(std::move(caption)) {}
    virtual ~ModalWindow() = default;

    // Draws the window's content (inside its ImGui window, every frame while open). Work that
    // calls the engine or opens another window goes through Screen::Defer, so that it runs
    // between frames: the engine may ask questions, which open windows of their own.
    virtual void Draw(Screen& screen) = 0;
    // The window's close box was pressed; the default closes it. A window that must not be
    // escaped (or that checks its fields first) overrides this.
    virtual void OnCloseBox(Screen& screen) { Close(); }
    // Size on first showing; (0, 0) fits the content.
    virtual ImVec2 InitialSize() const { return ImVec2(0, 0); }
    // Whether the window shows a close box in its title bar.
    virtual bool HasCloseBox() const { return true; }

    const std::string& Caption() const { return caption_; }
    void Close() { closed_ = true; }
    bool Closed() const { return closed_; }
    void Reopen() { closed_ = false; }
    // Counts the windows shown since the program started: tells two showings of the same
    // window (or two boxes built at the same place) apart.
    uint64_t ShowingNumber() const { return showing_; }
    void SetShowingNumber(uint64_t number) { showing_ = number; }

private:
    std::string caption_;
    bool closed_ = false;
    uint64_t showing_ = 0;
};

}  // namespace skyring::screen
