// The month in one look: after "Konec kola" (or the years of "1 Rok" and "10 rok") what happened
// to player 1, grouped — built, cities grown or shrunk, research, fights, cities taken or lost,
// pollution — made from the message log's entries of those months, shown or not. The entries
// are sorted by their Czech sentences (the same in every language); the report keeps their
// phrases, so that the window says them in the language the player has chosen at the moment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/message_log.h"

namespace skyring {

struct MonthReportGroup {
    std::string Caption;       // Czech, as written; shown through Tr
    std::vector<Phrase> Lines;  // oldest first
};

struct MonthReport {
    Phrase Title;                          // "Přehled: měsíc 3, rok 1" or "... až ..."
    std::vector<MonthReportGroup> Groups;  // only groups with lines, in the table's order
    bool Empty() const { return Groups.empty(); }
};

// From the log entries numbered `firstEntry` (MessageLog::Added() before the months ran) on;
// `fromMonth` and `toMonth` are the month counters of the first and last month ended.
MonthReport BuildMonthReport(const MessageLog& log, uint64_t firstEntry, int32_t fromMonth, int32_t toMonth);

// A group's caption in the player's language.
const char* ShownCaption(const MonthReportGroup& group);

}  // namespace skyring
