// Writing the rule tables into the twelve rule files, in the exact line layouts the game reads.
#include <filesystem>

#include "rule_sources.h"
#include "world/text_file.h"

namespace skyring::rules {

namespace {

// Writes one line group per unit type from entry 1 up, leaving the empty entry 0 out. The order of
// the calls is the layout the game reads, so moving one call shifts every later value. Cost and
// Specials are written from index 1, six and ten values, so their entry 0 is never written.
void WriteUnits(const RuleSet& r, TextWriter& w) {
    for (size_t i = 1; i < r.UnitTypes.size(); ++i) {
        const jednotkainfo& u = r.UnitTypes[i];
        w.String(u.Name);
        w.Int(u.Price);
        w.Int(u.Attack);
        w.Int(u.Defence);
        w.Int(u.MaxHealth);
        w.Int(u.MaxMoves);
        for (int c = 1; c <= 6; ++c) w.Int(u.Cost[c]);
        w.Int(u.Spare);
        // The file keeps field, level, field, level; the record keeps both fields first.
        w.Int(u.ReqField1);
        w.Int(u.ReqLevel1);
        w.Int(u.ReqField2);
        w.Int(u.ReqLevel2);
        w.String(u.Description);
        for (int s = 1; s <= 10; ++s) w.Int(u.Specials[s]);
    }
}

// Each terrain is its name, a spare value, the generation weight, four yields, four movement
// classes and seven spare values. Every array is read from index 1.
void WriteTerrains(const RuleSet& r, TextWriter& w) {
    for (size_t i = 1; i < r.TerrainTypes.size(); ++i) {
        const povrchudaje& t = r.TerrainTypes[i];
        w.String(t.Name);
        w.Int(t.Spare1);
        w.Int(t.GenerationWeight);
        for (int y = 1; y <= 4; ++y) w.Int(t.Yield[y]);
        for (int m = 1; m <= 4; ++m) w.Int(t.MoveClass[m]);
        for (int s = 1; s <= 7; ++s) w.Int(t.Spare2[s]);
    }
}

// City buildings from entry 1 on. After the leading spare value and the name come the five
// numbers, then the two requirement pairs.
void WriteCityBuildings(const RuleSet& r, TextWriter& w) {
    for (size_t i = 1; i < r.CityBuildingTypes.size(); ++i) {
        const budovymesta& b = r.CityBuildingTypes[i];
        w.Int(b.Spare);  // the spare value comes first, before the name
        w.String(b.Name);
        w.Int(b.Effect);
        w.Int(b.Production);
        w.Int(b.Upkeep);
        w.Int(b.WorkCost);
        w.Int(b.Pollution);
        w.Int(b.ReqField1);
        w.Int(b.ReqLevel1);
        w.Int(b.ReqField2);
        w.Int(b.ReqLevel2);
    }
}

// Each group is its name, eight start levels at indexes 1..8, and then its unit list. A list of
// size 4 holds three units and is written as 4 followed by those three unit numbers.
void WriteGroups(const RuleSet& r, TextWriter& w) {
    for (size_t i = 1; i < r.MilitaryGroups.size(); ++i) {
        const skupina& g = r.MilitaryGroups[i];
        w.String(g.Name);
        for (int f = 1; f <= 8; ++f) w.Int(g.StartLevels[f]);
        // The count includes the list's empty entry 0.
        w.Int(int64_t(g.AllowedUnits.size()));
        for (size_t k = 1; k < g.AllowedUnits.size(); ++k) w.Int(g.AllowedUnits[k]);
    }
}

// The eight fields in order 1..8, each as its level list's size (counting entry 0, as the groups
// do) followed by one name and cost per level. A list of size 3 writes 3 and two pairs; an empty
// list writes 0 and no levels.
void WriteResearch(const RuleSet& r, TextWriter& w) {
    for (int f = 1; f <= 8; ++f) {
        const auto& levels = r.TechLevels[f];
        w.Int(int64_t(levels.size()));
        for (size_t k = 1; k < levels.size(); ++k) {
            w.String(levels[k].Name);
            w.Int(levels[k].Cost);
        }
    }
}

// Passes every entry from 1 to `each` and skips entry 0, as the dedicated writers do.
template <typename Table, typename Each>
void WriteEach(const Table& table, TextWriter& w, Each each) {
    for (size_t i = 1; i < table.size(); ++i) each(table[i]);
}

}  // namespace

// Creates the folder if needed, then writes the twelve files one after another.
void WriteRuleFiles(const RuleSet& r, const std::string& folder) {
    std::filesystem::create_directories(folder);
    // Each file gets a fresh TextWriter, filled completely by `fill` before Commit writes it to
    // folder/name.
    auto commit = [&](const char* name, auto fill) {
        TextWriter w;
        fill(w);
        w.Commit(folder + "/" + name);
    };
    commit("jednotky.vlk", [&](TextWriter& w) { WriteUnits(r, w); });
    // The flat tables (names, prices, sites, special entries, production, pollution) hold one
    // record type each and go through WriteEach with the record's values in file order.
    commit("jmena.vlk", [&](TextWriter& w) { WriteEach(r.BuildingNames, w, [&](const std::string& n) { w.String(n); }); });
    commit("ceny.vlk", [&](TextWriter& w) { WriteEach(r.BuildingPrices, w, [&](uint32_t p) { w.Int(p); }); });
    commit("stavba.vlk", [&](TextWriter& w) {
        WriteEach(r.BuildingSites, w, [&](const BuildingSite& s) {
            w.Int(s.SiteBuilding);
            w.Int(s.SiteTerrain);
        });
    });
    commit("specialbud.vlk", [&](TextWriter& w) {
        WriteEach(r.SpecialBuildings, w, [&](const SpecialBuildingEntry& s) {
            w.Int(s.SpecialBuilding);
            w.Int(s.SpecialValue);
        });
    });
    commit("vyroba.vlk", [&](TextWriter& w) {
        WriteEach(r.ProductionEntries, w, [&](const ProductionEntry& p) {
            w.Int(p.Code1);
            w.Int(p.Code2);
            w.Int(p.Amount);
            w.Int(p.Code3);
        });
    });
    commit("povrch.vlk", [&](TextWriter& w) { WriteTerrains(r, w); });
    commit("maxznecisteni.vlk", [&](TextWriter& w) { WriteEach(r.PollutionLimits, w, [&](uint16_t v) { w.Int(v); }); });
    commit("prodznec.vlk", [&](TextWriter& w) { WriteEach(r.PollutionOutputs, w, [&](int32_t v) { w.Int(v); }); });
    commit("mestskebudovy.vlk", [&](TextWriter& w) { WriteCityBuildings(r, w); });
    commit("vojenskeskupiny.vlk", [&](TextWriter& w) { WriteGroups(r, w); });
    commit("vyzkum.vlk", [&](TextWriter& w) { WriteResearch(r, w); });
}

// All names are written, starting at index 0, because this list has no empty entry. File order is
// kept.
void WriteCityNames(const std::vector<std::string>& names, const std::string& folder) {
    std::filesystem::create_directories(folder);
    TextWriter w;
    for (const std::string& n : names) w.String(n);
    w.Commit(folder + "/mesta.vlk");
}

}  // namespace skyring::rules
