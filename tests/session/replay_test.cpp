// Bug reports that replay: a session of play is recorded, written as a report folder, read
// back and played into a fresh world, and reaches the same saved game byte for byte; the
// recorded answers and fights are the ones the replay gives; the action text reads back and
// names the line of a mistake.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "persist/saved_game.h"
#include "play/combat.h"
#include "play/headless_ui.h"
#include "session/logging_user_interface.h"
#include "session/perform_action.h"
#include "session/replay.h"
#include "session_fixture.h"
#include "support/english.h"
#include "world/text_file.h"

namespace skyring {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder in the temporary directory, named by process id and test name. It
// is emptied before the test and removed after it, so files from another run or an earlier failure
// are never read as part of a report.
class ReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("skyring-report-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload does not throw, so a failing removal cannot raise an error
        // during teardown.
        fs::remove_all(folder_, ignored);
    }

    // Plays the report into a fresh world whose own generator, settings and answers differ.
    std::string Replay(const BugReport& report, std::vector<std::string>& problems) {
        GameWorld world;
        testing::BuildSmallRules(world);
        world.Rng.Seed(999);
        HeadlessUserInterface screen;
        screen.Answer = true;
        LoggingUserInterface ui(world, screen);
        world.Ui = &ui;
        // Fills problems with what the replay could not match; callers expect it to come back
        // empty.
        problems = ReplayBugReport(world, report);
        // The replayed world as saved-game bytes, compared byte for byte with the recorded end.
        return SavedGameBytes(world);
    }

    fs::path folder_;
};

// The first square next to (x, y) a unit of player 1 could step to, as a key; 0 when none.
char StepKeyFrom(const GameWorld& world, int unit) {
    struct Step {
        char key;
        int dx, dy;
    };
    // The eight keys are tried clockwise starting from the north-east. MapKeyFor turns each key
    // into a command and an offset.
    const Step steps[] = {{'e', 1, -1}, {'d', 1, 0}, {'c', 1, 1}, {'x', 0, 1}, {'y', -1, 1}, {'a', -1, 0}, {'q', -1, -1}, {'w', 0, -1}};
    for (const Step& s : steps) {
        const MapKey key = MapKeyFor(s.key);
        // Keys that do not map to a step command are skipped.
        if (key.Command != MapCommand::Step) continue;
        const jednotka& u = world.Units[unit];
        // The target must lie on the map before CanEnterSquare is asked about it.
        if (world.OnMap(u.X + key.Dx, u.Y + key.Dy) && CanEnterSquare(world, unit, u.X + key.Dx, u.Y + key.Dy, EnterSubject::Unit)) return s.key;
    }
    // No step is possible; the caller's if then sends no key.
    return 0;
}

