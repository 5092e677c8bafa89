// Research levels and the monthly research step.
#include "turn/research.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "world/notify.h"

namespace skyring {

namespace {

// Player numbers start at 1: slot 0 of Players is never a player, and a number at or past the
// vector's end is refused.
bool ValidPlayer(const GameWorld& world, int player) { return player >= 1 && player < int(world.Players.size()); }

}  // namespace

const technologie* ResearchLevelEntry(const GameWorld& world, int field, int level) {
    if (!IsResearchField(field)) return nullptr;
    const auto& table = world.Rules.TechLevels[field];
    // Entry 0 of a table is never returned, so a table of n entries holds levels 1..n-1.
    if (level < 1 || level >= int(table.size())) return nullptr;
    return &table[level];
}

bool RequirementMet(const hraciinfo& player, uint8_t field, uint16_t level) {
    if (!IsResearchField(field)) return level == 0;
    return player.ResearchLevel[field] >= level;
}

bool UnitTypeResearched(const GameWorld& world, const hraciinfo& player, int unitType) {
    if (!world.ValidUnitType(unitType)) return false;
    const jednotkainfo& type = world.Rules.UnitTypes[unitType];
    return RequirementMet(player, type.ReqField1, type.ReqLevel1) && RequirementMet(player, type.ReqField2, type.ReqLevel2);
}

bool BuildingTypeResearched(const GameWorld& world, const hraciinfo& player, int buildingType) {
    if (buildingType < 1 || buildingType >= int(world.Rules.CityBuildingTypes.size())) return false;
    const budovymesta& type = world.Rules.CityBuildingTypes[buildingType];
    return RequirementMet(player, type.ReqField1, type.ReqLevel1) && RequirementMet(player, type.ReqField2, type.ReqLevel2);
}

// Any invalid input gives INT32_MAX, which a points balance at or below that maximum can never
// exceed.
int32_t ResearchCost(const GameWorld& world, int player, int field) {
    if (!IsResearchField(field) || !ValidPlayer(world, player)) return INT32_MAX;
    const auto& table = world.Rules.TechLevels[field];
    const int entries = int(table.size());
    // Fewer than two entries means the table holds only entry 0 and no level.
    if (entries < 2) return INT32_MAX;
    const int level = world.Players[player].ResearchLevel[field];
    // The next level is current + 1. With a table of 5 entries, a player at level 2 pays
    // table[3].Cost, and a player at level 4 or above pays table[4].Cost, the last entry.
    return entries > level + 1 ? table[level + 1].Cost : table[entries - 1].Cost;
}

void AdvanceResearch(GameWorld& world, int player) {
    if (!ValidPlayer(world, player)) return;
    hraciinfo& p = world.Players[player];

    const int target = p.ResearchTarget;
    // A level counter at its 16-bit limit would wrap to 0 and lose the field: it stays put.
    if (IsResearchField(target) && p.ResearchLevel[target] < UINT16_MAX) {
        const int32_t cost = ResearchCost(world, player, target);
        // Only points above the cost carry over to later months. A level is gained at most once
        // per call.
        if (p.ResearchPoints >= cost) {
            p.ResearchPoints -= cost;
            p.ResearchLevel[target] += 1;
            // Player 1 keeps its target and is notified. Any other player's target is cleared, so
            // the choice below picks a new one in this same call.
            if (player == 1) {
                NotifySwitchable(world, SwitchImportantMoments, LogKind::Information,
                                 "BYL UČINĚN NOVÝ VÝZKUM - Podívejte se do sekce VÝZKUM a případně nastavte nový směr výzkumu",
                                 IllustrationNewResearch);
            } else {
                p.ResearchTarget = 0;
            }
        }
    }

    // Player 1's target is never chosen here, and a player that still has a target keeps it.
    if (p.ResearchTarget != 0 || player == 1) return;
    // The focus field is taken as soon as any other field has caught up with it; a focus
    // strictly ahead of all others (or none at all) leaves the choice to chance.
    const int focus = p.TechFocus;
    if (IsResearchField(focus)) {
        // Example: with the focus on field 3 at level 4, field 5 also at level 4 makes field 3 the
        // target. If every other field is below 4, the target stays 0 and the random pick follows.
        for (int j = 1; j <= ResearchFieldCount; ++j)
            if (j != focus && p.ResearchLevel[focus] <= p.ResearchLevel[j]) p.ResearchTarget = uint8_t(focus);
    }
    // Also reached when TechFocus is not a research field at all.
    if (p.ResearchTarget == 0) p.ResearchTarget = uint8_t(1 + world.Rng.Next(ResearchFieldCount));
}

}  // namespace skyring
