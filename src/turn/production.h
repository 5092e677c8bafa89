// Production: the monthly step that moves a city's stores into the unit and the building it
// is making, and buying the rest of the current item. The production menu that chooses the item
// is panels/production_menu.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

namespace skyring {

// The end-of-turn step for a city with an owner and inhabitants.
void AdvanceProduction(GameWorld& world, int city);

// The city the menu and "Urychlit" work on: the highest-numbered city record on the selected
// square, or 0 when none.
int CityOnSelectedSquare(const GameWorld& world);

// What buying the rest of the city's current item costs; a term whose investment already
// exceeds the cost counts as 0.
int64_t BuyPrice(const GameWorld& world, int city);

enum class BuyOutcome { NoCity, NothingInProduction, NotEnoughMoney, Declined, Bought };
// "Urychlit" for the city on the selected square: asks, refuses or pays with CurrentPlayer's
// money; the item is completed by the next end of turn.
BuyOutcome BuyProduction(GameWorld& world);

}  // namespace skyring
