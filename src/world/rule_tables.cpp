// Reading the twelve rule files of "Data/Game data/" into the rule tables, in their fixed
// order and line layouts, and rewriting the special-building file as every start does.
#include "world/rule_tables.h"

#include <fstream>
#include <functional>
#include <iterator>

#include "world/text_file.h"

namespace skyring {

const char* const RuleFileNames[12] = {
    "jednotky.vlk",      "jmena.vlk",     "ceny.vlk",          "stavba.vlk",
    "specialbud.vlk",    "vyroba.vlk",    "povrch.vlk",        "maxznecisteni.vlk",
    "prodznec.vlk",      "mestskebudovy.vlk", "vojenskeskupiny.vlk", "vyzkum.vlk",
};

namespace {

// The entry count of a table is kept in 16 bits.
constexpr size_t MaxEntries = 65535;

const Phrase FieldNames[ResearchFieldCount + 1] = {
    Phrase(),          Say("pěchota"), Say("tanky"),   Say("letectvo"), Say("námořnictvo"),
    Say("vesmír"),     Say("budovy"),  Say("Skyring"), Say("zbraně hromadného ničení"),
};

// Names the field being read for error messages: "UnitTypes[3].Attack", "UnitTypes[3].Cost[2]".
class FieldName {
public:
    FieldName(const char* table, size_t entry) : prefix_(std::string(table) + "[" + std::to_string(entry) + "]") {}
    std::string operator()(const char* field) const { return prefix_ + "." + field; }
    std::string operator()(const char* field, int index) const {
        return prefix_ + "." + field + "[" + std::to_string(index) + "]";
    }
    const std::string& Whole() const { return prefix_; }

private:
    std::string prefix_;
};

// Reads entries until the end of the file: entry 0 is the empty entry, entry n the n-th in
// the file. Whatever follows the last value's line end starts one more entry, as the game
// has always read its files; when that is only blank lines the entry stays empty.
template <typename Entry, typename ReadEntry>
void ReadToEnd(TextReader& file, std::vector<Entry>& table, const char* tableName, ReadEntry readEntry) {
    table.assign(1, Entry{});
    while (!file.AtEnd()) {
        if (table.size() > MaxEntries)
            file.Fail(Say("{1} smí mít nejvýše {2} položek", tableName, MaxEntries));
        table.emplace_back();
        if (file.OnlyBlanksLeft()) break;
        readEntry(file, table.back(), FieldName(tableName, table.size() - 1));
    }
}

// A table of one line of text per entry (the building names): every line is an entry, empty
// lines between names too, but blank lines at the end make one empty entry, as in the other
// tables — so an editor that leaves a few empty lines at the end does not add names.
void ReadLinesToEnd(TextReader& file, std::vector<std::string>& table, const char* tableName) {
    table.assign(1, std::string());
    while (!file.AtEnd()) {
        if (table.size() > MaxEntries)
            file.Fail(Say("{1} smí mít nejvýše {2} položek", tableName, MaxEntries));
        if (file.OnlyBlanksLeft()) {
            table.emplace_back();
            break;
        }
        table.push_back(file.ReadString(FieldName(tableName, table.size()).Whole()));
    }
}

void ReadUnitType(TextReader& f, jednotkainfo& u, const FieldName& name) {
    u.Name = f.ReadString(name("Name"));
    u.Price = f.Read<uint16_t>(name("Price"));
    u.Attack = f.Read<uint16_t>(name("Attack"));
    u.Defence = f.Read<uint16_t>(name("Defence"));
    u.MaxHealth = f.Read<uint16_t>(name("MaxHealth"));
    u.MaxMoves = f.Read<uint16_t>(name("MaxMoves"));
    for (int i = 1; i <= 6; ++i) u.Cost[i] = f.Read<int32_t>(name("Cost", i));
    u.Spare = f.Read<uint8_t>(name("Spare"));
    // The file gives field, level, field, level; the record keeps both fields first.
    u.ReqField1 = f.Read<uint8_t>(name("ReqField1"));
    u.ReqLevel1 = f.Read<uint16_t>(name("ReqLevel1"));
    u.ReqField2 = f.Read<uint8_t>(name("ReqField2"));
    u.ReqLevel2 = f.Read<uint16_t>(name("ReqLevel2"));
    u.Description = f.ReadString(name("Description"));
    for (int i = 1; i <= 10; ++i) u.Specials[i] = f.Read<uint8_t>(name("Specials", i));
}

void ReadTerrainType(TextReader& f, povrchudaje& t, const FieldName& name) {
    t.Name = f.ReadString(name("Name"));
    t.Spare1 = f.Read<int32_t>(name("Spare1"));
    t.GenerationWeight = f.Read<uint8_t>(name("GenerationWeight"));
    for (int i = 1; i <= 4; ++i) t.Yield[i] = f.Read<int32_t>(name("Yield", i));
    for (int i = 1; i <= 4; ++i) t.MoveClass[i] = f.Read<uint8_t>(name("MoveClass", i));
    for (int i = 1; i <= 7; ++i) t.Spare2[i] = f.Read<uint8_t>(name("Spare2", i));
}

void ReadCityBuildingType(TextReader& f, budovymesta& b, const FieldName& name) {
    b.Spare = f.Read<uint16_t>(name("Spare"));  // before the name
    b.Name = f.ReadString(name("Name"));
    b.Effect = f.Read<uint8_t>(name("Effect"));
    b.Production = f.Read<uint16_t>(name("Production"));
    b.Upkeep = f.Read<uint16_t>(name("Upkeep"));
    b.WorkCost = uint32_t(f.ReadInt(name("WorkCost")));  // a 64-bit read into 32 bits
    b.Pollution = f.Read<int32_t>(name("Pollution"));
    b.ReqField1 = f.Read<uint8_t>(name("ReqField1"));
    b.ReqLevel1 = f.Read<uint16_t>(name("ReqLevel1"));
    b.ReqField2 = f.Read<uint8_t>(name("ReqField2"));
    b.ReqLevel2 = f.Read<uint16_t>(name("ReqLevel2"));
}

void ReadMilitaryGroup(TextReader& f, skupina& g, const FieldName& name) {
    g.Name = f.ReadString(name("Name"));
    for (int i = 1; i <= 8; ++i) g.StartLevels[i] = f.Read<uint16_t>(name("StartLevels", i));
    // The count is the list's length with its unused entry 0: N - 1 unit type lines follow.
    const int64_t count = f.ReadInt(name("AllowedUnits") + " count");
    const int64_t units = count > 1 ? count - 1 : 0;
    // Every unit line takes at least two bytes; a larger count cannot be right.
    if (units > 0 && uint64_t(units) > f.RemainingBytes() / 2 + 1)
        f.FailAtLastValue(Say("počet {1} pro {2} slibuje víc typů jednotek, než kolik jich zbytek souboru obsahuje", count,
                              name("AllowedUnits")));
    g.AllowedUnits.assign(size_t(units) + 1, 0);
    for (int64_t i = 1; i <= units; ++i) g.AllowedUnits[size_t(i)] = f.Read<uint16_t>(name("AllowedUnits", int(i)));
}

void ReadResearch(TextReader& f, RuleSet& rules) {
    for (int field = 1; field <= ResearchFieldCount; ++field) {
        const std::string table = "TechLevels[" + std::to_string(field) + "]";
        const uint16_t count = f.Read<uint16_t>(table + " count");
        const int levels = count > 0 ? count - 1 : 0;
        // A ladder with no level sends the research cost past its table, and one with a
        // single level makes every level free: neither is a usable ladder.
        if (levels < 2)
            f.FailAtLastValue(Say("výzkum {1} ({2}) potřebuje aspoň dvě úrovně, má jich {3}", table, FieldNames[field], levels));
        auto& ladder = rules.TechLevels[field];
        ladder.assign(count, technologie{});
        for (int k = 1; k <= levels; ++k) {
            const FieldName name(table.c_str(), size_t(k));
            ladder[k].Name = f.ReadString(name("Name"));
            ladder[k].Cost = f.Read<int32_t>(name("Cost"));
        }
    }
}

// Special buildings with a zero in either value are dropped from the file at every start;
// the table in memory keeps them until the next start. A file that already reads exactly as it
// would be written is left untouched, so that several programs starting on one game folder at
// once (the game, the tool, tests side by side) never race over its temporary file.
void RewriteSpecialBuildings(const RuleSet& rules, const std::string& path) {
    TextWriter writer;
    for (size_t i = 1; i < rules.SpecialBuildings.size(); ++i) {
        const auto& entry = rules.SpecialBuildings[i];
        if (entry.SpecialBuilding == 0 || entry.SpecialValue == 0) continue;
        writer.Int(entry.SpecialBuilding);
        writer.Int(entry.SpecialValue);
    }
    std::ifstream current(path, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(current)), std::istreambuf_iterator<char>());
    if (current.good() || current.eof())
        if (before == writer.Bytes()) return;
    writer.Commit(path);
}

std::string RuleFolder(const std::string& root) {
    if (root.empty() || root == ".") return "Data/Game data/";
    return root + (root.back() == '/' ? "" : "/") + "Data/Game data/";
}

// One step of the loading: the file it reads and how.
struct RuleFileStep {
    int file;  // index into RuleFileNames
    std::function<void(TextReader&, RuleSet&)> read;
};

const RuleFileStep& Step(int i) {
    static const RuleFileStep steps[12] = {
        {0, [](TextReader& f, RuleSet& r) { ReadToEnd(f, r.UnitTypes, "UnitTypes", ReadUnitType); }},
        {1, [](TextReader& f, RuleSet& r) {
             ReadLinesToEnd(f, r.BuildingNames, "BuildingNames");
         }},
        {2, [](TextReader& f, RuleSet& r) {
             ReadToEnd(f, r.BuildingPrices, "BuildingPrices",  // a 64-bit read into 32 bits
                       [](TextReader& f, uint32_t& v, const FieldName& n) { v = uint32_t(f.ReadInt(n.Whole())); });
         }},
        {3, [](TextReader& f, RuleSet& r) {
             ReadToEnd(f, r.BuildingSites, "BuildingSites", [](TextReader& f, BuildingSite& s, const FieldName& n) {
                 s.SiteBuilding = f.Read<uint8_t>(n("SiteBuilding"));
                 s.SiteTerrain = f.Read<uint8_t>(n("SiteTerrain"));
             });
         }},
        {4, [](TextReader& f, RuleSet& r) {
             ReadToEnd(f, r.SpecialBuildings, "SpecialBuildings",
                       [](TextReader& f, SpecialBuildingEntry& s, const FieldName& n) {
                           s.SpecialBuilding = f.Read<uint8_t>(n("SpecialBuilding"));
                           s.SpecialValue = f.Read<uint8_t>(n("SpecialValue"));
                       });
         }},
        {5, [](TextReader& f, RuleSet& r) {
             ReadToEnd(f, r.ProductionEntries, "ProductionEntries",
                       [](TextReader& f, ProductionEntry& p, const FieldName& n) {
                           p.Code1 = f.Read<uint8_t>(n("Code1"));
                           p.Code2 = f.Read<uint8_t>(n("Code2"));
                           p.Amount = f.Read<int32_t>(n("Amount"));
                           p.Code3 = f.Read<uint8_t>(n("Code3"));
                       });
         }},
        {6, [](TextReader& f, RuleSet& r) { ReadToEnd(f, r.TerrainTypes, "TerrainTypes", ReadTerrainType); }},
        {7, [](TextReader& f, RuleSet& r) {
             ReadToEnd(f, r.PollutionLimits, "PollutionLimits",
                       [](TextReader& f, uint16_t& v, const FieldName& n) { v = f.Read<uint16_t>(n.Whole()); });
         }},
        {8, [](TextReader& f, RuleSet& r) {
             ReadToEnd(f, r.PollutionOutputs, "PollutionOutputs",
                       [](TextReader& f, int32_t& v, const FieldName& n) { v = f.Read<int32_t>(n.Whole()); });
         }},
        {9, [](TextReader& f, RuleSet& r) {
             ReadToEnd(f, r.CityBuildingTypes, "CityBuildingTypes", ReadCityBuildingType);
         }},
        {10, [](TextReader& f, RuleSet& r) { ReadToEnd(f, r.MilitaryGroups, "MilitaryGroups", ReadMilitaryGroup); }},
        {11, ReadResearch},
    };
    return steps[i];
}

constexpr int SpecialBuildingFile = 4;

}  // namespace

RuleLoadResult LoadRuleTables(RuleSet& rules, const std::string& root) {
    RuleLoadResult result;
    const std::string folder = RuleFolder(root);
    for (int i = 0; i < 12; ++i) {
        const RuleFileStep& step = Step(i);
        const std::string path = folder + RuleFileNames[step.file];
        try {
            TextReader file = TextReader::Open(path);
            step.read(file, rules);
        } catch (const FileError& e) {
            result.FailedFile = path;
            result.Error = e.what();
            result.ErrorPhrase = e.Said();
            return result;
        }
        if (step.file == SpecialBuildingFile) {
            // Written under the name it was read from. A game folder that cannot be written
            // to must not keep the game from starting: the table in memory is complete.
            try {
                RewriteSpecialBuildings(rules, path);
            } catch (const FileError& e) {
                result.Warning = e.what();
                result.WarningPhrase = e.Said();
            }
        }
    }
    result.Complete = true;
    return result;
}

}  // namespace skyring
