// DialPadWindow, "Skyring": the dial-pad window — a large picture above a row of picture buttons
// that do nothing. Menu "Skyring".
#pragma once

#include "screen/modal_window.h"

namespace skyring::screen {

class MainWindow;

class DialPadWindow : public ModalWindow {
public:
    explicit DialPadWindow(MainWindow& mainWindow) : ModalWindow("Skyring"), main_(mainWindow) {}
    void Draw(Screen& screen) override;

private:
    MainWindow& main_;
};

void OpenDialPad(MainWindow& mainWindow);

}  // namespace skyring::screen
