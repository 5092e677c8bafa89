// TForm5, "Nabídka možné výroby v tomto městě": the production menu of the city on the
// selected square — what player 1 may build, the details of a line, start, add to the queue,
// cancel — opened by "Upravit vyrobu" in the square and city window.
#pragma once

#include "screen/modal_window.h"
#include "turn/production.h"

namespace skyring::screen {

class MainForm;

class TForm5 : public ModalWindow {
public:
    explicit TForm5(MainForm& form);  // FormCreate

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(860, 600); }

    const ProductionMenu& Menu() const { return menu_; }

private:
    MainForm& form_;
    ProductionMenu menu_;
};

void OpenProductionWindow(MainForm& form);

}  // namespace skyring::screen
