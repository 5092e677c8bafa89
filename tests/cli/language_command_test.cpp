// The language changes what the programs say, never what they write: the same seed played for
// ten years saves the same bytes in Czech and in English, also when the environment asks for a
// decimal comma, while the tool's messages follow the language.
#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>

#include "cli/run_tool.h"
#include "persist/saved_game.h"
#include "support/czech_locale.h"
#include "support/temp_folder.h"
#include "world/rule_tables.h"
#include "world/text_file.h"

using namespace skyring;
using namespace skyring::testing;

namespace {

class LanguageOfTheTool : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder.Path() / "Data");
        std::filesystem::copy("game/Data/Game data", folder.Path() / "Data" / "Game data",
                              std::filesystem::copy_options::recursive);
    }
    // A new game and ten years of it, with the environment given; returns what the tool said.
    std::string Play(const std::string& environment, const std::string& name) {
        const std::string root = " --root '" + folder.Path().string() + "'";
        const std::string start = folder / (name + "-start.sav");
        const ToolRun made = RunCommand(environment + " '" + ToolPath() + "' new" + root + " --out '" + start +
                                        "' --seed 11 --size 48 36 --computers 4 2>&1");
        EXPECT_EQ(made.status, 0) << made.output;
        const ToolRun played = RunCommand(environment + " '" + ToolPath() + "' turn" + root + " --in '" + start +
                                          "' --out '" + (folder / (name + ".sav")) + "' --turns 120 --seed 11 2>&1");
        EXPECT_EQ(played.status, 0) << played.output;
        return made.output + played.output;
    }
    TempFolder folder;
};

TEST_F(LanguageOfTheTool, TenYearsSaveTheSameBytesInEitherLanguageAndTheMessagesFollowIt) {
    ASSERT_TRUE(MakeCzechLocale(folder.Path())) << "localedef cannot make " << CzechLocaleName;
    const std::string inCzech = Play("env -u LANGUAGE -u LC_MESSAGES LC_ALL=C LANG=cs_CZ.UTF-8", "cs");
    const std::string inEnglish =
        Play("env LOCPATH='" + folder.Path().string() + "' LANGUAGE=en LC_ALL=cs_CZ.UTF-8 LANG=cs_CZ.UTF-8", "en");
    EXPECT_EQ(ReadFileBytes(folder / "cs.sav"), ReadFileBytes(folder / "en.sav"));
    EXPECT_EQ(ReadFileBytes(folder / "cs-start.sav"), ReadFileBytes(folder / "en-start.sav"));
    // The new game's first help box, in each language.
    EXPECT_NE(inCzech.find("OVLÁDÁNÍ"), std::string::npos) << inCzech.substr(0, 400);
    EXPECT_EQ(inEnglish.find("OVLÁDÁNÍ"), std::string::npos) << inEnglish.substr(0, 400);
}

TEST_F(LanguageOfTheTool, ASaveUnderADecimalCommaWritesTheSameBytes) {
    ASSERT_TRUE(MakeCzechLocale(folder.Path())) << "localedef cannot make " << CzechLocaleName;
    Play("LANGUAGE=cs", "game");
    GameWorld world;
    ASSERT_TRUE(LoadRuleTables(world.Rules, folder.Path().string()).Complete);
    world.RulesComplete = true;
    LoadGame(world, folder / "game.sav");
    SaveGame(world, folder / "c.sav", folder / "LOG-c.txt");

    setenv("LOCPATH", folder.Path().c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, CzechLocaleName), nullptr);
    const bool comma = std::localeconv()->decimal_point[0] == ',';
    SaveGame(world, folder / "comma.sav", folder / "LOG-comma.txt");
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
    ASSERT_TRUE(comma) << "the Czech locale should write a decimal comma";
    EXPECT_EQ(ReadFileBytes(folder / "c.sav"), ReadFileBytes(folder / "comma.sav"));
    EXPECT_EQ(ReadFileBytes(folder / "c.sav"), ReadFileBytes(folder / "game.sav"));
}

}  // namespace
