// The English names of the rule set: the catalogue the generator writes beside the rule files
// holds an English name for every name of the game's own rule set, the build's compiled copy of
// it is what TrName shows in English, and a rule set without English names still generates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "rules/rules_test_support.h"
#include "world/city_names.h"
#include "world/language.h"
#include "world/rule_tables.h"

namespace skyring::rules_test {
namespace {

struct ShownName {
    std::string Kind;
    std::string Czech;
};

// Every name of a loaded rule set that a player reads, the units' descriptions, and the city names.
std::vector<ShownName> ShownNames(const RuleSet& rules, const std::vector<std::string>& cities) {
    std::vector<ShownName> names;
    for (size_t i = 1; i < rules.UnitTypes.size(); ++i) {
        names.push_back({"unit type", rules.UnitTypes[i].Name});
        names.push_back({"unit description", rules.UnitTypes[i].Description});
    }
    for (size_t i = 1; i < rules.BuildingNames.size(); ++i) names.push_back({"square building", rules.BuildingNames[i]});
    for (size_t i = 1; i < rules.CityBuildingTypes.size(); ++i)
        names.push_back({"city building", rules.CityBuildingTypes[i].Name});
    for (size_t i = 1; i < rules.TerrainTypes.size(); ++i) names.push_back({"terrain", rules.TerrainTypes[i].Name});
    for (size_t i = 1; i < rules.MilitaryGroups.size(); ++i) names.push_back({"race", rules.MilitaryGroups[i].Name});
    for (const auto& levels : rules.TechLevels)
        for (size_t k = 1; k < levels.size(); ++k) names.push_back({"research level", levels[k].Name});
    for (const std::string& city : cities) names.push_back({"city", city});
    return names;
}

// The game's rule set as the game loads it (from a copy: loading rewrites a file), and the
// catalogue the generator makes from data/rules.
class DefaultRuleNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder();
        CopyFolder(RuleFolder, (*folder_ / "Data/Game data"));
        const RuleLoadResult loaded = LoadRuleTables(rules_, folder_->Path().string());
        ASSERT_TRUE(loaded.Complete) << loaded.FailedFile << ": " << loaded.Error;
        const CityNameList cities = LoadCityNames(folder_->Path().string());
        ASSERT_TRUE(cities.Warning.Empty()) << cities.Warning.Czech();
        cities_ = cities.Names;
        names_ = ShownNames(rules_, cities_);
        for (const ShownName& n : names_) czech_.insert(n.Czech);

        const GeneratorRun run = RunGenerator(SourceFolder, (*folder_ / "made"), (*folder_ / "names-en.po"));
        ASSERT_EQ(run.ExitCode, 0) << run.Errors;
        catalogue_ = ReadNameCatalogue((*folder_ / "names-en.po"));
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void TearDown() override { UseLanguage(Language::Czech, {}); }

