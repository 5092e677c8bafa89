// The title screen: the title picture filling the window, the calligraphic title and the six
// entries in their frames, laid out in a centred column; an entry turns silver under the
// cursor. When the rule set did not load completely it says which file failed. The column is
// laid out for the words of one language: after a change of language it is laid out anew.
#pragma once

#include <SDL.h>

#include <array>
#include <string>

#include "screen/pictures.h"
#include "screen/screen.h"
#include "world/language.h"

namespace skyring::screen {

// In the order the main window records their rectangles.
enum class TitleEntry { NewGame, LoadGame, About, Settings, Exit, MapEditor, None };

class TitleScreen {
public:
    // An entry's words and the credit line in the player's language.
    static const char* Caption(TitleEntry entry);
    static const char* CreditText();

    // The centred column for a client area of width x height.
    void Layout(const ScreenFonts& fonts, int width, int height);
    // Laid out for another language than the player's now.
    bool Stale() const { return language_ != CurrentLanguage(); }
    void DrawBackground(SDL_Renderer* renderer, const Picture& picture, int width, int height) const;
    // The title, the entries and the credit line; `failure` (when not empty) under them.
    void DrawLabels(const ScreenFonts& fonts, int mouseX, int mouseY, const std::string& failure) const;

    TitleEntry EntryAt(int x, int y) const;
    SDL_Rect EntryRect(TitleEntry entry) const { return frames_[size_t(entry)]; }
    // The entry a mouse event runs: "Nahrát hru" on the button going down, the others on a
    // click (down and up on the same entry).
    TitleEntry OnEvent(const SDL_Event& event);

private:
    std::array<SDL_Rect, 6> frames_{};
    std::array<ImVec2, 6> textPos_{};
    ImVec2 titlePos_{}, creditPos_{};
    TitleEntry pressed_ = TitleEntry::None;
    bool laidOut_ = false;
    Language language_ = Language::Czech;
};

}  // namespace skyring::screen
