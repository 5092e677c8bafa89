// OverviewWindow, "Nepritel": the read-only overview of all nations — diplomatic relations with the
// legend of their bands, finance and research, nations, cities, units — one table at a time,
// chosen by five buttons. Menu "Přehled" → "Ostatni" (with the debug entries switched on).
#pragma once

#include "panels/overview_tables.h"
#include "screen/modal_window.h"

namespace skyring::screen {

class MainWindow;

class OverviewWindow : public ModalWindow {
public:
    explicit OverviewWindow(MainWindow& mainWindow);  // opens on the diplomatic table

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(889, 652); }

    const OverviewTable& Table() const { return table_; }

private:
    MainWindow& main_;
    OverviewTable table_;
};

void OpenOverviewWindow(MainWindow& mainWindow);

}  // namespace skyring::screen
