// Bug reports the game wrote in earlier versions keep replaying: each folder under
// tests/fixtures/reports, played on the rule set it was recorded with, reaches its end.sav byte
// for byte and uses every decision it recorded. See tests/fixtures/reports/README.md.
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "persist/saved_game.h"
#include "play/headless_ui.h"
#include "session/logging_user_interface.h"
#include "session/replay.h"
#include "world/rule_tables.h"

namespace skyring {
namespace {

namespace fs = std::filesystem;

const fs::path Reports = "tests/fixtures/reports";

// The reports' rule set, copied once: loading may rewrite one of its files.
std::string ReportRules() {
    static const std::string root = [] {
        const fs::path folder = fs::temp_directory_path() / ("skyring-report-rules-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Data");
        fs::copy(Reports / "rules" / "Data" / "Game data", folder / "Data" / "Game data", fs::copy_options::recursive);
        return folder.string();
    }();
    return root;
}

struct RecordedReport {
    const char* Folder;
    const char* WhatItHolds;
};

const RecordedReport RecordedReports[] = {
    {"session-2026-12", "a new game: a city founded, units walked, months ended, \"1 Rok\""},
    {"explosion-2026-12", "a nuclear bomb set off with \"n\", its frames drawn, three months"},
    {"editor-settings", "the map editor's terrain menu, painting, a whole-map reset, the view moved, a setting"},
};

TEST(RecordedReports, ReplayToTheirEndByteForByte) {
    for (const RecordedReport& recorded : RecordedReports) {
        SCOPED_TRACE(std::string(recorded.Folder) + ": " + recorded.WhatItHolds);
        GameWorld world;
        const RuleLoadResult rules = LoadRuleTables(world.Rules, ReportRules());
        ASSERT_TRUE(rules.Complete) << rules.Error;
        world.RulesComplete = true;
        HeadlessUserInterface screen;
        LoggingUserInterface ui(world, screen);
        world.Ui = &ui;

        const BugReport report = ReadBugReport((Reports / recorded.Folder).string());
        ASSERT_TRUE(report.EndGame.has_value());
        const std::vector<std::string> problems = ReplayBugReport(world, report);
        EXPECT_TRUE(problems.empty()) << problems.front();
        EXPECT_TRUE(SavedGameBytes(world) == *report.EndGame) << "the replay ended in another game";
    }
}

}  // namespace
}  // namespace skyring