TEST_F(ReplayTest, ARecordedSessionReplaysToTheSameSavedGame) {
    GameWorld world;
    testing::BuildSmallGame(world, 11);
    HeadlessUserInterface screen;
    screen.Answer = false;  // the player declines every question
    LoggingUserInterface ui(world, screen);
    world.Ui = &ui;
    // Recording starts once the world and interface are ready, so every action below is stored
    // together with the answers given during it.
    StartRecording(world);

    // Found a city with the first unit (the builder), then walk the next one about.
    PerformAction(world, action::Key{' '});
    PerformAction(world, action::Key{'b'});
    // At most six steps, and only while there is a current unit; a CurrentUnit of 0 ends the walk
    // early.
    for (int i = 0; i < 6 && world.CurrentUnit > 0; ++i)
        if (char key = StepKeyFrom(world, world.CurrentUnit)) PerformAction(world, action::Key{uint8_t(key)});
    PerformAction(world, action::EndTurns{1});

    // The city's window: workers moved, production chosen, a cancel declined, a purchase declined.
    ASSERT_GE(world.LastCityNumber(), 1);
    int city = 0;
    // The city numbers depend on the game built from seed 11, so the last city of player 1 is
    // found by a scan.
    for (int c = 1; c <= world.LastCityNumber(); ++c)
        if (world.Cities[c].Owner == 1) city = c;
    ASSERT_NE(city, 0) << "player 1 founded no city";
    // A click on the city's own square opens its window; the result is checked before the window's
    // actions follow.
    const ActionResult click = PerformAction(world, action::Click{world.Cities[city].X, world.Cities[city].Y});
    EXPECT_EQ(click.MapResult, MapKeyResult::OpenCityWindow);
    PerformAction(world, action::CityWindowOpen{});
    PerformAction(world, action::WorkArea{3});
    PerformAction(world, action::WorkArea{11});
    PerformAction(world, action::SpecialistGroup{2});
    PerformAction(world, action::ProductionOpen{});
    PerformAction(world, action::ProductionStart{0});
    PerformAction(world, action::ProductionCancel{0});
    PerformAction(world, action::ProductionQueue{1});
    PerformAction(world, action::ProductionClose{});
    PerformAction(world, action::BuyProduction{});
    PerformAction(world, action::CityWindowClose{});
    PerformAction(world, action::Research{3});

    // The view is dragged (two steps of one drag) and a setting changes that the month reads.
    PerformAction(world, action::View{world.ViewOriginX + 2, world.ViewOriginY});
    // The same view twice belongs to one drag, and the record keeps only where the drag ended.
    PerformAction(world, action::View{world.ViewOriginX + 2, world.ViewOriginY});
    // Copies the current options and turns one switch on, so the recorded settings differ from the
    // game's in that switch alone.
    action::ChangeSettings settings{world.Options};
    settings.Options.Switches[SwitchPopulationMessages] = 1;
    PerformAction(world, settings);
    PerformAction(world, action::EndTurns{12});
    PerformAction(world, action::Key{' '});
    PerformAction(world, action::View{world.ViewOriginX, world.ViewOriginY - 2});

    ASSERT_NO_THROW(WriteBugReport(world, folder_.string()));
    // Each of the five files a report folder must hold.
    for (const char* file : {ReportStartGame, ReportEndGame, ReportSession, ReportActions, ReportSettings})
        EXPECT_TRUE(fs::exists(folder_ / file)) << file;
    const std::string live = SavedGameBytes(world);

    const BugReport report = ReadBugReport(folder_.string());
    ASSERT_TRUE(report.EndGame.has_value());
    EXPECT_EQ(*report.EndGame, live);
    bool declined = false;
    // Looks through every response of every action for an answer of 0, which is a recorded no.
    for (const RecordedAction& a : report.Actions)
        for (const ActionResponse& r : a.Responses) declined |= r.Kind == ResponseKind::Answer && r.Value == 0;
    EXPECT_TRUE(declined) << "the declined questions were not recorded";

    std::vector<std::string> problems;
    const std::string replayed = Replay(report, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Comparing sizes first gives a plain message when the two saved games differ in length.
    EXPECT_EQ(replayed.size(), live.size());
    EXPECT_TRUE(replayed == live) << "the replay reached a different saved game";
    // If the session changed nothing, equal bytes after the replay would prove nothing.
    EXPECT_NE(report.Start.SavedGame, live);  // the session did change the game

    // The recorded "no" is what kept the production: answering otherwise ends elsewhere.
    BugReport changed = report;
    // Every answer recorded for ProductionCancel becomes yes, so the replay cancels the production
    // and has to end in another game.
    for (RecordedAction& a : changed.Actions)
        if (std::holds_alternative<action::ProductionCancel>(a.Action))
            for (ActionResponse& r : a.Responses) r.Value = 1;
    EXPECT_NE(Replay(changed, problems), live);
}

TEST_F(ReplayTest, TheCombatWindowsDecisionIsRecordedAndFoughtAgain) {
    GameWorld world;
    testing::BuildSmallGame(world, 5);
    // Picks the first live unit of player 1 and the first live unit of any other player.
    int mine = 0, theirs = 0;
    for (int u = 1; u <= world.LastUnitNumber(); ++u) {
        if (!world.Units[u].IsLive()) continue;
        if (world.Units[u].Owner == 1 && !mine) mine = u;
        if (world.Units[u].Owner != 1 && !theirs) theirs = u;
    }
    ASSERT_TRUE(mine && theirs);

    // A stand-in for the screen's combat window that leaves the fight as the player chose.
    struct Window : RecordingUserInterface {
        CombatDecision choice = CombatDecision::Cancel;
        void OpenCombat(GameWorld& w) override { FightAsDecided(w, choice); }
    } screen;
    LoggingUserInterface ui(world, screen);
    world.Ui = &ui;
    StartRecording(world);
    PlaySession& session = SessionOf(world);
    session.Actions.push_back({action::Key{'e'}, {}});  // the action the fights came in

    // Cancel first, then Attack, so the two recorded responses are expected in that order.
    for (CombatDecision choice : {CombatDecision::Cancel, CombatDecision::Attack}) {
        screen.choice = choice;
        world.Combat.Attacker = mine;
        world.Combat.Defender = theirs;
        world.UI().OpenCombat(world);
    }
    // Both decisions were appended to the last recorded action, the key pushed above.
    const auto& responses = session.Actions.back().Responses;
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0], (ActionResponse{ResponseKind::Combat, int64_t(CombatDecision::Cancel)}));
    EXPECT_EQ(responses[1], (ActionResponse{ResponseKind::Combat, int64_t(CombatDecision::Attack)}));
    EXPECT_FALSE(world.Units[mine].IsLive() && world.Units[theirs].IsLive()) << "an attack is fought to its end";
}

