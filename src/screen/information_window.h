// InformationWindow, "Informace": the window that announces an important moment of the game — an
// illustration above one line of text and "OK". Every ShowInformation of the engine opens it.
#pragma once

#include <string>

#include "screen/modal_window.h"

namespace skyring::screen {

class MainWindow;

class InformationWindow : public ModalWindow {
public:
    InformationWindow(MainWindow& mainWindow, int picture, std::string text);

    void Draw(Screen& screen) override;  // "OK" closes it

    int PictureNumber() const { return picture_; }
    const std::string& Text() const { return text_; }
    // "Změnit cíl výzkumu" was pressed: the research-choice window follows.
    bool WantsResearch() const { return wantsResearch_; }

private:
    MainWindow& main_;
    int picture_;
    std::string text_;
    bool wantsResearch_ = false;
};

// Shows the window and returns when the player has closed it.
void ShowInformationWindow(MainWindow& mainWindow, int picture, const std::string& text);

}  // namespace skyring::screen
