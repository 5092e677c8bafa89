// ProductionMenu, "Nabídka možné výroby v tomto městě": the production menu of the city on the
// selected square — what player 1 may build, the details of a line, start, add to the queue,
// cancel — opened by "Upravit vyrobu" in the square and city window.
#pragma once

#include "world/language.h"

#include "screen/modal_window.h"
#include "panels/production_menu.h"

namespace skyring::screen {

class MainWindow;

class ProductionMenu : public ModalWindow {
public:
    explicit ProductionMenu(MainWindow& mainWindow);

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(860, 600); }

    const ProductionMenuState& Menu() const { return menu_; }

private:
    MainWindow& main_;
    ProductionMenuState menu_;
    Language wordedIn_ = CurrentLanguage();  // the language menu_'s texts are in
};

void ShowProductionMenu(MainWindow& mainWindow);

}  // namespace skyring::screen
