// AboutWindow, "O programu": the about window — a picture, the year and the version. Menu
// "O programu" (also under "Menu" and on the title screen).
#pragma once

#include "screen/modal_window.h"

namespace skyring::screen {

class MainWindow;

class AboutWindow : public ModalWindow {
public:
    explicit AboutWindow(MainWindow& mainWindow) : ModalWindow(Say("O programu")), main_(mainWindow) {}
    void Draw(Screen& screen) override;

private:
    MainWindow& main_;
};

void OpenAboutWindow(MainWindow& mainWindow);

}  // namespace skyring::screen
