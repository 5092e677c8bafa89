// The title screen. See title_screen.h.
#include "screen/title_screen.h"

#include "world/language.h"

namespace skyring::screen {

namespace {

// Drawn as it stands in every language; it is not passed through Tr.
const char* const TitleText = "SKYRING DOMINION";
// Grey is the normal frame and text colour, Silver the one under the cursor.
const ImU32 Grey = IM_COL32(128, 128, 128, 255);
const ImU32 Silver = IM_COL32(192, 192, 192, 255);

// Top to bottom, as the column shows them.
const TitleEntry ColumnOrder[6] = {TitleEntry::NewGame, TitleEntry::LoadGame, TitleEntry::About,
                                   TitleEntry::Settings, TitleEntry::MapEditor, TitleEntry::Exit};

}  // namespace

// The array follows the enum's order, not ColumnOrder, so indexing by the entry's value picks its
// words; Tr runs on every call, so the words follow the current language. None yields an empty
// string.
const char* TitleScreen::Caption(TitleEntry entry) {
    // In the player's language, looked up as drawn.
    const char* const captions[6] = {Tr("Nová hra"), Tr("Nahrát hru"), Tr("O programu"),
                                     Tr("Nastavení"), Tr("Konec"),      Tr("Editor mapy")};
    return entry == TitleEntry::None ? "" : captions[size_t(entry)];
}

const char* TitleScreen::CreditText() { return Tr("Hru napsal a nakreslil tým Skyring Dominion"); }

void TitleScreen::Layout(const ScreenFonts& fonts, int width, int height) {
    // Before the first frame ImGui has no current font: measure with the loaded ones.
    ImFont* uiFont = fonts.Ui ? fonts.Ui : ImGui::GetIO().Fonts->Fonts[0];
    ImFont* entryFont = fonts.TitleEntry ? fonts.TitleEntry : uiFont;
    ImFont* titleFont = fonts.Title ? fonts.Title : uiFont;
    auto textSize = [](ImFont* font, const char* text) { return font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text); };
    int W = width, H = height;
    // Every frame is as wide as the widest entry, so the column reads as one.
    float frameWidth = 0;
    // All frames share this width, the widest caption plus 24 pixels on each side, and the same
    // left edge.
    for (TitleEntry e : ColumnOrder) frameWidth = std::max(frameWidth, textSize(entryFont, Caption(e)).x);
    frameWidth += 48;
    int Bh = int(entryFont->FontSize) + 12;  // the frame of "Nahrát hru", as every frame
    for (int i = 0; i < 6; ++i) {
        TitleEntry e = ColumnOrder[i];
        int ownHeight = Bh;
        // Each row steps down by Bh + 5. Example: a 20-pixel entry font gives Bh = 32; with H =
        // 600, row 0 starts at 200 - 16 = 184 and row 1 at 221.
        int top = H / 3 + i * Bh - ownHeight / 2 + 5 * i;
        if (e == TitleEntry::Exit) top = H / 3 + 5 * Bh - ownHeight / 2 + 25;
        // Stored by the entry's enum value, so EntryAt and EntryRect map an index straight back to
        // an entry.
        frames_[size_t(e)] = SDL_Rect{W / 2 - int(frameWidth) / 2, top, int(frameWidth), ownHeight};
        ImVec2 text = textSize(entryFont, Caption(e));
        textPos_[size_t(e)] = ImVec2(float(W / 2) - text.x / 2, float(top) + (ownHeight - text.y) / 2);
    }
    ImVec2 title = textSize(titleFont, TitleText);
    // The title sits two title heights above the column's centre line H / 3.
    titlePos_ = ImVec2(float(W / 2) - title.x / 2, float(H / 3) - 2 * title.y);
    ImVec2 credit = textSize(uiFont, CreditText());
    // Centred on H / 3 + 6·Bh + 35: with H = 600 and Bh = 32 that is 427, below the last frame
    // ending at 401.
    creditPos_ = ImVec2(float(W / 2) - credit.x / 2, float(H / 3 + 6 * Bh + 35) - credit.y / 2);
    laidOut_ = true;
    // Remembered so that Stale reports a language change and the column is laid out again.
    language_ = CurrentLanguage();
}

