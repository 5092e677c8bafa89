// The engine's sentences in English: what is recorded (the recorder's lines, the message log's
// text, what the month's report sorts by) stays the Czech sentence, what the player reads is
// English with the numbers, names and inner sentences in their places; the search of the log
// looks in what is shown; the headless tool echoes in English after its usual prefixes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "turn/fixture.h"
#include "panels/month_report.h"
#include "play/builder.h"
#include "play/headless_ui.h"
#include "session/logging_user_interface.h"
#include "session/play_session.h"
#include "session/replay.h"
#include "turn/city_economy.h"
#include "support/english.h"
#include "turn/production.h"
#include "world/city_names.h"

namespace skyring::testing {
namespace {

// Each test runs with English texts active and a built world whose interface is a logging
// interface that forwards to a recording screen, so every message lands both in world.Log and in
// screen.Lines.
class InEnglish : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so no test goes on to compare English text
        // while English is not active.
        ASSERT_TRUE(english.Active());
        BuildWorld(world);
        world.Ui = &logging;
    }
    // Declared before the world and both interfaces, so it is constructed before them and
    // destroyed after them.
    EnglishTexts english;

    // The log's last entry. The caller must first make sure a message was logged, because back()
    // on an empty container is undefined.
    const LogEntry& Newest() const { return world.Log.Entries().back(); }

    GameWorld world;
    RecordingUserInterface screen;
    // Holds the world and the screen, so it must be declared after both: members are constructed
    // in declaration order.
    LoggingUserInterface logging{world, screen};
};

TEST_F(InEnglish, ABuildingFinishedIsRecordedInCzechAndShownInEnglishWithItsName) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].ProducingBuilding = Farm;
    // One call of AdvanceProduction with 1000 in Store[2] finishes the farm, as the single screen
    // line checked below shows.
    world.Cities[c].Store[2] = 1000;

    AdvanceProduction(world, c);

    // Exactly one line reaches the screen, and it carries the Czech sentence. The recording screen
    // gets what is recorded, not the English shown text.
    ASSERT_EQ(screen.Lines.size(), 1u);
    EXPECT_EQ(screen.Lines[0], "INFO: Budova Farma byla úspěšně postavena");
    EXPECT_EQ(Newest().Text, "Budova Farma byla úspěšně postavena");
    // The name goes through the names' catalogue; without an English name it stays as written.
    EXPECT_EQ(Newest().Said.Shown(), "Building " + TrName("Farma") + " was built successfully");
}

TEST_F(InEnglish, AFixedSentenceIsTranslatedWholeAndTheLogIsSearchedInTheWordsShown) {
    world.SelectedX = 3;
    world.SelectedY = 3;
    EXPECT_FALSE(skyring::FoundCity(world));  // no builder on the square

    // The recorded sentence is Czech without accents, as the game writes it. The Recorded search
    // below must match these exact words.
    const std::string czech =
        "Na tomto ctverci neni zadna jednotka se schopnosti Stavitel a s alespon jednim volnym pohybovym bodem v tomto kole";
    EXPECT_EQ(screen.Lines.back(), "INFO: " + czech);
    EXPECT_EQ(Newest().Text, czech);
    EXPECT_EQ(Newest().Said.Shown(),
              "There is no unit with the Builder ability and at least one movement point left this month on this square");
    // A Shown search looks in the English text and ignores case, so "BUILDER" finds "Builder". The
    // Czech words are found only in the recorded text.
    EXPECT_EQ(world.Log.NewestFirst("BUILDER ability", MessageLog::Words::Shown).size(), 1u);
    EXPECT_TRUE(world.Log.NewestFirst("schopnosti stavitel", MessageLog::Words::Shown).empty());
    EXPECT_EQ(world.Log.NewestFirst("schopnosti stavitel", MessageLog::Words::Recorded).size(), 1u);
}

TEST_F(InEnglish, InhabitantsAreCountedWithEnglishPluralsAndTheCzechStaysAsWritten) {
    struct Case {
        int size;
        int64_t food;
        const char* czech;    // the log's text after the city's name
        const char* english;  // the shown sentence after the city's name
    };
    const Case cases[] = {
        {3, 160, " vyrostlo na 4 obyvatel.", " grew to 4 inhabitants."},
        {2, -3, " se zmenšilo hladem na 1 obyvatel.", " shrank from hunger to 1 inhabitant."},
        {4, -2, " se zmenšilo hladem na 3 obyvatel.", " shrank from hunger to 3 inhabitants."},
    };
    // Each case rebuilds the world and reattaches the logging interface, so cities, map and log
    // start fresh.
    for (const Case& t : cases) {
        SCOPED_TRACE(t.czech);
        BuildWorld(world);
        world.Ui = &logging;
        const int c = FoundCity(world, 5, 5, 1);
        // With no worked squares and desert under the city, the case's food store decides the
        // change: size 3 with 160 grows to 4, and size 2 with -3 or size 4 with -2 shrinks by one.
        world.Cities[c].Worked = {};
        world.Map[5][5].Terrain = Desert;
        world.Cities[c].Size = t.size;
        world.Cities[c].Store[1] = t.food;

        ProcessCityTurn(world, c);

        const std::string name = CityName(world, c);
        EXPECT_EQ(Newest().Text, "Město " + name + t.czech);
        // English picks the singular for 1 ("inhabitant"), while the Czech keeps "obyvatel" for
        // every count.
        EXPECT_EQ(Newest().Said.Shown(), "The city of " + TrName(name) + t.english);
    }
}

