// ResearchWindow, "Vyzkum": player 1's research — saved points, the points the next level needs with
// a gauge, the field and level being researched with its description, every field's level —
// and "Změnit cíl výzkumu", which opens the research-choice window. Menu "Výzkum".
#pragma once

#include "screen/modal_window.h"
#include "panels/research_windows.h"

namespace skyring::screen {

class MainWindow;

class ResearchWindow : public ModalWindow {
public:
    explicit ResearchWindow(MainWindow& mainWindow);

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(820, 480); }

    const ResearchWindowText& Text() const { return text_; }

private:
    MainWindow& main_;
    ResearchWindowText text_;
};

void OpenResearchWindow(MainWindow& mainWindow);  // menu "Výzkum"

}  // namespace skyring::screen
