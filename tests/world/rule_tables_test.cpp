// Reading the twelve rule files: the order and layout of every file, widths, the trailing
// empty line, the special-building rewrite, and loading that stops at a bad file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "support/rule_files.h"
#include "support/english.h"
#include "support/file_faults.h"
#include "world/rule_tables.h"
#include "support/temp_folder.h"
#include "world/text_file.h"

using namespace skyring;
using namespace skyring::testing;

namespace {

// Each test gets a fresh temporary folder and an empty RuleSet; Write puts rule files under
// Data/Game data, and Load reads all twelve of them from there into rules.
class RuleFiles : public ::testing::Test {
protected:
    // Only the named files are written or overwritten, so a second Write with a changed map
    // replaces just those files and leaves the others as an earlier Write left them.
    void Write(const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files) folder.Write("Data/Game data/" + name, bytes);
    }
    // The full path as the loader reports it in Error and Warning, so expectations can compare
    // whole strings.
    std::string PathOf(const std::string& name) const { return folder / ("Data/Game data/" + name); }
    // Each call loads into the same fixture RuleSet; the building-names test loads twice and
    // expects the tables to match only the second set of files.
    RuleLoadResult Load() { return LoadRuleTables(rules, folder.Path().string()); }

    TempFolder folder;
    RuleSet rules;
};

}  // namespace

