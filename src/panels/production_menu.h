// The production menu of the city on the selected square ("Nabídka možné výroby v tomto
// městě"): what player 1 may build, the details of a line, and its buttons "Začít stavět",
// "Přidat do fronty" and "Stornuj vyrobu", as operations that return exactly what the window shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

namespace skyring {

struct ProductionChoice {
    uint8_t Kind = 0;   // QueueUnit or QueueBuilding; 0 for the empty entry 0
    uint16_t Item = 0;  // unit type or city building type number
};

// Everything the production menu shows. Entry i >= 1 of Choices is line i - 1 of the list.
struct ProductionMenuState {
    int City = 0;  // the menu's city, 0 when none
    std::vector<ProductionChoice> Choices;
    std::vector<std::string> Lines;
    int SelectedLine = -1;  // -1: nothing selected
    bool ShowCancel = false;  // "Stornuj vyrobu" shown, "Začít stavět" hidden
    // The detail texts of the selected line and its unit picture (0: the picture area is cleared).
    std::string Name = "Jmeno :";
    std::string Attack = "Utok :";
    std::string Defence = "Obrana :";
    std::string Health = "Healt :";
    std::string Moves;  // a unit's movement points, "Pohyb: 3"; empty for a building
    std::string Price = "Cena :";
    std::string Description = "Popis :";
    std::string Pollution = "Produkce znecisteni : ";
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

// The description the menu shows for a city building's effect code; empty when it has none.
const char* BuildingEffectDescription(int effect);

}  // namespace skyring
