// Our preferences file "predvolby.txt": created with the defaults, read back, and every bad line
// named once with its line while its key keeps the default.
#include <gtest/gtest.h>

#include <fstream>

#include "setup/preferences_file.h"
#include "support/temp_folder.h"

using namespace skyring;
using skyring::testing::TempFolder;

// Covers the preferences file and choosing the language. LoadPreferences reads a path; when the
// file is missing it sets Missing, keeps the defaults and writes a default file, and a write that
// fails becomes a problem. ParsePreferences reads text under the given file name; each bad line is
// one problem, and that line's key keeps its default. SavePreferences writes values that load back
// unchanged. ChosenLanguageIn reads only the language and does not create the file. ChooseLanguage
// uses the chosen language if there is one and otherwise asks the environment lookup it is given.
TEST(PreferencesFile, AMissingFileIsCreatedWithTheDefaultsAndReadsBackTheSame) {
    TempFolder folder;
    const std::string path = folder / "predvolby.txt";
    const PreferencesLoad first = LoadPreferences(path);
    EXPECT_TRUE(first.Missing);
    EXPECT_TRUE(first.Problems.empty());
    EXPECT_TRUE(first.Values.Notices);
    EXPECT_TRUE(first.Values.MonthReport);

    Preferences changed;
    changed.Notices = false;
    SavePreferences(changed, path);
    const PreferencesLoad second = LoadPreferences(path);
    EXPECT_FALSE(second.Missing);
    EXPECT_TRUE(second.Problems.empty()) << second.Problems.front().Czech();
    EXPECT_FALSE(second.Values.Notices);
    EXPECT_TRUE(second.Values.MonthReport);
}

TEST(PreferencesFile, CommentsBlanksAndSpacesAreAllowed) {
    // CRLF and LF line ends, blank lines, whole-line and trailing # comments, and spaces around
    // the key and the = sign are all accepted without a problem.
    const PreferencesLoad load = ParsePreferences("p.txt", "# poznámka\r\n\n  notices=0   # bez oznámení\r\nmonth_report =0\n");
    EXPECT_TRUE(load.Problems.empty());
    EXPECT_FALSE(load.Values.Notices);
    EXPECT_FALSE(load.Values.MonthReport);
}

TEST(PreferencesFile, EachBadLineIsNamedWithItsLineAndTheDefaultStays) {
    struct Case {
        const char* Text;
        const char* Named;
    };
    const Case cases[] = {
        {"notices = 2\n", "p.txt, řádek 1: předvolba „notices“ má hodnotu „2“"},
        {"\n\nmonth_report = ano\n", "p.txt, řádek 3: předvolba „month_report“"},
        {"# x\nfolders = /tmp\n", "p.txt, řádek 2: neznámá předvolba „folders“"},
        {"language = de\n", "p.txt, řádek 1: předvolba „language“ má hodnotu „de“, může mít jen cs, en nebo nic."},
        {"notices\n", "p.txt, řádek 1: čekal se zápis „klíč = hodnota“"},
        {"notices =\n", "má hodnotu „“"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        const PreferencesLoad load = ParsePreferences("p.txt", c.Text);
        ASSERT_EQ(load.Problems.size(), 1u);
        EXPECT_NE(load.Problems[0].Czech().find(c.Named), std::string::npos) << load.Problems[0].Czech();
        EXPECT_FALSE(load.Values.ChosenLanguage);
        EXPECT_TRUE(load.Values.Notices);
        EXPECT_TRUE(load.Values.MonthReport);
    }
    // A bad line does not spoil the good ones around it.
    const PreferencesLoad mixed = ParsePreferences("p.txt", "notices = 0\nnotices = x\nmonth_report = 0\n");
    EXPECT_EQ(mixed.Problems.size(), 1u);
    EXPECT_FALSE(mixed.Values.Notices);
    EXPECT_FALSE(mixed.Values.MonthReport);
}

TEST(PreferencesFile, AFileThatCannotBeCreatedIsAProblemAndTheDefaultsHold) {
    TempFolder folder;
    // The subfolder does not exist, so the file cannot be written; the single problem names the
    // file, and the defaults stay.
    const PreferencesLoad load = LoadPreferences(folder / "no-such-folder/predvolby.txt");
    ASSERT_EQ(load.Problems.size(), 1u);
    EXPECT_NE(load.Problems[0].Czech().find("predvolby.txt"), std::string::npos);
    EXPECT_TRUE(load.Values.Notices);
}

TEST(PreferencesFile, LivesBesideTheSettingsFile) {
    // Only the file name is replaced; the folder, if there is one, is kept.
    EXPECT_EQ(PreferencesPathBeside("/home/a/hra/nastaveni.vlk"), "/home/a/hra/predvolby.txt");
    EXPECT_EQ(PreferencesPathBeside("nastaveni.vlk"), "predvolby.txt");
}

TEST(PreferencesFile, TheLanguageIsAChoiceOrLeftToTheEnvironment) {
    TempFolder folder;
    const std::string path = folder / "predvolby.txt";
    EXPECT_FALSE(ChosenLanguageIn(path));  // no file: no choice, and none is made
    // Asking for the language alone left no file behind.
    EXPECT_FALSE(std::ifstream(path).good());
    EXPECT_FALSE(LoadPreferences(path).Values.ChosenLanguage);  // the defaults leave it open

    Preferences english;
    english.ChosenLanguage = Language::English;
    SavePreferences(english, path);
    EXPECT_EQ(LoadPreferences(path).Values.ChosenLanguage, Language::English);
    EXPECT_EQ(ChosenLanguageIn(path), Language::English);
    // An empty language value leaves the choice open, while "cs" chooses Czech.
    EXPECT_FALSE(ParsePreferences("p.txt", "language =\n").Values.ChosenLanguage);
    EXPECT_EQ(ParsePreferences("p.txt", "language = cs\n").Values.ChosenLanguage, Language::Czech);

    // The choice wins over the environment; without one, the environment decides.
    auto environment = [](const char* name) -> const char* { return std::string(name) == "LANG" ? "en_GB.UTF-8" : nullptr; };
    Preferences czech;
    czech.ChosenLanguage = Language::Czech;
    EXPECT_EQ(ChooseLanguage(czech, environment), Language::Czech);
    EXPECT_EQ(ChooseLanguage(Preferences{}, environment), Language::English);
}
