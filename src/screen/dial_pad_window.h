// TForm7, "Skyring": the dial-pad window — a large picture above a row of picture buttons
// that do nothing. Menu "Skyring".
#pragma once

#include "screen/modal_window.h"

namespace skyring::screen {

class MainForm;

class TForm7 : public ModalWindow {
public:
    explicit TForm7(MainForm& form) : ModalWindow("Skyring"), form_(form) {}
    void Draw(Screen& screen) override;

private:
    MainForm& form_;
};

void OpenDialPad(MainForm& form);

}  // namespace skyring::screen
