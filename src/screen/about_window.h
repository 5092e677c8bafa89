// TForm9, "O programu": the about window — a picture, the year and the version. Menu
// "O programu" (also under "Menu" and on the title screen).
#pragma once

#include "screen/modal_window.h"

namespace skyring::screen {

class MainForm;

class TForm9 : public ModalWindow {
public:
    explicit TForm9(MainForm& form) : ModalWindow("O programu"), form_(form) {}
    void Draw(Screen& screen) override;

private:
    MainForm& form_;
};

void OpenAboutWindow(MainForm& form);

}  // namespace skyring::screen
