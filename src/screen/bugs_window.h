// TForm10, "Bugs": the known-problems window — a picture and a text asking the player to report
// errors and to look for newer versions. Menu "Menu" → "Chyby v programu".
#pragma once

#include "screen/modal_window.h"

namespace skyring::screen {

class MainForm;

// The window's read-only text.
extern const char* const BugsText;

class TForm10 : public ModalWindow {
public:
    explicit TForm10(MainForm& form) : ModalWindow("Bugs"), form_(form) {}
    void Draw(Screen& screen) override;

private:
    MainForm& form_;
};

void OpenBugsWindow(MainForm& form);

}  // namespace skyring::screen