void TitleScreen::DrawBackground(SDL_Renderer* renderer, const Picture& picture, int width, int height) const {
    if (SDL_Texture* texture = picture.Texture(renderer)) {
        SDL_Rect all{0, 0, width, height};
        SDL_RenderCopy(renderer, texture, nullptr, &all);
    } else {
        // No title picture: a quiet dusk gradient instead of a black hole.
        for (int y = 0; y < height; y += 8) {
            // Shade runs from 20 at the top to about 69 at the bottom of a 600-pixel window;
            // max(1, height) avoids dividing by zero.
            Uint8 shade = Uint8(20 + 50 * y / std::max(1, height));
            // Red and green at half the blue give the bluish dusk tone.
            SDL_SetRenderDrawColor(renderer, Uint8(shade / 2), Uint8(shade / 2), shade, 255);
            SDL_Rect band{0, y, width, 8};
            SDL_RenderFillRect(renderer, &band);
        }
    }
}

void TitleScreen::DrawLabels(const ScreenFonts& fonts, int mouseX, int mouseY, const std::string& failure) const {
    // Before Layout the positions are all zero, so nothing is drawn.
    if (!laidOut_) return;
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    ImFont* entryFont = fonts.TitleEntry ? fonts.TitleEntry : ImGui::GetFont();
    ImFont* titleFont = fonts.Title ? fonts.Title : ImGui::GetFont();
    // A black copy offset by 3 pixels is drawn first, so it shows as a shadow under the title.
    draw->AddText(titleFont, titleFont->FontSize, ImVec2(titlePos_.x + 3, titlePos_.y + 3), IM_COL32(0, 0, 0, 200), TitleText);
    draw->AddText(titleFont, titleFont->FontSize, titlePos_, IM_COL32(210, 180, 110, 255), TitleText);
    TitleEntry hovered = EntryAt(mouseX, mouseY);
    for (TitleEntry e : ColumnOrder) {
        const SDL_Rect& f = frames_[size_t(e)];
        ImU32 colour = e == hovered ? Silver : Grey;
        draw->AddRectFilled(ImVec2(float(f.x), float(f.y)), ImVec2(float(f.x + f.w), float(f.y + f.h)), IM_COL32(0, 0, 0, 150), 4);
        draw->AddRect(ImVec2(float(f.x), float(f.y)), ImVec2(float(f.x + f.w), float(f.y + f.h)), colour, 4, 0, 2);
        draw->AddText(entryFont, entryFont->FontSize, textPos_[size_t(e)], colour, Caption(e));
    }
    draw->AddText(creditPos_, Grey, CreditText());
    if (!failure.empty()) {
        ImFont* font = ImGui::GetFont();
        float wrap = 700;
        ImVec2 size = font->CalcTextSizeA(font->FontSize, FLT_MAX, wrap, failure.c_str());
        // Centred on the display and placed 40 pixels under the credit line, wrapped at 700
        // pixels.
        ImVec2 pos(ImGui::GetIO().DisplaySize.x / 2 - size.x / 2, creditPos_.y + 40);
        draw->AddRectFilled(ImVec2(pos.x - 10, pos.y - 8), ImVec2(pos.x + size.x + 10, pos.y + size.y + 8), IM_COL32(60, 0, 0, 210), 4);
        draw->AddText(font, font->FontSize, pos, IM_COL32(255, 140, 120, 255), failure.c_str(), nullptr, wrap);
    }
}

TitleEntry TitleScreen::EntryAt(int x, int y) const {
    for (size_t i = 0; i < frames_.size(); ++i) {
        const SDL_Rect& f = frames_[i];
        // Half-open bounds, so adjacent frames never both match; before Layout every frame is
        // empty and none matches.
        if (x >= f.x && x < f.x + f.w && y >= f.y && y < f.y + f.h) return TitleEntry(i);
    }
    return TitleEntry::None;
}

TitleEntry TitleScreen::OnEvent(const SDL_Event& event) {
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        pressed_ = EntryAt(event.button.x, event.button.y);
        // Loading acts on the press; pressed_ is cleared so the following release does nothing.
        if (pressed_ == TitleEntry::LoadGame) {
            pressed_ = TitleEntry::None;
            return TitleEntry::LoadGame;
        }
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        TitleEntry released = EntryAt(event.button.x, event.button.y);
        TitleEntry pressed = pressed_;
        pressed_ = TitleEntry::None;
        // Runs only when press and release fall on the same entry; releasing elsewhere, or
        // pressing outside any frame, gives None.
        if (released == pressed) return released;
    }
    return TitleEntry::None;
}

}  // namespace skyring::screen