TEST(ActionText, ReadsBackWhatItWrites) {
    const std::vector<RecordedAction> actions = {
        {action::Key{101}, {}},
        {action::EndTurns{12},
         {{ResponseKind::Answer, 1}, {ResponseKind::Combat, int64_t(CombatDecision::Nuclear)}, {ResponseKind::Frame, 40}}},
        {action::View{-14, 3}, {}},
        {action::CityWindowOpen{}, {{ResponseKind::Answer, 0}}},
        {action::CentreView{12, 30}, {}},
        {action::EditorTerrain{TerrainForest}, {}},
        {action::EditorReset{TerrainSea}, {}},
        {action::ProductionStart{-1}, {}},
    };
    action::ChangeSettings settings{Settings::Defaults()};
    // A timer interval of 65535 makes the text round trip carry a large settings value.
    settings.Options.Numbers[NumberMapTimerInterval] = 65535;
    std::vector<RecordedAction> withSettings = actions;
    withSettings.push_back({settings, {}});
    const std::string text = ActionsToText(withSettings);
    // Responses follow their action on lines indented by two spaces, with answers written as yes
    // or no.
    EXPECT_NE(text.find("end-turn 12\n  answer yes\n  combat nuclear\n  frame 40\n"), std::string::npos) << text;
    // Terrains are written as their numbers: TerrainForest as 2 and TerrainSea as 3.
    EXPECT_NE(text.find("editor-terrain 2\neditor-reset 3\n"), std::string::npos) << text;
    // Reading the written text back gives actions equal to the ones written, the settings
    // included.
    EXPECT_EQ(ActionsFromText(text, "actions.txt"), withSettings);
}

