// ResearchChoiceWindow, "Nový výzkum": player 1 chooses the research field to work on — eight radio
// buttons with the next level, its cost and its name — and confirms with "OK".
#pragma once

#include "screen/modal_window.h"
#include "panels/research_windows.h"

namespace skyring::screen {

class MainWindow;

class ResearchChoiceWindow : public ModalWindow {
public:
    explicit ResearchChoiceWindow(MainWindow& mainWindow);

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(760, 560); }

    int SelectedField() const { return selected_; }
    void SelectField(int field) { selected_ = field; }
    bool Confirmed() const { return confirmed_; }

private:
    MainWindow& main_;
    ResearchChoiceText text_;
    int selected_ = 0;
    bool confirmed_ = false;
};

// Opens the window; on "OK" player 1's target becomes the chosen field.
void OpenResearchChoice(MainWindow& mainWindow);

}  // namespace skyring::screen
