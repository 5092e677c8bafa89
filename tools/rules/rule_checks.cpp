// Checks across the rule source tables: every number that points into another table points at
// an entry that exists, and the entries the game's code relies on by number are what it expects.
#include <string>

#include "rule_sources.h"

namespace skyring::rules {

namespace {

// Each count below is compared with a table's size minus one, because every rules table keeps an
// empty entry at index 0 and numbers its real entries from 1.
constexpr int RequiredTerrains = 7;     // plain .. desert: the map generator and editor use 1..7
constexpr int BuilderType = 14;         // the computer players' builder
constexpr int RaiderType = 184;         // the raider nation's unit
constexpr int RaiderGroup = 2;          // the raider nation's military group
constexpr int LastSquareCode = 248;     // 249.. are special objects of the map
constexpr int MaxCityBuildingTypes = 255;  // cities keep building numbers in 8 bits

// Codes 3, 4, 5 and 7 are the abilities the sources call pozemni, letecka, vesmirna and namorni; a
// unit with none of them has no kind of square it may stand on.
bool MovesSomewhere(const jednotkainfo& u) {
    return u.HasSpecial(3) || u.HasSpecial(4) || u.HasSpecial(5) || u.HasSpecial(7);
}

std::string Num(long long n) { return std::to_string(n); }

// A requirement (field, level) must name a level the field's ladder holds.
void CheckRequirement(const RuleSources& s, const SourceTable& t, int row, const char* fieldColumn,
                      const char* levelColumn, int field, int level) {
    // Level 0 is no requirement, so the field is not looked at: obor1 may hold anything while
    // uroven1 is 0.
    if (level == 0) return;
    if (field == 0) t.Fail(row, fieldColumn, "a research level of " + Num(level) + " needs a research field");
    // Each ladder starts with an empty entry, so its size minus one is its number of levels: a
    // ladder of size 4 holds levels 1..3, and level 4 is refused.
    const int levels = int(s.Rules.TechLevels[field].size()) - 1;
    if (level > levels)
        t.Fail(row, levelColumn, "the field " + std::string(FieldKeys[field]) + " has levels 1.." + Num(levels) +
                                     ", so level " + Num(level) + " can never be reached");
}

void CheckResearch(const RuleSources& s) {
    for (int f = 1; f <= 8; ++f) {
        const auto& levels = s.Rules.TechLevels[f];
        // Size 3 is the empty entry plus two levels; a field read with one level has size 2 and is
        // reported as having 1 level.
        if (levels.size() < 3) {
            // The research cost rule needs at least two levels to give a meaningful next cost.
            const std::string where = s.Research.File() + ": the field " + FieldKeys[f];
            throw SourceError(where + " has " + Num(int(levels.size()) - 1) + " levels; every field needs at least 2");
        }
        // Costs must rise strictly from level 1 up; k starts at 2 so the empty entry is never
        // compared. LevelRows turns the level back into its source row for the message.
        for (size_t k = 2; k < levels.size(); ++k)
            if (levels[k].Cost <= levels[k - 1].Cost)
                s.Research.Fail(s.LevelRows[f][k], "cena",
                                "level " + Num(k) + " must cost more than level " + Num(k - 1) + " of the same field");
    }
}

void CheckUnits(const RuleSources& s) {
    const auto& units = s.Rules.UnitTypes;
    const SourceTable& t = s.Units;
    for (int i = 1; i < int(units.size()); ++i) {
        const jednotkainfo& u = units[i];
        // Unit type i was read from source row i - 1.
        const int row = i - 1;
        CheckRequirement(s, t, row, "obor1", "uroven1", u.ReqField1, u.ReqLevel1);
        CheckRequirement(s, t, row, "obor2", "uroven2", u.ReqField2, u.ReqLevel2);
        if (!MovesSomewhere(u))
            t.Fail(row, "schopnosti", "the unit cannot stand anywhere: give it pozemni, namorni, letecka or vesmirna");
        // Either requirement slot may carry the mass destruction field; the bomb passes if one of
        // them does.
        if (u.HasSpecial(SpecialNuclearBomb) && u.ReqField1 != FieldMassDestruction &&
            u.ReqField2 != FieldMassDestruction)
            t.Fail(row, "obor1", "a nuclear bomb needs research of weapons of mass destruction (zbrane)");
        // A level 0 requirement is always met, so only a level above 0 makes a builder wait for research.
        if (i > BuilderType && u.HasSpecial(SpecialBuilder) && u.ReqLevel1 == 0 && u.ReqLevel2 == 0)
            t.Fail(row, "uroven1", "a builder numbered above " + Num(BuilderType) +
                                     " must need a research level above 0: the free builder every game starts with is " +
                                     Num(BuilderType));
    }
    // The size includes the empty entry, so 184 unit types need a size of at least 185; passing
    // this also keeps the builder's index, 14, in range for the lines below.
    if (int(units.size()) <= RaiderType)
        throw SourceError(t.File() + ": the raiders need unit type " + Num(RaiderType) + ", but there are only " +
                          Num(int(units.size()) - 1) + " unit types");
    const jednotkainfo& builder = units[BuilderType];
    const std::string what = "unit type " + Num(BuilderType) + " is the builder of every new game: ";
    // The builder's own row is BuilderType - 1, row 13 of the source; it must have the builder
    // ability and code 3, the one the sources call pozemni.
    if (!builder.HasSpecial(SpecialBuilder) || !builder.HasSpecial(3))
        t.Fail(BuilderType - 1, "schopnosti", what + "it needs stavitel and pozemni");
    const struct { const char* column; int value; } research[] = {
        {"obor1", builder.ReqField1}, {"uroven1", builder.ReqLevel1}, {"obor2", builder.ReqField2}, {"uroven2", builder.ReqLevel2}};
    for (const auto& r : research)
        if (r.value != 0) t.Fail(BuilderType - 1, r.column, what + "it needs no research");
}

void CheckSquareBuildings(const RuleSources& s) {
    const int codes = int(s.Rules.BuildingNames.size()) - 1;
    if (codes < 4) throw SourceError(s.BuildingNames.File() + ": codes 1..4 (city, field, road, field with road) need names");
    // Rows count from 0 and the codes from 1, so row 248 holds code 249, the first one past the
    // limit, and the error points at that line.
    if (codes > LastSquareCode)
        s.BuildingNames.Fail(LastSquareCode, "kod", "square building codes end at " + Num(LastSquareCode));
    // Each of these tables needs exactly one row per named code: with 10 names and 9 prices the
    // check throws, naming both files.
    const SourceTable* perCode[] = {&s.BuildingPrices, &s.PollutionLimits, &s.PollutionOutputs};
    for (const SourceTable* t : perCode)
        if (t->Rows() != codes)
            throw SourceError(t->File() + ": lists codes 1.." + Num(t->Rows()) + ", but " + s.BuildingNames.File() +
                              " names codes 1.." + Num(codes) + "; every code needs one line in each");

    // Row r of a table is entry r + 1 of its rules vector. Codes below 1 were already refused when
    // reading, so only upper ends are checked; a terrain number is valid up to TerrainTypes.size()
    // - 1.
    for (int r = 0; r < s.BuildingSites.Rows(); ++r) {
        const BuildingSite& site = s.Rules.BuildingSites[r + 1];
        if (site.SiteBuilding > codes) s.BuildingSites.Fail(r, "budova", "no square building has code " + Num(site.SiteBuilding));
        if (site.SiteTerrain >= s.Rules.TerrainTypes.size())
            s.BuildingSites.Fail(r, "povrch", "no terrain type has number " + Num(site.SiteTerrain));
    }
    for (int r = 0; r < s.SpecialBuildings.Rows(); ++r)
        if (s.Rules.SpecialBuildings[r + 1].SpecialBuilding > codes)
            s.SpecialBuildings.Fail(r, "budova", "no square building has code " +
                                                    Num(s.Rules.SpecialBuildings[r + 1].SpecialBuilding));
    for (int r = 0; r < s.Production.Rows(); ++r) {
        const ProductionEntry& p = s.Rules.ProductionEntries[r + 1];
        if (p.Code1 > codes) s.Production.Fail(r, "budova", "no square building has code " + Num(p.Code1));
        // The reader lets a production row's povrch be 0, and only the upper end is checked here,
        // so 0 passes.
        if (p.Code3 >= s.Rules.TerrainTypes.size())
            s.Production.Fail(r, "povrch", "no terrain type has number " + Num(p.Code3));
    }
}

void CheckCityBuildings(const RuleSources& s) {
    const auto& types = s.Rules.CityBuildingTypes;
    // The count excludes the empty entry; row 255 is the 256th type, the first one too many.
    if (int(types.size()) - 1 > MaxCityBuildingTypes)
        s.CityBuildings.Fail(MaxCityBuildingTypes, "cislo",
                             "cities keep building numbers in 8 bits: at most " + Num(MaxCityBuildingTypes) + " types");
    for (int i = 1; i < int(types.size()); ++i) {
        CheckRequirement(s, s.CityBuildings, i - 1, "obor1", "uroven1", types[i].ReqField1, types[i].ReqLevel1);
        CheckRequirement(s, s.CityBuildings, i - 1, "obor2", "uroven2", types[i].ReqField2, types[i].ReqLevel2);
    }
}

void CheckGroups(const RuleSources& s) {
    const auto& groups = s.Rules.MilitaryGroups;
    for (int g = 1; g < int(groups.size()); ++g) {
        for (int f = 1; f <= 8; ++f)
            if (groups[g].StartLevels[f] > s.Rules.TechLevels[f].size() - 1)
                s.MilitaryGroups.Fail(g - 1, FieldKeys[f], "the field has only " +
                                                               Num(int(s.Rules.TechLevels[f].size()) - 1) + " levels");
        // Entry 0 of AllowedUnits is the 0 the reader puts first, so k starts at 1; numbers below
        // 1 were refused when reading.
        for (size_t k = 1; k < groups[g].AllowedUnits.size(); ++k)
            if (groups[g].AllowedUnits[k] >= s.Rules.UnitTypes.size())
                s.MilitaryGroups.Fail(g - 1, "jednotky", "no unit type has number " + Num(groups[g].AllowedUnits[k]));
    }
    // Group 2 exists only when the vector, with its empty entry 0, has at least 3 entries.
    if (int(groups.size()) <= RaiderGroup)
        throw SourceError(s.MilitaryGroups.File() + ": the raiders need military group " + Num(RaiderGroup));
}

}  // namespace

void CheckRuleSources(const RuleSources& s) {
    // Runs on tables ReadRuleSources has already filled, as main calls it; the terrain count is
    // checked before the later checks that compare terrain numbers with it.
    if (int(s.Rules.TerrainTypes.size()) - 1 < RequiredTerrains)
        throw SourceError(s.Terrains.File() + ": the map needs terrain types 1.." + Num(RequiredTerrains));
    CheckResearch(s);
    CheckUnits(s);
    CheckSquareBuildings(s);
    CheckCityBuildings(s);
    CheckGroups(s);
}

}  // namespace skyring::rules
