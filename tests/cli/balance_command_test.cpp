// skyring-cli balance: a small run on the game's rule set prints one well-formed line per seed
// and a summary, the same lines every time; bad options are refused with a reason.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <vector>

#include "cli/run_tool.h"
#include "support/temp_folder.h"

using namespace skyring::testing;

namespace {

// Months are 1 .. 12 here (or "-" for never); every count is a whole number.
const std::regex SeedLine(
    "seed ([0-9]+) founded ([0-9]+|-) start (yes|no) defender ([0-9]+|-) contact ([0-9]+|-) attack ([0-9]+|-) "
    "units-lost [0-9]+ cities-lost [0-9]+ first-city-lost ([0-9]+|-) computer-cities [0-9]+ research [0-9]+ "
    "money -?[0-9]+");

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The report without the line that says, first, that --root made the run portable (on stderr).
std::vector<std::string> ReportLines(const std::string& output) {
    std::vector<std::string> lines = LinesOf(output);
    EXPECT_FALSE(lines.empty());
    if (lines.empty()) return lines;
    EXPECT_EQ(lines[0].rfind("skyring-cli: přenosná hra: ", 0), 0u) << lines[0];
    lines.erase(lines.begin());
    return lines;
}

// The game folder's rule set, copied: loading rewrites one of its files.
std::string GameRoot(const TempFolder& folder) {
    std::filesystem::create_directories(folder.Path() / "Data");
    std::filesystem::copy("game/Data/Game data", folder.Path() / "Data" / "Game data",
                          std::filesystem::copy_options::recursive);
    return folder.Path().string();
}

TEST(BalanceCommand, ASmallRunPrintsWellFormedLinesAndTheSameLinesAgain) {
    TempFolder folder;
    const std::string arguments =
        "balance --root '" + GameRoot(folder) + "' --seeds 3-5 --months 12 --size 40 30 --computers 3 --player settler";
    const ToolRun first = RunTool(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::vector<std::string> lines = ReportLines(first.output);
    ASSERT_GE(lines.size(), 3u + 1u) << first.output;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(lines[size_t(i)]);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(lines[size_t(i)], m, SeedLine));
        EXPECT_EQ(m[1], std::to_string(3 + i));
        for (int group : {2, 4, 5, 6, 7})
            if (m[group] != "-") {
                EXPECT_GE(std::stoi(m[group]), 1);
                EXPECT_LE(std::stoi(m[group]), 12);
            }
        // The settler founds its first city at once or after a short walk, on the start square
        // exactly when it founded in the first month.
        ASSERT_NE(m[2], "-");
        if (m[3] == "yes") {
            EXPECT_EQ(m[2], "1");
        }
    }
    EXPECT_EQ(lines[3], "summary player settler seeds 3-5 months 12 size 40 30 computers 3");
    EXPECT_NE(first.output.find("\nútok: medián "), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("\nprvní město udrženo do konce: "), std::string::npos) << first.output;

    const ToolRun again = RunTool(arguments);
    EXPECT_EQ(again.output, first.output) << "the same seeds played differently";

    // One seed of the range alone plays the same game as within the range.
    const ToolRun alone = RunTool("balance --root '" + folder.Path().string() +
                                  "' --seeds 4 --months 12 --size 40 30 --computers 3 --player settler");
    ASSERT_EQ(alone.status, 0) << alone.output;
    EXPECT_EQ(ReportLines(alone.output).at(0), lines[1]);
}

TEST(BalanceCommand, RefusesBadOptionsWithAReason) {
    struct Case {
        const char* arguments;
        const char* reason;
    };
    const Case cases[] = {
        {"--seeds 5-2", "poslední semínko je menší než první"},
        {"--seeds x", "--seeds čeká semínko nebo rozsah semínek"},
        {"--months 1", "--months musí být 2 až 100000"},
        {"--player brave", "--player je idle nebo settler, ne \"brave\""},
        {"--size 2 2", "Mapa musí mít alespoň"},
    };
    TempFolder folder;
    const std::string root = GameRoot(folder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const ToolRun run = RunTool("balance --root '" + root + "' " + c.arguments);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    }
    const ToolRun help = RunTool("balance --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("first-city-lost  měsíc, kdy bylo první založené město dobyto nebo zničeno"),
              std::string::npos)
        << help.output;
}

}  // namespace
