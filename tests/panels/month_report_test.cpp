// The month's report: entries of the months just ended sorted into their groups, older entries
// and other players' news left out, empty groups not shown.
#include <gtest/gtest.h>

#include "panels/month_report.h"

namespace skyring {
namespace {

// Turns the report's phrases into their Czech text, so they compare with plain strings.
std::vector<std::string> Czech(const std::vector<Phrase>& lines) {
    std::vector<std::string> texts;
    for (const Phrase& line : lines) texts.push_back(line.Czech());
    return texts;
}

// Adds one entry with only its month counter and text set.
void Add(MessageLog& log, int32_t month, const std::string& text) {
    LogEntry e;
    e.MonthCounter = month;
    e.Text = text;
    log.Add(e);
}

// first is the Added count before this month's entries, so the month-3 entry falls before it and
// is left out; groups come in a fixed order and only when they have lines, the unit line fits no
// group, and of the conquests only the one taking player 1's city is kept.
TEST(MonthReport, GroupsTheMonthsEntriesAndLeavesOutTheRest) {
    MessageLog log;
    Add(log, 3, "Město Brod vyrostlo na 4 obyvatel.");  // before the month: not in it
    const uint64_t first = log.Added();
    Add(log, 4, "Budova Farma byla úspěšně postavena");
    Add(log, 4, "Město Brod vyrostlo na 5 obyvatel.");
    Add(log, 4, "Jednotka typu : Voják se zacala stavet. Je to 3. polozka menu");  // no group
    Add(log, 4, "Hráč : 2 dobyl město hráče : 3 na souřadnicích X: 4 Y: 5");   // not ours
    Add(log, 4, "Hráč : 2 dobyl město hráče : 1 na souřadnicích X: 6 Y: 5");
    Add(log, 4, "Město Lhota se zmenšilo hladem na 2 obyvatel.");
    const MonthReport report = BuildMonthReport(log, first, 4, 4);
    EXPECT_EQ(report.Title.Czech(), "Přehled: " + LogDate(4));
    ASSERT_EQ(report.Groups.size(), 3u);
    EXPECT_EQ(report.Groups[0].Caption, "Postaveno");
    EXPECT_EQ(report.Groups[1].Caption, "Města rostla a ubývala");
    EXPECT_EQ(Czech(report.Groups[1].Lines),
              (std::vector<std::string>{"Město Brod vyrostlo na 5 obyvatel.", "Město Lhota se zmenšilo hladem na 2 obyvatel."}));
    EXPECT_EQ(report.Groups[2].Caption, "Dobytá a ztracená města");
    EXPECT_EQ(report.Groups[2].Lines.size(), 1u);
}

// A range of months, here 5 to 16, puts each line's date before it and joins the two dates in the
// title; a range starting from the current Added count has no entries and is empty.
TEST(MonthReport, AYearDatesEachLineAndAQuietMonthIsEmpty) {
    MessageLog log;
    const uint64_t first = log.Added();
    Add(log, 5, "Souboj na X: 1 Y: 2: Voják (vás) útočí na Lučištník (hráče Ab) – obránce padl.");
    Add(log, 9, "VAROVÁNÍ: Světové znečištění činí : 900 tun.");
    const MonthReport year = BuildMonthReport(log, first, 5, 16);
    ASSERT_EQ(year.Groups.size(), 2u);
    EXPECT_EQ(year.Groups[0].Lines[0].Czech().rfind(LogDate(5) + ": Souboj na", 0), 0u);
    EXPECT_EQ(year.Groups[1].Caption, "Znečištění");
    EXPECT_NE(year.Title.Czech().find(" až "), std::string::npos);
    EXPECT_TRUE(BuildMonthReport(log, log.Added(), 17, 17).Empty());
}

}  // namespace
}  // namespace skyring
