// The month's report. See month_report.h.
#include "panels/month_report.h"

#include <iterator>

#include "world/language.h"

namespace skyring {

namespace {

struct GroupRule {
    const char* Caption;
    std::vector<const char*> Fragments;  // an entry holding any of them belongs here
};

// The groups in the order the report shows them; an entry goes to the first group it fits. The
// fragments are those of the Czech sentences as the log records them.
const GroupRule Rules[] = {
    {TrLater("Postaveno"), {"byla úspěšně postavena"}},
    {TrLater("Města rostla a ubývala"), {" vyrostlo na ", " se zmenšilo hladem ", " zaniklo hladem"}},
    {TrLater("Výzkum"), {"BYL UČINĚN NOVÝ VÝZKUM"}},
    // A fight's line names both units and the outcome; "Vaše jednotka ..." would repeat it.
    {TrLater("Souboje, ztracené a zničené jednotky"), {"Souboj na "}},
    {TrLater("Dobytá a ztracená města"), {"Hráč : 1 dobyl město", "dobyl město hráče : 1 "}},
    {TrLater("Výroba"), {"byla výroba ", "byla přerušena výroba "}},
    {TrLater("Znečištění"), {"Světové znečištění"}},
};

}  // namespace

MonthReport BuildMonthReport(const MessageLog& log, uint64_t firstEntry, int32_t fromMonth, int32_t toMonth) {
    MonthReport report;
    report.Title = toMonth == fromMonth ? Say("Přehled: {1}", LogDatePhrase(fromMonth))
                                        : Say("Přehled: {1} až {2}", LogDatePhrase(fromMonth), LogDatePhrase(toMonth));
    std::vector<MonthReportGroup> groups;
    for (const GroupRule& rule : Rules) groups.push_back({rule.Caption, {}});
    for (uint64_t n = firstEntry; n < log.Added(); ++n) {
        const LogEntry* entry = log.Numbered(n);
        if (!entry) continue;  // dropped from a full log
        for (size_t g = 0; g < std::size(Rules); ++g) {
            bool fits = false;
            for (const char* fragment : Rules[g].Fragments) fits |= entry->Text.find(fragment) != std::string::npos;
            if (!fits) continue;
            groups[g].Lines.push_back(toMonth != fromMonth ? Say("{1}: {2}", LogDatePhrase(entry->MonthCounter), entry->Said)
                                                           : entry->Said);
            break;
        }
    }
    for (MonthReportGroup& group : groups)
        if (!group.Lines.empty()) report.Groups.push_back(std::move(group));
    return report;
}

const char* ShownCaption(const MonthReportGroup& group) { return Tr(group.Caption.c_str()); }

}  // namespace skyring
