// The game's rule set as read from its sources in data/rules: the tables of the twelve rule
// files, plus the source tables themselves so that every later check can name the line of
// the value it refuses.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "source_table.h"
#include "world/records.h"

namespace skyring::rules {

// Source file names in data/rules, in the order of the rule files they make.
struct SourceNames {
    static constexpr const char* Units = "jednotky.tsv";
    static constexpr const char* BuildingNames = "jmena.tsv";
    static constexpr const char* BuildingPrices = "ceny.tsv";
    static constexpr const char* BuildingSites = "stavba.tsv";
    static constexpr const char* SpecialBuildings = "specialbud.tsv";
    static constexpr const char* Production = "vyroba.tsv";
    static constexpr const char* Terrains = "povrch.tsv";
    static constexpr const char* PollutionLimits = "maxznecisteni.tsv";
    static constexpr const char* PollutionOutputs = "prodznec.tsv";
    static constexpr const char* CityBuildings = "mestskebudovy.tsv";
    static constexpr const char* MilitaryGroups = "vojenskeskupiny.tsv";
    static constexpr const char* Research = "vyzkum.tsv";
    // Not a rule file: the list the cities take their names from (mesta.vlk).
    static constexpr const char* CityNames = "city_names.tsv";
};

// The column of a table that holds a name's English form. Optional: a rule set without it
// (one made for the Czech game only) shows its Czech names in every language.
inline constexpr const char* EnglishColumn = "anglicky";
// The same for the unit types' descriptions, which the production menu shows.
inline constexpr const char* EnglishDescriptionColumn = "popis_anglicky";

// A name a player reads (unit type, building, terrain, research level, race, city) or a unit
// type's description, with its English form.
struct NameTranslation {
    std::string Czech;    // UTF-8 as the game holds it after reading the Windows-1250 rule file
    std::string English;  // "" when the source gives none
    std::string File;     // the source, line and column of the English form, for messages and
    int Line = 0;         // the catalogue's references
    int Column = 0;
};

struct RuleSources {
    RuleSet Rules;  // every table with its empty entry 0, as the game loads it

    // Source tables; row r holds table entry r + 1 (research: see LevelRows).
    SourceTable Units, BuildingNames, BuildingPrices, BuildingSites, SpecialBuildings, Production,
        Terrains, PollutionLimits, PollutionOutputs, CityBuildings, MilitaryGroups, Research;
    // LevelRows[f][k]: the row of vyzkum.tsv holding level k of field f (entry 0 unused).
    std::array<std::vector<int>, 9> LevelRows;

    // The city names in file order, and their source.
    std::vector<std::string> CityNames;
    SourceTable CityNameSource;

    // Every name and description a player reads, in the order of the tables and their rows.
    std::vector<NameTranslation> Names;
};

// Reads every source of `folder`; throws SourceError naming file, line and column.
RuleSources ReadRuleSources(const std::string& folder);

// Checks the references between the tables and the numbers the game relies on; throws
// SourceError naming the offending value.
void CheckRuleSources(const RuleSources& sources);

// Writes the twelve rule files into `folder` (created when missing), Windows-1250 with CR LF.
void WriteRuleFiles(const RuleSet& rules, const std::string& folder);
// Writes the city names into `folder`/mesta.vlk, one a line, in the same form.
void WriteCityNames(const std::vector<std::string>& names, const std::string& folder);

}  // namespace skyring::rules
