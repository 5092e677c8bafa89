// The base of every modal window of the game: a window draws itself with ImGui once per
// frame and closes itself; Screen::RunModal shows it and returns when it is closed.
//
// The caption is a phrase: its Czech words are the window's identity (ImGui's id of the
// popup, what the tests wait for), its title bar shows it in the player's language, so that
// a window open while the language changes keeps its place and state.
#pragma once

#include <cstdint>
#include <string>

#include "imgui.h"
#include "world/phrase.h"

namespace skyring::screen {

class Screen;

class ModalWindow {
public:
    // ModalWindow(Say("Výzkum")); a plain text is taken as it stands and translated whole.
    explicit ModalWindow(Phrase caption) : title_(std::move(caption)), caption_(title_.Czech()) {}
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

    // The caption in Czech, the same in every language.
    const std::string& Caption() const { return caption_; }
    // The title bar's text in the player's language.
    std::string Title() const { return title_.Shown(); }
    void Close() { closed_ = true; }
    bool Closed() const { return closed_; }
    void Reopen() { closed_ = false; }
    // Counts the windows shown since the program started: tells two showings of the same
    // window (or two boxes built at the same place) apart.
    uint64_t ShowingNumber() const { return showing_; }
    void SetShowingNumber(uint64_t number) { showing_ = number; }

private:
    Phrase title_;
    std::string caption_;
    bool closed_ = false;
    uint64_t showing_ = 0;
};

}  // namespace skyring::screen
