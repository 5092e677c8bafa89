// The message log: newest first, the search by a word (any case, Czech letters too), the bound,
// what the logging user interface keeps, and switched-off messages that are still kept.
#include <gtest/gtest.h>

#include "session/logging_user_interface.h"
#include "world/notify.h"
#include "world/world.h"

namespace skyring {
namespace {

// Copies each entry's text in the order given, so a whole listing can be compared at once.
std::vector<std::string> Texts(const std::vector<const LogEntry*>& entries) {
    std::vector<std::string> texts;
    for (const LogEntry* e : entries) texts.push_back(e->Text);
    return texts;
}

// An entry with only its text and month set; every other field keeps LogEntry's defaults.
LogEntry Entry(const std::string& text, int32_t month = 0) {
    LogEntry e;
    e.Text = text;
    e.MonthCounter = month;
    return e;
}

TEST(MessageLog, ListsNewestFirstAndFiltersByWordInAnyCase) {
    MessageLog log;
    log.Add(Entry("Město bylo založeno"));
    log.Add(Entry("Jednotka typu : Pěchota se začala stavět"));
    log.Add(Entry("ŠTĚSTÍ ve MĚSTĚ roste"));
    log.Add(Entry("Delka pole fronty je : 3"));

    EXPECT_EQ(Texts(log.NewestFirst()),
              (std::vector<std::string>{"Delka pole fronty je : 3", "ŠTĚSTÍ ve MĚSTĚ roste",
                                        "Jednotka typu : Pěchota se začala stavět", "Město bylo založeno"}));
    struct Case {
        const char* word;
        std::vector<std::string> expected;
    };
    // Upper- and lower-case Czech letters match each other ("město" finds "Město", "MĚST" finds
    // two entries). An unknown word finds nothing, and the empty word lists every entry.
    const Case cases[] = {
        {"město", {"Město bylo založeno"}},
        {"MĚST", {"ŠTĚSTÍ ve MĚSTĚ roste", "Město bylo založeno"}},
        {"fronty", {"Delka pole fronty je : 3"}},
        {"PĚCHOTA", {"Jednotka typu : Pěchota se začala stavět"}},
        {"raketa", {}},
        {"", {"Delka pole fronty je : 3", "ŠTĚSTÍ ve MĚSTĚ roste", "Jednotka typu : Pěchota se začala stavět",
              "Město bylo založeno"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Texts(log.NewestFirst(c.word)), c.expected) << "word: " << c.word;
}

TEST(MessageLog, KeepsOnlyTheNewestEntriesUpToItsBound) {
    MessageLog log;
    // After 10005 entries the front is "zprava 6", so the first five were dropped and 10000
    // remain, the default capacity.
    for (int i = 1; i <= 10005; ++i) log.Add(Entry("zprava " + std::to_string(i)));
    EXPECT_EQ(log.Size(), MessageLog::DefaultCapacity);
    EXPECT_EQ(log.Entries().front().Text, "zprava 6");
    EXPECT_EQ(log.NewestFirst().front()->Text, "zprava 10005");
    EXPECT_EQ(log.NewestFirst("zprava 5 ").size(), 0u);  // the dropped ones are gone

    // A log with room for 2 drops "a" when "c" arrives.
    MessageLog small(2);
    small.Add(Entry("a"));
    small.Add(Entry("b"));
    small.Add(Entry("c"));
    EXPECT_EQ(Texts(small.NewestFirst()), (std::vector<std::string>{"c", "b"}));
}

TEST(MessageLog, DatesEntriesWithMonthAndYear) { EXPECT_EQ(LogDate(12 * 5 + 3), "měsíc 3, rok 5"); }

TEST(LoggingUserInterface, KeepsEveryBoxQuestionAndInformationAndForwardsThem) {
    GameWorld world;
    world.MonthCounter = 27;
    RecordingUserInterface screen;
    // The screen answers no, so Ask returns false and the logged answer is 0.
    screen.Answer = false;
    LoggingUserInterface ui(world, screen);
    world.Ui = &ui;

    world.UI().Message("Budova : Kasarna byla pridana do fronty");
    world.UI().Warning("Mesto ma jiz rozestavenou jednotku");
    world.UI().Error("File not found");
    const bool answer = world.UI().Ask("Chcete skutečně stornovat výrobu ?");
    world.UI().ShowInformation(2, "BYL UČINĚN NOVÝ VÝZKUM");

    EXPECT_FALSE(answer);
    EXPECT_EQ(screen.Lines.size(), 5u);  // everything reached the real interface
    // NewestFirst reverses the order of the calls: the information comes first and the plain
    // message last.
    const auto entries = world.Log.NewestFirst();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0]->Kind, LogKind::Information);
    EXPECT_EQ(entries[0]->Picture, 2);
    EXPECT_EQ(entries[1]->Kind, LogKind::Question);
    EXPECT_EQ(entries[1]->Answer, 0);
    EXPECT_EQ(entries[2]->Kind, LogKind::Error);
    EXPECT_EQ(entries[3]->Kind, LogKind::Warning);
    EXPECT_EQ(entries[4]->Text, "Budova : Kasarna byla pridana do fronty");
    // Every entry takes the world's month counter at the time it was logged and is marked as
    // shown, because each one reached the screen.
    for (const LogEntry* e : entries) {
        EXPECT_EQ(e->MonthCounter, 27);
        EXPECT_TRUE(e->Shown);
    }
}

TEST(NotifySwitchable, ShowsOnlyWhenTheSwitchIsOnAndLogsEitherWay) {
    GameWorld world;
    RecordingUserInterface screen;
    LoggingUserInterface ui(world, screen);
    world.Ui = &ui;
    world.Options = Settings{};  // every switch off

    NotifySwitchable(world, SwitchPopulationMessages, LogKind::Message, "Ve městě se narodil obyvatel");
    NotifySwitchable(world, SwitchImportantMoments, LogKind::Information, "Hráč : 2 dobyl město", 1);
    EXPECT_TRUE(screen.Lines.empty());
    ASSERT_EQ(world.Log.Size(), 2u);
    // With the switch off the message is still logged, with Shown false, and the picture number
    // passed in is kept.
    EXPECT_FALSE(world.Log.Entries()[0].Shown);
    EXPECT_EQ(world.Log.Entries()[1].Picture, 1);

    // Only this switch is turned on; SwitchPopulationMessages stays off.
    world.Options.Switches[SwitchImportantMoments] = 1;
    NotifySwitchable(world, SwitchImportantMoments, LogKind::Information, "Atomova bomba bouchla", 3);
    ASSERT_EQ(screen.Lines.size(), 1u);
    EXPECT_EQ(screen.Lines[0], "INFORMATION 3: Atomova bomba bouchla");
    ASSERT_EQ(world.Log.Size(), 3u);  // once, by the logging interface
    EXPECT_TRUE(world.Log.Entries()[2].Shown);
}

}  // namespace
}  // namespace skyring