// The message as an English player reads it, and the Czech sentence the game records.
TEST(ActionText, NamesTheLineOfAMistake) {
    // With English texts active, what() is English while Said().Czech() gives the recorded Czech.
    skyring::testing::EnglishTexts english;
    struct Case {
        const char* text;
        const char* english;
        const char* czech;
    };
    const Case cases[] = {
        {"key 101\nfly 3\n", "actions.txt, line 2: unknown action \"fly\"", "actions.txt, řádek 2: neznámá akce \"fly\""},
        {"key 101\n\x1b[2Jfly\n", "actions.txt, line 2: unknown action \"\\x1B[2Jfly\"",  // never raw to a terminal
         "actions.txt, řádek 2: neznámá akce \"\\x1B[2Jfly\""},
        {"# comment\nclick 3\n", "actions.txt, line 2: \"click\" needs 2 number(s), not 1",
         "actions.txt, řádek 2: \"click\": čísel má být 2, je jich 1"},
        {"key abc\n", "actions.txt, line 1: \"abc\" is not a whole number", "actions.txt, řádek 1: \"abc\" není celé číslo"},
        {"  answer yes\n", "actions.txt, line 1: \"answer\" comes before any action",
         "actions.txt, řádek 1: \"answer\" stojí před první akcí"},
        {"key 13\n  answer maybe\n", "actions.txt, line 2: \"maybe\" is no value of \"answer\"",
         "actions.txt, řádek 2: \"maybe\" není hodnota pro \"answer\""},
        {"key 13\n  shrug 1\n", "actions.txt, line 2: unknown decision \"shrug\" (answer, combat or frame)",
         "actions.txt, řádek 2: neznámé rozhodnutí \"shrug\" (answer, combat nebo frame)"},
        // A number its field cannot hold is refused, never wrapped into another value.
        {"key 300\n", "actions.txt, line 1: \"key\": argument 1 (300) lies outside 0 .. 255",
         "actions.txt, řádek 1: \"key\": argument 1 (300) leží mimo rozsah 0 .. 255"},
        {"editor-terrain -1\n", "actions.txt, line 1: \"editor-terrain\": argument 1 (-1) lies outside 0 .. 255",
         "actions.txt, řádek 1: \"editor-terrain\": argument 1 (-1) leží mimo rozsah 0 .. 255"},
        {"click 1 4294967296\n", "actions.txt, line 1: \"click\": argument 2 (4294967296) lies outside -2147483648 .. 2147483647",
         "actions.txt, řádek 1: \"click\": argument 2 (4294967296) leží mimo rozsah -2147483648 .. 2147483647"},
        // Read by lines, such a file is one line whose words would make any message misleading.
        {"key 101\rkey 13\r", "actions.txt, line 1: the file's lines end in CR alone (a bug report's end in LF)",
         "actions.txt, řádek 1: řádky souboru končí samotným CR (řádky hlášení o chybě končí LF)"},
        {"key 101\r\nkey 13\rkey 8\r\n", "actions.txt, line 2: the file's lines end in CR alone (a bug report's end in LF)",
         "actions.txt, řádek 2: řádky souboru končí samotným CR (řádky hlášení o chybě končí LF)"},
    };
    // Every case must throw FileError; a text that reads without an error is reported as accepted.
    for (const Case& c : cases) {
        try {
            ActionsFromText(c.text, "actions.txt");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.english);
            EXPECT_EQ(e.Said().Czech(), c.czech);
        }
    }
}

TEST_F(ReplayTest, AMissingOrBrokenReportFileIsNamed) {
    skyring::testing::EnglishTexts english;
    GameWorld world;
    testing::BuildSmallGame(world);
    StartRecording(world);
    // A complete report is written first, and then its files are broken one at a time.
    WriteBugReport(world, folder_.string());
    std::ofstream(folder_ / ReportSession) << "seed 1\nrandom 1 2 3\n";
    try {
        ReadBugReport(folder_.string());
        ADD_FAILURE() << "a broken session.txt was read";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("session.txt, line 2: \"random\" needs 6 numbers, not 3"), std::string::npos) << e.what();
        const std::string czech = e.Said().Czech();
        EXPECT_NE(czech.find("session.txt, řádek 2: \"random\": čísel má být 6, je jich 3"), std::string::npos) << czech;
    }
    std::ofstream(folder_ / ReportSession) << "seed 1\rrandom 1 2 3 4 5 6\r";
    try {
        ReadBugReport(folder_.string());
        ADD_FAILURE() << "a session.txt with CR line ends was read";
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("session.txt, line 1: the file's lines end in CR alone (a bug report's end in LF)"),
                  std::string::npos)
            << e.what();
        const std::string czech = e.Said().Czech();
        EXPECT_NE(czech.find("session.txt, řádek 1: řádky souboru končí samotným CR"), std::string::npos) << czech;
    }
    // With actions.txt removed, reading the folder throws FileError.
    fs::remove(folder_ / ReportActions);
    EXPECT_THROW(ReadBugReport(folder_.string()), FileError);

    GameWorld idle;
    // This world never started recording, and writing a report from it throws.
    EXPECT_THROW(WriteBugReport(idle, (folder_ / "x").string()), std::runtime_error);
}

}  // namespace
}  // namespace skyring
