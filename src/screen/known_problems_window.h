// KnownProblemsWindow, "Chyby v programu": the known-problems window — a picture and a text asking the player to report
// errors and to look for newer versions. Menu "Menu" → "Chyby v programu".
#pragma once

#include "screen/modal_window.h"

namespace skyring::screen {

class MainWindow;

// The window's read-only text, in the player's language.
const char* KnownProblemsText();

class KnownProblemsWindow : public ModalWindow {
public:
    explicit KnownProblemsWindow(MainWindow& mainWindow) : ModalWindow(Say("Chyby v programu")), main_(mainWindow) {}
    void Draw(Screen& screen) override;

private:
    MainWindow& main_;
};

void OpenKnownProblemsWindow(MainWindow& mainWindow);

}  // namespace skyring::screen