TEST_F(InEnglish, TheMonthReportSortsByTheCzechSentenceAndSaysItInEnglish) {
    const int c = FoundCity(world, 5, 5, 1);
    world.Cities[c].Worked = {};
    world.Map[5][5].Terrain = Desert;
    world.Cities[c].Size = 3;
    world.Cities[c].Store[1] = 160;
    // The count of entries added so far marks where the report starts, so only this turn's
    // messages are grouped.
    const uint64_t first = world.Log.Added();
    ProcessCityTurn(world, c);

    // A range of a single month gives a one-month title. The 1 to 12 range below gives a range
    // title and prefixes each line with its date.
    const MonthReport report = BuildMonthReport(world.Log, first, world.MonthCounter, world.MonthCounter);
    ASSERT_EQ(report.Groups.size(), 1u);
    EXPECT_STREQ(ShownCaption(report.Groups[0]), "Cities grew and shrank");
    EXPECT_EQ(report.Title.Shown(), "Report: month 1, year 0");
    EXPECT_EQ(report.Title.Czech(), "Přehled: měsíc 1, rok 0");
    ASSERT_EQ(report.Groups[0].Lines.size(), 1u);
    EXPECT_EQ(report.Groups[0].Lines[0].Shown(), "The city of " + TrName(CityName(world, c)) + " grew to 4 inhabitants.");

    const MonthReport year = BuildMonthReport(world.Log, first, 1, 12);
    ASSERT_EQ(year.Groups.size(), 1u);
    EXPECT_EQ(year.Title.Shown(), "Report: month 1, year 0 to month 0, year 1");
    // In a report over several months each line starts with its own date, here month 1, year 0.
    EXPECT_EQ(year.Groups[0].Lines[0].Shown().rfind("month 1, year 0: The city of ", 0), 0u);
}

TEST_F(InEnglish, TheLogsDateAndKindAreShownInEnglishAndRecordedInCzech) {
    // The counter 12 * 5 + 3 = 63 splits into year 63 / 12 = 5 and month 63 % 12 = 3.
    EXPECT_EQ(LogDate(12 * 5 + 3), "měsíc 3, rok 5");
    EXPECT_EQ(LogDatePhrase(12 * 5 + 3).Shown(), "month 3, year 5");
    EXPECT_STREQ(LogKindName(LogKind::Warning), "Varování");
    EXPECT_STREQ(ShownLogKindName(LogKind::Warning), "Warning");
}

TEST_F(InEnglish, AMissingRecordedAnswerNamesTheQuestionInEnglish) {
    ReplayUserInterface replay(world, screen);
    // With Replaying set and the replay interface installed, questions are answered from the
    // session's recorded responses, and none were recorded here.
    SessionOf(world).Replaying = true;
    world.Ui = &replay;
    world.Cities[FoundCity(world, 5, 5, 1)].ProducingBuilding = Farm;
    world.SelectedX = 5;
    world.SelectedY = 5;
    world.Players[1].Money = 100000;

    EXPECT_EQ(BuyProduction(world), BuyOutcome::Declined);  // no answer recorded: "no"

    ASSERT_EQ(SessionOf(world).ReplayProblems.size(), 1u);
    const Phrase& problem = SessionOf(world).ReplayProblems[0];
    // The price is the last word of the first screen line, so the expected texts need not know how
    // it is computed.
    const std::string price = screen.Lines[0].substr(screen.Lines[0].rfind(' ') + 1);
    EXPECT_EQ(problem.Czech(), "chybí zaznamenané rozhodnutí: otázka „Chcete dokoupit vyrobu ? Cena bude : " + price + "“");
    EXPECT_EQ(problem.Shown(),
              "no recorded decision for the question \"Do you want to buy the rest of the production? The price will be: " + price +
                  "\"");
}

TEST_F(InEnglish, TheHeadlessToolEchoesInEnglishAndKeepsCzechLines) {
    HeadlessUserInterface headless;
    // A temporary file takes the place of the terminal echo. It is read back from its start after
    // both messages are written.
    std::FILE* echo = std::tmpfile();
    ASSERT_NE(echo, nullptr);
    headless.Echo = echo;
    // Say fills {1} with the Name argument. The echo shows the translated name, while Lines keep
    // the Czech text as written.
    headless.Warning(Say("Budova {1} byla úspěšně postavena", Name("Farma")));
    headless.ShowInformation(IllustrationNewResearch,
                             "BYL UČINĚN NOVÝ VÝZKUM - Podívejte se do sekce VÝZKUM a případně nastavte nový směr výzkumu");

    std::rewind(echo);
    char buffer[512] = {};
    // At most 511 bytes are read so the zeroed buffer keeps a terminator, and read holds the count
    // actually returned.
    const size_t read = std::fread(buffer, 1, sizeof buffer - 1, echo);
    std::fclose(echo);
    EXPECT_EQ(std::string(buffer, read),
              "WARNING: Building " + TrName("Farma") +
                  " was built successfully\n"
                  "INFORMATION 2: A NEW DISCOVERY HAS BEEN MADE - Look into the RESEARCH section and set a new direction of "
                  "research if you wish\n");
    // The kept lines use the same prefixes as the echo but stay in Czech.
    EXPECT_EQ(headless.Lines,
              (std::vector<std::string>{"WARNING: Budova Farma byla úspěšně postavena",
                                        "INFORMATION 2: BYL UČINĚN NOVÝ VÝZKUM - Podívejte se do sekce VÝZKUM a případně "
                                        "nastavte nový směr výzkumu"}));
}

}  // namespace
}  // namespace skyring::testing
