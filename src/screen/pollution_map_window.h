// PollutionMapWindow, "Znecisteni": the pollution map — the world at 120 x 120 like the minimap, each
// square grey by its pollution (clean white, the worst black), unexplored land green, with
// the cities the player has seen. Menu "Přehled" → "Znečištění".
#pragma once

#include <SDL.h>

#include "screen/minimap.h"
#include "screen/modal_window.h"

namespace skyring::screen {

class MainWindow;

class PollutionMapWindow : public ModalWindow {
public:
    explicit PollutionMapWindow(MainWindow& mainWindow);  // draws the map once
    ~PollutionMapWindow() override;

    void Draw(Screen& screen) override;

    // The drawn map (120 x 120).
    SDL_Surface* MapSurface() const { return map_.Surface(); }

private:
    MainWindow& main_;
    Minimap map_;
    SDL_Texture* texture_ = nullptr;
};

void OpenPollutionMap(MainWindow& mainWindow);

}  // namespace skyring::screen
