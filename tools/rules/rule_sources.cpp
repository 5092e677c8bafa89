// Reading data/rules/*.tsv into the rule tables, one table per rule file.
#include "rule_sources.h"

#include <map>
#include <sstream>

#include "world/city_names.h"
#include "world/text_file.h"

namespace skyring::rules {

namespace {

// Unit abilities by name; a plain number is accepted for codes without a name.
struct SpecialName {
    const char* Name;
    uint8_t Code;
};
// Codes 2 and 8..255 have no name here and are written as plain numbers; the checks take 3, 4, 5
// and 7 as the ways a unit can move.
constexpr SpecialName SpecialNames[] = {
    {"stavitel", 1}, {"pozemni", 3}, {"letecka", 4}, {"vesmirna", 5}, {"atomova", 6}, {"namorni", 7},
};

// Splits on any run of whitespace; blank text gives no words.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Every table with names a player reads may give their English forms.
SourceTable LoadTable(const std::string& folder, const char* name, const std::vector<std::string>& columns,
                      const std::vector<std::string>& optionalColumns = {}) {
    return SourceTable::Load(folder + "/" + name, columns, optionalColumns);
}
// The optional columns of a table whose only optional column is the English name.
const std::vector<std::string> Named = {EnglishColumn};

// Reads the text of row `r` from `column` and keeps it with its English form from
// `englishColumn`, if the table has one. The catalogue's key is the text the game holds: the
// text written to Windows-1250 and read back.
std::string ReadName(RuleSources& s, const SourceTable& t, int r, std::string_view column,
                     std::string_view englishColumn = EnglishColumn) {
    const std::string name = t.Text(r, column);
    NameTranslation translation{Cp1250ToUtf8(Utf8ToCp1250(name)), "", t.File(), t.Line(r), t.Cell(r, column).Column};
    // The entry's column starts as the Czech cell's and moves to the English cell when the table
    // has that column, so a catalogue conflict points at the English cell; without the column
    // English stays empty and NameCatalogueText skips the entry.
    if (t.Has(englishColumn)) {
        translation.English = t.FreeText(r, englishColumn);
        translation.Column = t.Cell(r, englishColumn).Column;
    }
    // Every name read is recorded in reading order; ReadCityNames takes the current row's entry
    // from the back of this vector.
    s.Names.push_back(std::move(translation));
    return name;
}

void ReadUnits(RuleSources& s, const std::string& folder) {
    s.Units = LoadTable(folder, SourceNames::Units,
                        {"cislo", "jmeno", "cena", "utok", "obrana", "zdravi", "pohyb", "jidlo", "prace",
                         "plutonium", "vardium", "vedci", "bavici", "obor1", "uroven1", "obor2", "uroven2",
                         "schopnosti", "popis"},
                        {EnglishColumn, EnglishDescriptionColumn});
    const SourceTable& t = s.Units;
    // Row r becomes unit type r + 1, after the empty entry 0 assigned next; the checks rely on
    // this to map a type back to its row.
    t.CheckNumbering("cislo");
    auto& units = s.Rules.UnitTypes;
    units.assign(1, jednotkainfo{});
    for (int r = 0; r < t.Rows(); ++r) {
        jednotkainfo u;
        u.Name = ReadName(s, t, r, "jmeno");
        u.Price = uint16_t(t.Int(r, "cena", 0, 65535));
        u.Attack = uint16_t(t.Int(r, "utok", 0, 65535));
        u.Defence = uint16_t(t.Int(r, "obrana", 0, 65535));
        // zdravi must be at least 1; the other numbers may be 0.
        u.MaxHealth = uint16_t(t.Int(r, "zdravi", 1, 65535));
        u.MaxMoves = uint16_t(t.Int(r, "pohyb", 0, 65535));
        // Index 0 is unused, so column c fills Cost[c] for c = 1..6.
        const char* costs[7] = {"", "jidlo", "prace", "plutonium", "vardium", "vedci", "bavici"};
        for (int c = 1; c <= 6; ++c) u.Cost[c] = int32_t(t.Int(r, costs[c], 0, 2147483647));
        u.ReqField1 = uint8_t(t.Field(r, "obor1"));
        u.ReqLevel1 = uint16_t(t.Int(r, "uroven1", 0, 65535));
        u.ReqField2 = uint8_t(t.Field(r, "obor2"));
        u.ReqLevel2 = uint16_t(t.Int(r, "uroven2", 0, 65535));
        // Descriptions are paired with their own English column, so they enter the catalogue too.
        u.Description = ReadName(s, t, r, "popis", EnglishDescriptionColumn);

        const auto& cell = t.Cell(r, "schopnosti");
        const auto words = Words(cell.Text);
        // Abilities fill Specials[1..n] in the order written, so ten is the most.
        if (words.size() > 10) t.FailAt(cell, "schopnosti", "a unit type has at most 10 abilities");
        for (size_t i = 0; i < words.size(); ++i) {
            int code = -1;
            // Names match exactly, case included.
            for (const auto& n : SpecialNames)
                if (words[i] == n.Name) code = n.Code;
            if (code < 0) {
                try {
                    size_t used = 0;
                    // used catches trailing text: "12x" gives used 2 of 3 and is refused; "0" and
                    // "300" fall outside 1..255; stoi throws on "abc" or a number too large for
                    // int, which also ends as -1. A leading + passes: "+5" is code 5.
                    code = std::stoi(words[i], &used);
                    if (used != words[i].size() || code < 1 || code > 255) code = -1;
                } catch (const std::exception&) {
                    code = -1;
                }
            }
            if (code < 0)
                t.FailAt(cell, "schopnosti",
                         "unknown ability \"" + words[i] +
                             "\": expected stavitel, pozemni, letecka, vesmirna, atomova, namorni or a code 1..255");
            u.Specials[i + 1] = uint8_t(code);
        }
        units.push_back(u);
    }
}

// The four tables indexed by square building code: each lists codes 1, 2, 3, ... in order.
void ReadSquareBuildings(RuleSources& s, const std::string& folder) {
    s.BuildingNames = LoadTable(folder, SourceNames::BuildingNames, {"kod", "jmeno"}, Named);
    s.BuildingNames.CheckNumbering("kod");
    // Entry 0 of each vector is a blank placeholder, so code k sits at index k.
    s.Rules.BuildingNames.assign(1, std::string());
    for (int r = 0; r < s.BuildingNames.Rows(); ++r) s.Rules.BuildingNames.push_back(ReadName(s, s.BuildingNames, r, "jmeno"));

    s.BuildingPrices = LoadTable(folder, SourceNames::BuildingPrices, {"kod", "cena"});
    s.BuildingPrices.CheckNumbering("kod");
    s.Rules.BuildingPrices.assign(1, 0);
    for (int r = 0; r < s.BuildingPrices.Rows(); ++r)
        s.Rules.BuildingPrices.push_back(uint32_t(s.BuildingPrices.Int(r, "cena", 0, 4294967295LL)));

    s.PollutionLimits = LoadTable(folder, SourceNames::PollutionLimits, {"kod", "limit"});
    s.PollutionLimits.CheckNumbering("kod");
    s.Rules.PollutionLimits.assign(1, 0);
    for (int r = 0; r < s.PollutionLimits.Rows(); ++r)
        s.Rules.PollutionLimits.push_back(uint16_t(s.PollutionLimits.Int(r, "limit", 0, 65535)));

    s.PollutionOutputs = LoadTable(folder, SourceNames::PollutionOutputs, {"kod", "produkce"});
    s.PollutionOutputs.CheckNumbering("kod");
    s.Rules.PollutionOutputs.assign(1, 0);
    for (int r = 0; r < s.PollutionOutputs.Rows(); ++r)
        s.Rules.PollutionOutputs.push_back(int32_t(s.PollutionOutputs.Int(r, "produkce", -2147483647 - 1, 2147483647)));
}

void ReadSitesSpecialsProduction(RuleSources& s, const std::string& folder) {
    // Sites are not numbered: rows are kept in file order, and both values must be 1..255.
    s.BuildingSites = LoadTable(folder, SourceNames::BuildingSites, {"budova", "povrch"});
    s.Rules.BuildingSites.assign(1, BuildingSite{});
    for (int r = 0; r < s.BuildingSites.Rows(); ++r)
        s.Rules.BuildingSites.push_back(BuildingSite{uint8_t(s.BuildingSites.Int(r, "budova", 1, 255)),
                                                     uint8_t(s.BuildingSites.Int(r, "povrch", 1, 255))});

    // Both values non-zero: the game drops pairs with a zero when it rewrites the file at start.
    s.SpecialBuildings = LoadTable(folder, SourceNames::SpecialBuildings, {"budova", "hodnota"});
    s.Rules.SpecialBuildings.assign(1, SpecialBuildingEntry{});
    for (int r = 0; r < s.SpecialBuildings.Rows(); ++r)
        s.Rules.SpecialBuildings.push_back(
            SpecialBuildingEntry{uint8_t(s.SpecialBuildings.Int(r, "budova", 1, 255)),
                                 uint8_t(s.SpecialBuildings.Int(r, "hodnota", 1, 255))});

    // surovina is 1..4, and povrch may be 0 here, unlike in the sites table.
    s.Production = LoadTable(folder, SourceNames::Production, {"budova", "surovina", "mnozstvi", "povrch"});
    s.Rules.ProductionEntries.assign(1, ProductionEntry{});
    for (int r = 0; r < s.Production.Rows(); ++r)
        s.Rules.ProductionEntries.push_back(ProductionEntry{uint8_t(s.Production.Int(r, "budova", 1, 255)),
                                                            uint8_t(s.Production.Int(r, "surovina", 1, 4)),
                                                            int32_t(s.Production.Int(r, "mnozstvi", 0, 2147483647)),
                                                            uint8_t(s.Production.Int(r, "povrch", 0, 255))});
}

void ReadTerrains(RuleSources& s, const std::string& folder) {
    s.Terrains = LoadTable(folder, SourceNames::Terrains,
                           {"cislo", "jmeno", "vaha", "jidlo", "prace", "plutonium", "vardium", "souse", "more",
                            "trida3", "trida4"},
                           Named);
    const SourceTable& t = s.Terrains;
    t.CheckNumbering("cislo");
    s.Rules.TerrainTypes.assign(1, povrchudaje{});
    for (int r = 0; r < t.Rows(); ++r) {
        povrchudaje p;
        p.Name = ReadName(s, t, r, "jmeno");
        p.GenerationWeight = uint8_t(t.Int(r, "vaha", 0, 255));
        // The arrays begin with an unused empty name so the loops index the columns 1..4 as the
        // fields are indexed.
        const char* yields[5] = {"", "jidlo", "prace", "plutonium", "vardium"};
        for (int y = 1; y <= 4; ++y) p.Yield[y] = int32_t(t.Int(r, yields[y], 0, 1000));
        const char* classes[5] = {"", "souse", "more", "trida3", "trida4"};
        // Each move class is a 0 or 1 flag per column.
        for (int m = 1; m <= 4; ++m) p.MoveClass[m] = uint8_t(t.Int(r, classes[m], 0, 1));
        s.Rules.TerrainTypes.push_back(p);
    }
}

void ReadCityBuildings(RuleSources& s, const std::string& folder) {
    s.CityBuildings = LoadTable(folder, SourceNames::CityBuildings,
                                {"cislo", "jmeno", "efekt", "produkce", "udrzba", "prace", "znecisteni", "obor1",
                                 "uroven1", "obor2", "uroven2"},
                                Named);
    const SourceTable& t = s.CityBuildings;
    t.CheckNumbering("cislo");
    s.Rules.CityBuildingTypes.assign(1, budovymesta{});
    for (int r = 0; r < t.Rows(); ++r) {
        budovymesta b;
        b.Name = ReadName(s, t, r, "jmeno");
        // efekt is 1..16 and prace at least 1; the other numbers may be 0.
        b.Effect = uint8_t(t.Int(r, "efekt", 1, 16));
        b.Production = uint16_t(t.Int(r, "produkce", 0, 65535));
        b.Upkeep = uint16_t(t.Int(r, "udrzba", 0, 65535));
        b.WorkCost = uint32_t(t.Int(r, "prace", 1, 4294967295LL));
        b.Pollution = int32_t(t.Int(r, "znecisteni", 0, 65535));
        b.ReqField1 = uint8_t(t.Field(r, "obor1"));
        b.ReqLevel1 = uint16_t(t.Int(r, "uroven1", 0, 65535));
        b.ReqField2 = uint8_t(t.Field(r, "obor2"));
        b.ReqLevel2 = uint16_t(t.Int(r, "uroven2", 0, 65535));
        s.Rules.CityBuildingTypes.push_back(b);
    }
}

// A unit type number 1..65535, or -1.
int UnitNumber(const std::string& text) {
    size_t used = 0;
    int unit = -1;
    try {
        // stoi throws on empty or non-numeric text, so an empty part, such as the one before the
        // dash of "-5", returns -1 before front() is read. Trailing text ("7x"), a + sign ("+7"),
        // 0 and numbers above 65535 also give -1.
        unit = std::stoi(text, &used);
    } catch (const std::exception&) {
        return -1;
    }
    return used == text.size() && unit >= 1 && unit <= 65535 && text.front() != '+' ? unit : -1;
}

void ReadMilitaryGroups(RuleSources& s, const std::string& folder) {
    std::vector<std::string> columns = {"cislo", "jmeno"};
    for (int f = 1; f <= 8; ++f) columns.push_back(FieldKeys[f]);
    columns.push_back("jednotky");
    s.MilitaryGroups = LoadTable(folder, SourceNames::MilitaryGroups, columns, Named);
    const SourceTable& t = s.MilitaryGroups;
    t.CheckNumbering("cislo");
    s.Rules.MilitaryGroups.assign(1, skupina{});
    for (int r = 0; r < t.Rows(); ++r) {
        skupina g;
        g.Name = ReadName(s, t, r, "jmeno");
        for (int f = 1; f <= 8; ++f) g.StartLevels[f] = uint16_t(t.Int(r, FieldKeys[f], 0, 65535));
        g.AllowedUnits.assign(1, 0);
        const auto& cell = t.Cell(r, "jednotky");
        for (const auto& w : Words(cell.Text)) {
            // A word is one number or a range: "7" gives 7, "5-9" gives 5..9. "9-5", "5-", "-5"
            // and "3-4-5" are refused, the last because "4-5" has trailing text.
            const size_t dash = w.find('-');
            const int first = UnitNumber(w.substr(0, dash));
            const int last = dash == std::string::npos ? first : UnitNumber(w.substr(dash + 1));
            if (first < 0 || last < first)
                t.FailAt(cell, "jednotky",
                         "expected unit type numbers or ranges a-b separated by spaces, found \"" + w + "\"");
            // Ranges expand into single entries; a number listed twice is kept twice.
            for (int unit = first; unit <= last; ++unit) g.AllowedUnits.push_back(uint16_t(unit));
        }
        s.Rules.MilitaryGroups.push_back(g);
    }
}

void ReadResearch(RuleSources& s, const std::string& folder) {
    s.Research = LoadTable(folder, SourceNames::Research, {"obor", "uroven", "nazev", "cena"}, Named);
    const SourceTable& t = s.Research;
    // The field of the previous row; the rows may never go back to a lower field.
    int field = 1;
    for (int f = 1; f <= 8; ++f) {
        s.Rules.TechLevels[f].assign(1, technologie{});
        // LevelRows[f][k] will be the source row of level k, with -1 for the empty entry, so
        // CheckResearch can point at a level's line.
        s.LevelRows[f].assign(1, -1);
    }
    for (int r = 0; r < t.Rows(); ++r) {
        const int f = t.Field(r, "obor");
        // Fields may be skipped but not revisited: rows of fields 1, 1, 2, 1 refuse the last. A
        // skipped field keeps only its empty entry and CheckResearch refuses it later.
        if (f < field || f == 0)
            t.Fail(r, "obor", "the fields follow each other in order 1..8; \"" + t.Cell(r, "obor").Text +
                                  "\" cannot come after " + FieldKeys[field]);
        field = f;
        auto& levels = s.Rules.TechLevels[f];
        // The ladder's size is the next level number because of the empty entry: the first row of
        // a field must say 1, the next 2.
        const int64_t expected = int64_t(levels.size());
        if (t.Int(r, "uroven", 1, 65534) != expected)
            t.Fail(r, "uroven", "levels of a field count 1, 2, 3, ...: expected " + std::to_string(expected) +
                                    ", found " + t.Cell(r, "uroven").Text);
        levels.push_back(technologie{ReadName(s, t, r, "nazev"), int32_t(t.Int(r, "cena", 1, 2147483647))});
        s.LevelRows[f].push_back(r);
    }
}

// One name a line; the engine's own limits (world/city_names.h) are checked here already, so
// that the list the game reads is never refused.
// The English names obey the same limits: the windows leave room for 24 characters, and two
// cities of one name would be told apart in Czech but not in English.
void ReadCityNames(RuleSources& s, const std::string& folder) {
    s.CityNameSource = LoadTable(folder, SourceNames::CityNames, {"jmeno"}, Named);
    const SourceTable& t = s.CityNameSource;
    std::map<std::string, int> seen, seenEnglish;
    auto check = [&](int r, const char* column, const std::string& name, std::map<std::string, int>& names) {
        size_t characters = 0;
        // Counts UTF-8 code points by skipping continuation bytes (10xxxxxx): "Plzeň" is 6 bytes
        // but 5 characters.
        for (unsigned char c : name) characters += (c & 0xC0) != 0x80;
        if (characters > CityNameMaxCharacters)
            t.Fail(r, column, "a city name has at most " + std::to_string(CityNameMaxCharacters) + " characters");
        if (name.front() == ' ' || name.back() == ' ') t.Fail(r, column, "a city name starts or ends with a blank");
        // The map keeps the line of each name's first use so a duplicate can name it; Czech and
        // English names go in separate maps, so one row's English may equal another row's Czech.
        if (const auto [at, added] = names.emplace(name, t.Line(r)); !added)
            t.Fail(r, column, "\"" + name + "\" is already on line " + std::to_string(at->second));
    };
    for (int r = 0; r < t.Rows(); ++r) {
        const std::string name = ReadName(s, t, r, "jmeno");
        check(r, "jmeno", name, seen);
        // The last entry of s.Names is the one ReadName just added for this row; an empty English
        // name is not checked.
        if (const std::string& english = s.Names.back().English; !english.empty())
            check(r, EnglishColumn, english, seenEnglish);
        s.CityNames.push_back(name);
    }
    if (s.CityNames.empty()) throw SourceError(t.File() + ": the list has no city names");
}

}  // namespace

// Each reader fills its source table and rules vector in s and appends its names to s.Names, so
// this order also sets the order of the names catalogue, whose entries follow first appearance.
RuleSources ReadRuleSources(const std::string& folder) {
    RuleSources s;
    ReadUnits(s, folder);
    ReadSquareBuildings(s, folder);
    ReadSitesSpecialsProduction(s, folder);
    ReadTerrains(s, folder);
    ReadCityBuildings(s, folder);
    ReadMilitaryGroups(s, folder);
    ReadResearch(s, folder);
    ReadCityNames(s, folder);
    return s;
}

}  // namespace skyring::rules
