// MonthReportWindow, "Přehled měsíce": what happened to the player in the month(s) just ended,
// grouped (panels/month_report.h). Shown after "Konec kola", "1 Rok" and "10 rok" when the
// preferences ask for it and something happened; any of Enter, Escape or the space bar closes it.
#pragma once

#include "panels/month_report.h"
#include "screen/modal_window.h"

namespace skyring::screen {

class MonthReportWindow : public ModalWindow {
public:
    explicit MonthReportWindow(MonthReport report) : ModalWindow(Say("Přehled měsíce")), report_(std::move(report)) {}
    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(640, 420); }
    const MonthReport& Report() const { return report_; }

private:
    MonthReport report_;
};

}  // namespace skyring::screen
