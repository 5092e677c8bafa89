// The month's report. See month_report.h.
#include "panels/month_report.h"

#include <iterator>

namespace skyring {

namespace {

struct GroupRule {
    const char* Caption;
    std::vector<const char*> Fragments;  // an entry holding any of them belongs here
};

// The groups in the order the report shows them; an entry goes to the first group it fits.
const GroupRule Rules[] = {
    {"Postaveno", {"byla úspěšně postavena"}},
    {"Města rostla a ubývala", {" vyrostlo na ", " se zmenšilo hladem ", " zaniklo hladem"}},
    {"Výzkum", {"BYL UČINĚN NOVÝ VÝZKUM"}},
    // A fight's line names both units and the outcome; "Vaše jednotka ..." would repeat it.
    {"Souboje, ztracené a zničené jednotky", {"Souboj na "}},
    {"Dobytá a ztracená města", {"Hráč : 1 dobyl město", "dobyl město hráče : 1 "}},
    {"Výroba", {"byla výroba ", "byla přerušena výroba "}},
    {"Znečištění", {"Světové znečištění"}},
};

}  // namespace

MonthReport BuildMonthReport(const MessageLog& log, uint64_t firstEntry, int32_t fromMonth, int32_t toMonth) {
    MonthReport report;
    report.Title = "Přehled: " + LogDate(fromMonth);
    if (toMonth != fromMonth) report.Title += " až " + LogDate(toMonth);
    std::vector<MonthReportGroup> groups;
    for (const GroupRule& rule : Rules) groups.push_back({rule.Caption, {}});
    for (uint64_t n = firstEntry; n < log.Added(); ++n) {
        const LogEntry* entry = log.Numbered(n);
        if (!entry) continue;  // dropped from a full log
        for (size_t g = 0; g < std::size(Rules); ++g) {
            bool fits = false;
            for (const char* fragment : Rules[g].Fragments) fits |= entry->Text.find(fragment) != std::string::npos;
            if (!fits) continue;
            groups[g].Lines.push_back(toMonth != fromMonth ? LogDate(entry->MonthCounter) + ": " + entry->Text : entry->Text);
            break;
        }
    }
    for (MonthReportGroup& group : groups)
        if (!group.Lines.empty()) report.Groups.push_back(std::move(group));
    return report;
}

}  // namespace skyring
