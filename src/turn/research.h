// Research: what a level costs, the monthly step that completes levels and lets computer
// players pick their next field, the one test of whether a type's research requirements are
// met, and what the research window and the research-choice window show for player 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/world.h"

namespace skyring {

// Names of a research field as the windows write them; empty for a number outside 1..8.
const char* ResearchFieldChoiceName(int field);  // "PĚCHOTA " ...
const char* ResearchFieldTopicLine(int field);   // "Výzkum je prováděn v oboru : PĚCHOTA" ...
const char* ResearchFieldLevelLabel(int field);  // "PĚCHOTA : " ...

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

// What the research window shows for player 1.
struct ResearchWindowText {
    std::string SavedPoints;
    std::string NeededPoints;
    std::string Topic;
    std::string Level;
    std::string Description;   // empty when the level has no description
    std::array<std::string, 9> FieldLevels;  // [1..8]: every field's level
    // Progress towards the next level, 0 .. 100 (100 also when points exceed the cost); 0
    // without a target.
    int ProgressPercent = 0;
};
ResearchWindowText DescribeResearch(const GameWorld& world);

// What the research-choice window shows for player 1.
struct ResearchChoiceText {
    int SelectedField = 0;                   // the radio button selected, 0 for none
    std::array<std::string, 9> FieldLabels;  // [1..8]: the next level and its cost
    std::array<std::string, 9> LevelNames;   // [1..8]: the next level's name; empty past the table
};
ResearchChoiceText DescribeResearchChoice(const GameWorld& world);

// "OK" of the research-choice window with the radio button of selectedField (0 = none):
// sets player 1's target; with no target at all tells the player that points keep adding up.
void ChooseResearchTarget(GameWorld& world, int selectedField);

}  // namespace skyring
