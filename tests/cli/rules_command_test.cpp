// skyring-cli rules: the size of every table of a good rule set, and exit status 1 with file,
// line and reason for a bad one. Runs the built tool, which sits beside this test program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "support/rule_files.h"
#include "cli/run_tool.h"
#include "support/temp_folder.h"

using namespace skyring::testing;

namespace {

void WriteRuleSet(const TempFolder& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : files) folder.Write("Data/Game data/" + name, bytes);
}

}  // namespace

TEST(RulesCommand, PrintsTheSizeOfEveryTable) {
    ASSERT_TRUE(std::filesystem::exists(ToolPath())) << ToolPath();
    TempFolder folder;
    auto files = SmallRuleSet();
    files["specialbud.vlk"] = Lines({"12", "3", "0", "5"});
    files["mesta.vlk"] = Lines({"Horní Lhota", "Dolní Lhota"});
    WriteRuleSet(folder, files);
    const ToolRun run = RunTool("rules --root '" + folder.Path().string() + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    // --root makes the run portable, which the tool says first (on stderr).
    EXPECT_EQ(run.output,
              "skyring-cli: přenosná hra: čte a zapisuje ve složce " + folder.Path().string() + " (nalezena jako --root)\n"
              "UnitTypes 2\nBuildingNames 2\nBuildingPrices 2\nBuildingSites 2\nSpecialBuildings 2\n"
              "ProductionEntries 1\nTerrainTypes 1\nPollutionLimits 2\nPollutionOutputs 1\nCityBuildingTypes 1\n"
              "MilitaryGroups 3\nTechLevels[1] 2\nTechLevels[2] 2\nTechLevels[3] 2\nTechLevels[4] 2\n"
              "TechLevels[5] 2\nTechLevels[6] 2\nTechLevels[7] 2\nTechLevels[8] 2\nCityNames 2\n");
    // Rewritten as at start-up.
    EXPECT_EQ(folder.Read("Data/Game data/specialbud.vlk"), "12\r\n3\r\n");
}

TEST(RulesCommand, ABadRuleFileExitsWithFileLineAndReason) {
    TempFolder folder;
    auto files = SmallRuleSet();
    files["povrch.vlk"] = Lines({"Pláň", "0", "lots"});
    WriteRuleSet(folder, files);
    const ToolRun run = RunTool("rules --root '" + folder.Path().string() + "'");
    EXPECT_EQ(run.status, 1);
    const std::string expected = folder.Path().string() +
                                 "/Data/Game data/povrch.vlk, řádek 3: pro TerrainTypes[1].GenerationWeight se čekalo "
                                 "celé číslo, je tam \"lots\"";
    EXPECT_NE(run.output.find(expected), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("použití"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("pravidla hry nelze načíst: "), std::string::npos) << run.output;

    TempFolder empty;
    const ToolRun missing = RunTool("rules --root '" + empty.Path().string() + "'");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("jednotky.vlk: soubor neexistuje"), std::string::npos) << missing.output;
}
