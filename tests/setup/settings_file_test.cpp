// The settings file "nastaveni.vlk": switch lines 1/2, numbers in 16 bits, the defaults of a
// first start, and errors naming the file and line.
#include <gtest/gtest.h>

#include "setup/settings_file.h"
#include "support/english.h"
#include "support/temp_folder.h"
#include "world/text_file.h"

using namespace skyring;
using skyring::testing::TempFolder;

namespace {

std::string SettingsLines(const std::vector<int64_t>& values) {
    std::string out;
    for (int64_t v : values) out += std::to_string(v) + "\r\n";
    return out;
}

}  // namespace

TEST(SettingsFile, ASwitchIsOnExactlyWhenItsLineIsOne) {
    TempFolder folder;
    std::vector<int64_t> values(35, 2);
    values[0] = 1;    // switch 1 on
    values[1] = 0;    // 0 is off
    values[2] = 5;    // 5 is off
    values[3] = -1;   // so is anything else
    values[24] = 1;   // switch 25
    values[29] = 1;   // switch 30, not shown but kept
    // 70000 is kept in 16 bits as 70000 − 65536 = 4464.
    values[30] = 70000;  // numbers are read into 16 bits
    values[31] = 0;
    values[32] = 2;
    values[33] = 4;
    values[34] = 65535;
    const std::string path = folder.Write("nastaveni.vlk", SettingsLines(values));

    const Settings s = LoadSettings(path);
    for (int n = 1; n <= 30; ++n) EXPECT_EQ(s.Switches[n], (n == 1 || n == 25 || n == 30) ? 1 : 0) << n;
    EXPECT_TRUE(s.On(SwitchRandomEvents));
    EXPECT_FALSE(s.On(SwitchMusic));
    EXPECT_EQ(s.Numbers[NumberMapTimerInterval], 4464);
    EXPECT_EQ(s.Numbers[NumberSecond], 0);
    EXPECT_EQ(s.Numbers[NumberMapViewSize], 2);
    EXPECT_EQ(s.Numbers[4], 4);
    EXPECT_EQ(s.Numbers[5], 65535);
}

TEST(SettingsFile, WrittenAsThirtySwitchLinesOfOneOrTwoThenFiveNumbers) {
    TempFolder folder;
    Settings s;
    s.Switches[3] = 1;
    s.Switches[7] = 5;  // not 1: written as off
    s.Switches[30] = 1;
    s.Numbers = {0, 10, 2, 1, 0, 65535};
    SaveSettings(s, folder / "nastaveni.vlk");

    std::vector<int64_t> expected(30, 2);
    expected[2] = 1;
    expected[29] = 1;
    for (int64_t n : {10, 2, 1, 0, 65535}) expected.push_back(n);
    EXPECT_EQ(folder.Read("nastaveni.vlk"), SettingsLines(expected));
}

TEST(SettingsFile, RoundTripKeepsEverySwitchAndNumber) {
    TempFolder folder;
    Settings s;
    // Every third switch is on: 3, 6 and so on up to 30.
    for (int n = 1; n <= 30; ++n) s.Switches[n] = n % 3 == 0 ? 1 : 0;
    s.Numbers = {0, 0, 2, 1, 7, 12345};
    SaveSettings(s, folder / "nastaveni.vlk");
    const Settings back = LoadSettings(folder / "nastaveni.vlk");
    EXPECT_EQ(back.Switches, s.Switches);
    EXPECT_EQ(back.Numbers, s.Numbers);

    // A switch read as 0 or 5 is off and goes back to the file as 2.
    std::vector<int64_t> values(35, 1);
    values[0] = 0;
    values[1] = 5;
    folder.Write("odd.vlk", SettingsLines(values));
    SaveSettings(LoadSettings(folder / "odd.vlk"), folder / "odd.vlk");
    std::vector<int64_t> rewritten = values;
    rewritten[0] = rewritten[1] = 2;
    EXPECT_EQ(folder.Read("odd.vlk"), SettingsLines(rewritten));
}

TEST(SettingsFile, MissingOrMalformedFileNamesFileAndLine) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    TempFolder folder;
    const std::string missing = folder / "nastaveni.vlk";
    try {
        LoadSettings(missing);
        FAIL() << "no error";
    } catch (const FileError& e) {
        // The message is in English because of the English texts set above.
        EXPECT_EQ(std::string(e.what()), missing + ": File not found");
    }

    std::vector<int64_t> values(35, 1);
    std::string text = SettingsLines(values);
    text.replace(text.find("1\r\n", 3 * 31), 1, "x");  // line 32: number 2
    const std::string bad = folder.Write("bad.vlk", text);
    try {
        LoadSettings(bad);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), bad + ", line 32: expected a whole number for Numbers[2], found \"x\"");
        EXPECT_EQ(e.Said().Czech(), bad + ", řádek 32: pro Numbers[2] se čekalo celé číslo, je tam \"x\"");
    }

    const std::string shortFile = folder.Write("short.vlk", SettingsLines(std::vector<int64_t>(20, 1)));
    try {
        LoadSettings(shortFile);
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Line(), 21);
        EXPECT_NE(std::string(e.what()).find("Switches[21], found the end of the file"), std::string::npos) << e.what();
    }
}

TEST(SettingsDefaults, AFirstStartPlaysWithMusicHelpImportantMomentsAndRandomEvents) {
    const Settings s = Settings::Defaults();
    for (int n = 1; n <= 30; ++n) {
        // Exactly four switches are on at a first start, and all other switches among the thirty
        // are off.
        const bool on = n == SwitchMusic || n == SwitchHelpInGame || n == SwitchImportantMoments || n == SwitchRandomEvents;
        EXPECT_EQ(s.Switches[n], on ? 1 : 0) << "switch " << n;
    }
    EXPECT_EQ(s.Numbers[NumberMapTimerInterval], 10);
    EXPECT_EQ(s.Numbers[NumberSecond], 10);
    EXPECT_EQ(s.Numbers[NumberMapViewSize], 1);
    EXPECT_EQ(s.Numbers[4], 0);
    EXPECT_EQ(s.Numbers[5], 0);
}
