// What the research window and the research-choice window show for player 1, and the
// choice's "OK". The texts are in the player's language of the moment they are described.
#pragma once

#include <array>
#include <string>

#include "world/world.h"

namespace skyring {

// The name of a research field as the windows write it ("PĚCHOTA" ... "HROMADNÉ ZBRANĚ"), in the
// player's language; "" for a number outside 1..8.
const char* ResearchFieldName(int field);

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
    // Said when nothing of player 1 earns research points, so that the player knows why the
    // gauge stands still; empty otherwise.
    std::string NoSource;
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
