// Research: what a level costs, the monthly step that completes levels and lets computer
// players pick their next field, and the one test of whether a type's research requirements
// are met. What the research windows show is panels/research_windows.h.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// One requirement: a field 1..8 needs that level; a field naming no research field (0 or
// above 8) is met only when it asks for level 0, since no research can ever raise it.
bool RequirementMet(const hraciinfo& player, uint8_t field, uint16_t level);
// Whether a unit type / city building type is researched for the player: both requirements
// met. Production, the production menu and the computer players all use these.
bool UnitTypeResearched(const GameWorld& world, const hraciinfo& player, int unitType);
bool BuildingTypeResearched(const GameWorld& world, const hraciinfo& player, int buildingType);

// Points the player needs for the next level in the field. Beyond the table every level costs
// as much as the last one. A field outside 1..8 or a table without levels can never be
// researched: the cost is INT32_MAX (a free level every month would be the alternative).
int32_t ResearchCost(const GameWorld& world, int player, int field);

// The end-of-turn step for one player: at most one level, then a computer player without a
// target chooses one.
void AdvanceResearch(GameWorld& world, int player);

// The level-k entry of a field's table, or nullptr when the field or the table has no such level.
const technologie* ResearchLevelEntry(const GameWorld& world, int field, int level);
inline bool IsResearchField(int field) { return field >= 1 && field <= ResearchFieldCount; }

}  // namespace skyring
