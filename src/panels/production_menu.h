// The production menu of the city on the selected square ("Nabídka možné výroby v tomto
// městě"): what player 1 may build, the details of a line, and its buttons "Začít stavět",
// "Přidat do fronty" and "Stornuj vyrobu", as operations that return exactly what the window shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/phrase.h"
#include "world/world.h"

namespace skyring {

struct ProductionChoice {
    uint8_t Kind = 0;   // QueueUnit or QueueBuilding; 0 for the empty entry 0
    uint16_t Item = 0;  // unit type or city building type number
};

// Everything the production menu shows. Entry i >= 1 of Choices is line i - 1 of the list.
// The texts (Lines, Name ... Pollution) are put into words from the rest of the state by
// ShowProductionMenuTexts, which every operation below calls at its end; a window that keeps
// the state calls it again before drawing, so that a change of language shows at once.
struct ProductionMenuState {
    int City = 0;  // the menu's city, 0 when none
    std::vector<ProductionChoice> Choices;
    int SelectedLine = -1;  // -1: nothing selected
    bool ShowCancel = false;  // "Stornuj vyrobu" shown, "Začít stavět" hidden
    // What the detail texts are about: the item whose details show (Kind 0: none yet), the
    // item whose description shows (a building without an effect leaves the one before), and
    // the sentence that replaces the name line after "Začít stavět" or "Stornuj vyrobu".
    ProductionChoice DetailsOf;
    ProductionChoice DescriptionOf;
    Phrase Headline;

    // The texts, in the player's language.
    std::vector<std::string> Lines;
    // The detail texts of the selected line and its unit picture (0: the picture area is cleared).
    // Before any line is chosen they read "Jmeno :", "Utok :" ...
    std::string Name, Attack, Defence, Health;
    std::string Moves;  // a unit's movement points, "Pohyb: 3"; empty for a building
    std::string Price, Description, Pollution;
    int UnitPicture = 0;
};

// The unit types and city building types player 1's research and race allow, in list order
// (entry 0 empty).
std::vector<ProductionChoice> BuildProductionList(const GameWorld& world);
// Opening the menu: the list, its lines and the buttons for the city on the selected square.
ProductionMenuState OpenProductionMenu(const GameWorld& world);
// A left click on a line of the list: fills the detail texts.
void SelectProductionLine(const GameWorld& world, ProductionMenuState& menu, int line);
// "Začít stavět", "Přidat do fronty", "Stornuj vyrobu" on the selected line.
void StartProduction(GameWorld& world, ProductionMenuState& menu);
void AddToQueue(GameWorld& world, ProductionMenuState& menu);
void CancelProduction(GameWorld& world, ProductionMenuState& menu);

// Puts the menu's texts into words in the player's language (see ProductionMenuState).
void ShowProductionMenuTexts(const GameWorld& world, ProductionMenuState& menu);

// The description the menu shows for a city building's effect code, in the player's language;
// empty when it has none.
const char* BuildingEffectDescription(int effect);

}  // namespace skyring