    static inline TempFolder* folder_ = nullptr;
    static inline RuleSet rules_;
    static inline std::vector<std::string> cities_;
    static inline std::vector<ShownName> names_;
    static inline std::set<std::string> czech_;
    static inline std::map<std::string, std::string> catalogue_;
};

TEST_F(DefaultRuleNames, EveryNameHasAnEnglishNameThatIsNoCzechName) {
    ASSERT_GT(names_.size(), 1000u);
    for (const ShownName& n : names_) {
        SCOPED_TRACE(n.Kind + " \"" + n.Czech + "\"");
        const auto it = catalogue_.find(n.Czech);
        ASSERT_NE(it, catalogue_.end()) << "no English name";
        EXPECT_NE(it->second, "");
        EXPECT_NE(it->second, n.Czech);
        EXPECT_EQ(czech_.count(it->second), 0u) << "the English name \"" << it->second << "\" is a Czech name";
    }
    for (const auto& [czech, english] : catalogue_)
        EXPECT_EQ(czech_.count(czech), 1u) << "\"" << czech << "\" (" << english << ") is no name of the rule set";
}

TEST_F(DefaultRuleNames, EnglishCityNamesAreDistinctPlainAndFitTheWindows) {
    std::map<std::string, std::string> seen;
    for (const std::string& city : cities_) {
        const std::string& english = catalogue_.at(city);
        SCOPED_TRACE(city + " -> " + english);
        const auto [at, added] = seen.emplace(english, city);
        EXPECT_TRUE(added) << "also the English name of " << at->second;
        EXPECT_LE(english.size(), CityNameMaxCharacters);
        for (unsigned char c : english) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "not plain ASCII";
    }
}

// The build's compiled catalogue (locale/en/LC_MESSAGES/skyring-names.mo) is the one TrName reads.
TEST_F(DefaultRuleNames, TrNameShowsTheEnglishNameInEnglishAndTheCzechOneInCzech) {
    ASSERT_TRUE(UseLanguage(Language::English,
                            FindCatalogueFolder(CatalogueCandidates(std::filesystem::canonical("/proc/self/exe")))));
    for (const ShownName& n : names_) EXPECT_EQ(TrName(n.Czech), catalogue_.at(n.Czech)) << n.Kind;
    // A name the catalogue does not know (a modded rule set's) is shown as it is.
    EXPECT_EQ(TrName("Obrněný mamut"), "Obrněný mamut");
    UseLanguage(Language::Czech, {});
    for (const ShownName& n : names_) EXPECT_EQ(TrName(n.Czech), n.Czech) << n.Kind;
}

// Removes the English columns of a source table, as in a rule set made for the Czech game.
void DropEnglishColumns(const std::string& path) {
    std::istringstream in(ReadBytes(path));
    std::string text;
    std::vector<bool> english;  // by column, from the header
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') {
            std::vector<std::string> cells;
            std::istringstream split(line);
            for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
            if (english.empty()) {
                for (const std::string& name : cells) english.push_back(name == "anglicky" || name == "popis_anglicky");
                if (std::count(english.begin(), english.end(), true) == 0)
                    throw std::runtime_error(path + " has no English column");
            }
            line.clear();
            bool first = true;
            for (size_t i = 0; i < cells.size(); ++i) {
                if (english.at(i)) continue;
                line += (first ? "" : "\t") + cells[i];
                first = false;
            }
        }
        text += line + "\n";
    }
    WriteBytes(path, text);
}

TEST(RuleGenerator, SourcesWithoutEnglishNamesMakeTheSameRuleFilesAndLeaveTheirNamesCzech) {
    struct Case {
        std::vector<const char*> Czech;  // the tables whose English column is removed
        std::vector<const char*> Kept;   // names still in the catalogue
        std::vector<const char*> Gone;   // names no longer in it
    };
    const Case cases[] = {
        {{"povrch.tsv"}, {"Domobrana", "Dubov", "Sýpka"}, {"Pláň", "Poušť"}},
        {{"jednotky.tsv", "jmena.tsv", "mestskebudovy.tsv", "povrch.tsv", "vojenskeskupiny.tsv", "vyzkum.tsv",
          "city_names.tsv"},
         {},
         {"Domobrana", "Dubov", "Sýpka", "Pláň", "Pole", "Kharunové", "Palné zbraně"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Czech.size());
        TempFolder work;
        const std::string sources = (work / "rules");
        CopyFolder(SourceFolder, sources);
        for (const char* table : c.Czech) DropEnglishColumns(sources + "/" + table);
        const GeneratorRun run = RunGenerator(sources, (work / "out"), (work / "names-en.po"));
        ASSERT_EQ(run.ExitCode, 0) << run.Errors;
        for (const char* name : GeneratedFiles)
            EXPECT_TRUE(ReadBytes((work / "out/") + name) == ReadBytes(RuleFolder + "/" + name)) << name;
        const auto catalogue = ReadNameCatalogue((work / "names-en.po"));
        for (const char* name : c.Kept) EXPECT_EQ(catalogue.count(name), 1u) << name;
        for (const char* name : c.Gone) EXPECT_EQ(catalogue.count(name), 0u) << name;
        if (c.Kept.empty()) {
            EXPECT_TRUE(catalogue.empty());
        }
    }
}

}  // namespace
}  // namespace skyring::rules_test
