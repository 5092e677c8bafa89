// TForm6, "Nepritel": the read-only overview of all nations — diplomatic relations with the
// legend of their bands, finance and research, nations, cities, units — one table at a time,
// chosen by five buttons. Menu "Přehled" → "Ostatni" (with the debug entries switched on).
#pragma once

#include "ai/overview_tables.h"
#include "screen/modal_window.h"

namespace skyring::screen {

class MainForm;

class TForm6 : public ModalWindow {
public:
    explicit TForm6(MainForm& form);  // FormCreate: the diplomatic table

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(889, 652); }

    const OverviewTable& Table() const { return table_; }

private:
    MainForm& form_;
    OverviewTable table_;
};

void OpenOverviewWindow(MainForm& form);

}  // namespace skyring::screen
