// skyring-cli rules: loads the settings and the rule set as the game's start does and prints
// the size of every rule table.
#include <cstdio>

#include "app/cli/commands.h"

namespace skyring::cli {

// Loads settings and rules through PrepareWorld, which throws if they cannot be read, then prints
// one "name count" line per table.
int RunRules(const Args& args) {
    GameWorld world;
    StderrUserInterface ui;
    world.Ui = &ui;
    PrepareWorld(world, args);

    const RuleSet& rules = world.Rules;
    // Name and entry count pairs, printed in the order listed.
    const struct {
        const char* name;
        int entries;
    } tables[] = {
        {"UnitTypes", RuleSet::Count(rules.UnitTypes)},
        {"BuildingNames", RuleSet::Count(rules.BuildingNames)},
        {"BuildingPrices", RuleSet::Count(rules.BuildingPrices)},
        {"BuildingSites", RuleSet::Count(rules.BuildingSites)},
        {"SpecialBuildings", RuleSet::Count(rules.SpecialBuildings)},
        {"ProductionEntries", RuleSet::Count(rules.ProductionEntries)},
        {"TerrainTypes", RuleSet::Count(rules.TerrainTypes)},
        {"PollutionLimits", RuleSet::Count(rules.PollutionLimits)},
        {"PollutionOutputs", RuleSet::Count(rules.PollutionOutputs)},
        {"CityBuildingTypes", RuleSet::Count(rules.CityBuildingTypes)},
        {"MilitaryGroups", RuleSet::Count(rules.MilitaryGroups)},
    };
    for (const auto& table : tables) std::printf("%s %d\n", table.name, table.entries);
    // Research fields are numbered from 1, so TechLevels is read at 1 through ResearchFieldCount.
    for (int field = 1; field <= ResearchFieldCount; ++field)
        std::printf("TechLevels[%d] %d\n", field, RuleSet::Count(rules.TechLevels[field]));
    // Unlike the tables above, city names are counted as a plain container size.
    std::printf("CityNames %zu\n", world.CityNames.size());
    return 0;
}

}  // namespace skyring::cli