// Every table keeps an unused entry 0, so its size is the number of entries plus one: two unit
// types give UnitTypes.size() of 3, while RuleSet::Count reports 2.
TEST_F(RuleFiles, EveryFileIsReadInItsLayout) {
    Write(SmallRuleSet());
    const RuleLoadResult result = Load();
    ASSERT_TRUE(result.Complete) << result.Error;
    EXPECT_TRUE(result.Warning.empty()) << result.Warning;

    ASSERT_EQ(rules.UnitTypes.size(), 3u);
    const jednotkainfo& u = rules.UnitTypes[1];
    EXPECT_EQ(u.Name, "Pěšák");
    EXPECT_EQ(u.Price, 11);
    EXPECT_EQ(u.Attack, 12);
    EXPECT_EQ(u.Defence, 13);
    EXPECT_EQ(u.MaxHealth, 14);
    EXPECT_EQ(u.MaxMoves, 15);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(u.Cost[i], 20 + i) << i;
    EXPECT_EQ(u.Spare, 31);
    EXPECT_EQ(u.ReqField1, 1);
    EXPECT_EQ(u.ReqLevel1, 41);
    EXPECT_EQ(u.ReqField2, 2);
    EXPECT_EQ(u.ReqLevel2, 42);
    EXPECT_EQ(u.Description, "Pěchota první linie");
    EXPECT_EQ(u.Specials[1], 3);
    EXPECT_EQ(u.Specials[10], 1);
    EXPECT_EQ(rules.UnitTypes[2].Name, "Loď");
    // These fields keep 16 bits: -1 becomes 65535, and 70000 becomes 70000 - 65536 = 4464.
    EXPECT_EQ(rules.UnitTypes[2].Price, 65535) << "-1 keeps its low 16 bits";
    EXPECT_EQ(rules.UnitTypes[2].Attack, 4464) << "70000 keeps its low 16 bits";
    EXPECT_EQ(rules.UnitTypes[2].Description, "");
    EXPECT_EQ(rules.UnitTypes[2].Specials[1], 7);

    EXPECT_EQ(rules.BuildingNames, (std::vector<std::string>{"", "Město", "Pole"}));
    EXPECT_EQ(rules.BuildingPrices, (std::vector<uint32_t>{0, 100, 100})) << "a 64-bit read kept in 32 bits";
    ASSERT_EQ(rules.BuildingSites.size(), 3u);
    EXPECT_EQ(rules.BuildingSites[1].SiteBuilding, 2);
    EXPECT_EQ(rules.BuildingSites[1].SiteTerrain, 1);
    EXPECT_EQ(rules.BuildingSites[2].SiteBuilding, 3);
    EXPECT_EQ(rules.BuildingSites[2].SiteTerrain, 7);
    ASSERT_EQ(rules.ProductionEntries.size(), 2u);
    EXPECT_EQ(rules.ProductionEntries[1].Code1, 1);
    EXPECT_EQ(rules.ProductionEntries[1].Code2, 2);
    EXPECT_EQ(rules.ProductionEntries[1].Amount, -300);
    EXPECT_EQ(rules.ProductionEntries[1].Code3, 4);

    ASSERT_EQ(rules.TerrainTypes.size(), 2u);
    const povrchudaje& t = rules.TerrainTypes[1];
    EXPECT_EQ(t.Name, "Pláň");
    EXPECT_EQ(t.Spare1, -9);
    EXPECT_EQ(t.GenerationWeight, 44);
    EXPECT_EQ(t.Yield, (std::array<int32_t, 5>{0, 2, 1, 0, -1}));
    EXPECT_EQ(t.MoveClass, (std::array<uint8_t, 5>{0, 1, 0, 0, 0}));
    EXPECT_EQ(t.Spare2, (std::array<uint8_t, 8>{0, 1, 2, 3, 4, 5, 6, 7}));

    // The same 16-bit rule as the unit fields: 70000 is kept as 4464.
    EXPECT_EQ(rules.PollutionLimits, (std::vector<uint16_t>{0, 4464, 5}));
    EXPECT_EQ(rules.PollutionOutputs, (std::vector<int32_t>{0, -5}));

    ASSERT_EQ(rules.CityBuildingTypes.size(), 2u);
    const budovymesta& b = rules.CityBuildingTypes[1];
    EXPECT_EQ(b.Spare, 7);
    EXPECT_EQ(b.Name, "Sýpka");
    EXPECT_EQ(b.Effect, 1);
    EXPECT_EQ(b.Production, 4);
    EXPECT_EQ(b.Upkeep, 2);
    EXPECT_EQ(b.WorkCost, 2u) << "a 64-bit read kept in 32 bits";
    EXPECT_EQ(b.Pollution, -3);
    EXPECT_EQ(b.ReqField1, 6);
    EXPECT_EQ(b.ReqLevel1, 9);
    EXPECT_EQ(b.ReqField2, 1);
    EXPECT_EQ(b.ReqLevel2, 1);

    ASSERT_EQ(rules.MilitaryGroups.size(), 4u);
    EXPECT_EQ(rules.MilitaryGroups[1].Name, "Lidé");
    EXPECT_EQ(rules.MilitaryGroups[1].StartLevels, (std::array<uint16_t, 9>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(rules.MilitaryGroups[1].AllowedUnits, (std::vector<uint16_t>{0, 14, 15}));
    EXPECT_EQ(rules.MilitaryGroups[2].Name, "Nájezdníci");
    // The count in the file includes slot 0, so a count of 1 gives only {0}, and a count of 0
    // gives the same.
    EXPECT_EQ(rules.MilitaryGroups[2].AllowedUnits, std::vector<uint16_t>{0}) << "count 1: no unit lines";
    EXPECT_EQ(rules.MilitaryGroups[3].Name, "Prázdní");
    EXPECT_EQ(rules.MilitaryGroups[3].AllowedUnits, std::vector<uint16_t>{0}) << "count 0: no unit lines";

    // Ladders are indexed by field 1 to 8, and each has three entries: the unused slot 0 and two
    // levels. Field 3 costs 30 and 35.
    for (int f = 1; f <= 8; ++f) {
        const auto& ladder = rules.TechLevels[f];
        ASSERT_EQ(ladder.size(), 3u) << f;
        EXPECT_EQ(ladder[1].Name, "Obor " + std::to_string(f) + " úroveň 1");
        EXPECT_EQ(ladder[1].Cost, 10 * f);
        EXPECT_EQ(ladder[2].Name, "Úroveň 2");
        EXPECT_EQ(ladder[2].Cost, 10 * f + 5);
    }
    EXPECT_EQ(RuleSet::Count(rules.UnitTypes), 2);
}

TEST_F(RuleFiles, SpecialBuildingsWithAZeroAreDroppedFromTheFileButKeptInMemory) {
    auto files = SmallRuleSet();
    // The file holds the pairs (12,3), (0,5), (7,0) and (9,9). Both pairs that hold a zero vanish
    // from the rewritten file, which now ends its lines in CR LF. In memory all four pairs stay,
    // after the empty entry 0.
    files["specialbud.vlk"] = "12\n3\n0\n5\n7\n0\n9\n9\n";
    Write(files);
    ASSERT_TRUE(Load().Complete);
    EXPECT_EQ(folder.Read("Data/Game data/specialbud.vlk"), "12\r\n3\r\n9\r\n9\r\n");
    ASSERT_EQ(rules.SpecialBuildings.size(), 5u);
    EXPECT_EQ(rules.SpecialBuildings[2].SpecialBuilding, 0);
    EXPECT_EQ(rules.SpecialBuildings[2].SpecialValue, 5);
    EXPECT_EQ(rules.SpecialBuildings[3].SpecialBuilding, 7);
    EXPECT_EQ(rules.SpecialBuildings[4].SpecialValue, 9);
    // The rewrite leaves no temporary file behind in the folder.
    EXPECT_TRUE(TemporaryFilesIn(folder / "Data/Game data").empty());
}

TEST_F(RuleFiles, AFolderThatCannotBeWrittenOnlyWarnsAboutTheRewrite) {
    EnglishTexts english;
    auto files = SmallRuleSet();
    files["specialbud.vlk"] = "12\n3\n0\n5\n";  // a zero pair: the file must be rewritten
    Write(files);
    // A full disk makes the rewrite fail; the rules load all the same.
    const int status = RunInChild(
        [&] {
            const RuleLoadResult result = Load();
            if (!result.Complete) return 1;
            // find(...) != 0 demands that the warning begins with the file's path, not just that
            // it contains it.
            if (result.Warning.find(PathOf("specialbud.vlk") + ": cannot be written: File too large") != 0) return 2;
            if (result.WarningPhrase.Czech().find(PathOf("specialbud.vlk") + ": soubor nelze zapsat (soubor je příliš velký)") != 0)
                return 2;
            if (rules.SpecialBuildings.size() != 3u) return 3;
            // vyzkum.vlk is the last of the twelve files, so a failed rewrite of the fifth file
            // does not stop the reading of the rest.
            if (rules.TechLevels[8].size() != 3u) return 4;  // the files after it are read
            return 0;
        },
        4);
    EXPECT_EQ(status, 0) << "1: incomplete, 2: no warning naming the file, 3, 4: tables missing";
    // The failed rewrite leaves the original LF bytes, zero pair included, untouched.
    EXPECT_EQ(folder.Read("Data/Game data/specialbud.vlk"), "12\n3\n0\n5\n");
    EXPECT_TRUE(TemporaryFilesIn(folder / "Data/Game data").empty());
}

TEST_F(RuleFiles, AFileThatIsAlreadyCleanIsNotWrittenAgain) {
    auto files = SmallRuleSet();
    // No zero pair and CR LF line ends already, so there is nothing to rewrite.
    files["specialbud.vlk"] = "12\r\n3\r\n9\r\n9\r\n";
    Write(files);
    const auto before = std::filesystem::last_write_time(PathOf("specialbud.vlk"));
    struct stat old {};
    ASSERT_EQ(::stat(PathOf("specialbud.vlk").c_str(), &old), 0);
    const RuleLoadResult result = Load();
    EXPECT_TRUE(result.Complete) << result.Error;
    EXPECT_EQ(result.Warning, "");
    EXPECT_EQ(folder.Read("Data/Game data/specialbud.vlk"), "12\r\n3\r\n9\r\n9\r\n");
    // Not replaced by a rewritten copy (which would be another file).
    struct stat now {};
    ASSERT_EQ(::stat(PathOf("specialbud.vlk").c_str(), &now), 0);
    // The same inode shows the file was not replaced by a renamed copy. The unchanged write time
    // shows it was not written in place either.
    EXPECT_EQ(now.st_ino, old.st_ino);
    EXPECT_EQ(std::filesystem::last_write_time(PathOf("specialbud.vlk")), before);
}

// Any run of empty lines at the end of a table file adds exactly one entry, with every field zero
// or empty. A last value without a line end adds nothing.
TEST_F(RuleFiles, TrailingEmptyLineStartsOneMoreEmptyEntry) {
    auto files = SmallRuleSet();
    files["jednotky.vlk"] += "\r\n";
    files["jmena.vlk"] += "\r\n";
    files["vyroba.vlk"] += "\r\n\r\n\r\n";  // several empty lines: still one entry
    files["povrch.vlk"] += "\r\n\r\n";
    files["prodznec.vlk"] = "";
    files["ceny.vlk"] = "5";  // no line end after the last value: nothing more
    Write(files);
    ASSERT_TRUE(Load().Complete);
    ASSERT_EQ(rules.UnitTypes.size(), 4u);
    EXPECT_EQ(rules.UnitTypes[3].Name, "");
    EXPECT_EQ(rules.UnitTypes[3].Attack, 0);
    EXPECT_EQ(rules.UnitTypes[3].Specials[1], 0);
    EXPECT_EQ(rules.BuildingNames, (std::vector<std::string>{"", "Město", "Pole", ""}));
    ASSERT_EQ(rules.TerrainTypes.size(), 3u);
    EXPECT_EQ(rules.TerrainTypes[2].Name, "");
    EXPECT_EQ(rules.TerrainTypes[2].MoveClass[1], 0);
    // An empty prodznec.vlk gives only the unused entry 0.
    EXPECT_EQ(rules.PollutionOutputs.size(), 1u) << "an empty file has only the empty entry";
    EXPECT_EQ(rules.BuildingPrices, (std::vector<uint32_t>{0, 5}));
    ASSERT_EQ(rules.ProductionEntries.size(), 3u);
    EXPECT_EQ(rules.ProductionEntries[2].Amount, 0);
}

TEST_F(RuleFiles, BuildingNamesTakeEmptyLinesBetweenNamesButBlankLinesAtTheEndAsOneEntry) {
    auto files = SmallRuleSet();
    // Blank lines at the end of the file, including the one holding only spaces, collapse into a
    // single empty name.
    files["jmena.vlk"] += "\r\n\r\n  \r\n";  // three blank lines at the end: one empty entry
    Write(files);
    ASSERT_TRUE(Load().Complete);
    EXPECT_EQ(rules.BuildingNames, (std::vector<std::string>{"", "Město", "Pole", ""}));

    files["jmena.vlk"] = Lines({"Město", "", "  ", "Pole"});  // between names every line counts
    Write(files);
    ASSERT_TRUE(Load().Complete);
    // Between names, every line is a name of its own, even an empty one or one of spaces.
    EXPECT_EQ(rules.BuildingNames, (std::vector<std::string>{"", "Město", "", "  ", "Pole"}));
}

// Shown in English, recorded in Czech.
TEST_F(RuleFiles, LoadingStopsAtTheFirstBadFileNamingFileLineAndReason) {
    // The error is expected in English, while ErrorPhrase.Czech() still gives the Czech text.
    EnglishTexts english;
    struct Case {
        const char* file;
        std::string bytes;  // empty with `remove` set: the file is missing
        bool remove;
        std::string error;  // after the file's path
        // The files are read in order, so the tables of files before the bad one are filled and
        // those after it stay empty. A failure in jednotky.vlk leaves TerrainTypes at size 0.
        size_t unitTypes, terrainTypes;  // what was read before the stop
        std::string czech;  // the same in Czech
    };
    std::string badAttack = SmallRuleSet()["jednotky.vlk"];
    badAttack.replace(badAttack.find("70000"), 5, "abc");
    const std::string ladders = ThreeLevelLadders();
    const Case cases[] = {
        {"jednotky.vlk", badAttack, false,
         ", line 31: expected a whole number for UnitTypes[2].Attack, found \"abc\"", 3, 0,
         ", řádek 31: pro UnitTypes[2].Attack se čekalo celé číslo, je tam \"abc\""},
        {"jednotky.vlk", Lines({"Pěšák", "1", "2"}), false,
         ", line 4: expected a whole number for UnitTypes[1].Defence, found the end of the file", 2, 0,
         ", řádek 4: pro UnitTypes[1].Defence se čekalo celé číslo, soubor však skončil"},
        {"mestskebudovy.vlk", "", true, ": File not found", 3, 2, ": soubor neexistuje"},
        {"vojenskeskupiny.vlk", Lines({"Lidé", "0", "0", "0", "0", "0", "0", "0", "0", "100000", "14"}), false,
         ", line 10: the count 100000 of MilitaryGroups[1].AllowedUnits promises more unit types than the rest of "
         "the file holds",
         3, 2,
         ", řádek 10: počet 100000 pro MilitaryGroups[1].AllowedUnits slibuje víc typů jednotek, než kolik jich zbytek "
         "souboru obsahuje"},
        {"vyzkum.vlk", ladders.substr(0, ladders.size() / 4) + Lines({"2", "Jediná", "10"}), false,
         ", line 11: the research ladder TechLevels[3] (air force) needs at least two levels, found 1", 3, 2,
         ", řádek 11: výzkum TechLevels[3] (letectvo) potřebuje aspoň dvě úrovně, má jich 1"},
        {"vyzkum.vlk", Lines({"0"}), false,
         ", line 1: the research ladder TechLevels[1] (infantry) needs at least two levels, found 0", 3, 2,
         ", řádek 1: výzkum TechLevels[1] (pěchota) potřebuje aspoň dvě úrovně, má jich 0"},
        {"vyzkum.vlk", Lines({"65537"}), false,
         ", line 1: the research ladder TechLevels[1] (infantry) needs at least two levels, found 0", 3, 2,
         ", řádek 1: výzkum TechLevels[1] (pěchota) potřebuje aspoň dvě úrovně, má jich 0"},
    };
    // Every case has its own folder and RuleSet, so the files and tables of one case cannot reach
    // the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + c.error);
        TempFolder caseFolder;
        auto files = SmallRuleSet();
        if (c.remove)
            files.erase(c.file);
        else
            files[c.file] = c.bytes;
        for (const auto& [name, bytes] : files) caseFolder.Write("Data/Game data/" + name, bytes);
        RuleSet caseRules;
        const RuleLoadResult result = LoadRuleTables(caseRules, caseFolder.Path().string());
        const std::string path = caseFolder / (std::string("Data/Game data/") + c.file);
        EXPECT_FALSE(result.Complete);
        EXPECT_EQ(result.FailedFile, path);
        EXPECT_EQ(result.Error, path + c.error);
        EXPECT_EQ(result.ErrorPhrase.Czech(), path + c.czech);
        EXPECT_EQ(caseRules.UnitTypes.size(), c.unitTypes);
        EXPECT_EQ(caseRules.TerrainTypes.size(), c.terrainTypes);
    }
}

TEST_F(RuleFiles, ATableHoldsAtMost65535Entries) {
    auto files = SmallRuleSet();
    std::string many;
    for (int i = 0; i < 65535; ++i) many += "1\r\n";
    files["prodznec.vlk"] = many;
    Write(files);
    ASSERT_TRUE(Load().Complete);
    // 65535 lines give 65535 entries plus the unused slot 0.
    EXPECT_EQ(rules.PollutionOutputs.size(), 65536u);

    RuleSet more;
    files["prodznec.vlk"] = many + "2\r\n";
    Write(files);
    const RuleLoadResult result = LoadRuleTables(more, folder.Path().string());
    EXPECT_FALSE(result.Complete);
    // No EnglishTexts is active in this test, so the message is in Czech. The 65536th value is the
    // first one over the limit.
    EXPECT_EQ(result.Error, PathOf("prodznec.vlk") + ", řádek 65536: PollutionOutputs smí mít nejvýše 65535 položek");
}

TEST(RuleFileNames, TheTwelveFilesInReadingOrder) {
    // The order matters because loading stops at the first bad file, and the failure cases count
    // which tables were filled before that stop.
    const std::vector<std::string> names(RuleFileNames, RuleFileNames + 12);
    EXPECT_EQ(names, (std::vector<std::string>{"jednotky.vlk", "jmena.vlk", "ceny.vlk", "stavba.vlk", "specialbud.vlk",
                                               "vyroba.vlk", "povrch.vlk", "maxznecisteni.vlk", "prodznec.vlk",
                                               "mestskebudovy.vlk", "vojenskeskupiny.vlk", "vyzkum.vlk"}));
}
