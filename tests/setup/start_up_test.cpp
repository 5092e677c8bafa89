// What the start-up says of a broken game folder: the settings and the rule set named with their
// file and line for the programs that print them, and phrases for the user-interface port, which
// keep the written Czech whatever the player's language.
#include <gtest/gtest.h>

#include "setup/start_up.h"
#include "support/english.h"
#include "support/temp_folder.h"

namespace skyring {
namespace {

TEST(StartUp, ABrokenFolderIsReportedInThePlayersLanguageAndRecordedInCzech) {
    testing::EnglishTexts english;
    testing::TempFolder folder;
    const std::string settings = folder.Write("nastaveni.vlk", "x\r\n");
    GameWorld world;
    RecordingUserInterface ui;
    world.Ui = &ui;
    StartUpOptions options;
    options.Root = folder.Path().string();
    options.Seed = 1;
    const StartUpResult result = StartUp(world, options);

    EXPECT_EQ(result.SettingsError, settings + ", line 1: expected a whole number for Switches[1], found \"x\"");
    EXPECT_EQ(result.SettingsProblem.Czech(), settings + ", řádek 1: pro Switches[1] se čekalo celé číslo, je tam \"x\"");
    const std::string units = folder / "Data/Game data/jednotky.vlk";
    EXPECT_EQ(result.RulesError, units + ": File not found");
    EXPECT_EQ(result.RulesProblem.Czech(), units + ": soubor neexistuje");
    EXPECT_FALSE(world.RulesComplete);
    EXPECT_EQ(world.RulesFailure, units);

    // The missing city names are said once, through the port, and recorded in Czech.
    const std::string names = folder / "Data/Game data/mesta.vlk";
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"WARNING: " + names + ": soubor neexistuje; města ponesou jméno „Město“ a své číslo"}));
}

}  // namespace
}  // namespace skyring
