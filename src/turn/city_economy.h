// A city's month: buildings, specialists and worked squares fill the stores and the owner's
// treasury, the people eat, and the city grows or starves. Also the numbering of the thirteen
// squares a city works, which the city window, capture and the computer players share.
#pragma once

#include "world/world.h"

namespace skyring {

struct SquarePosition {
    int X = 0;
    int Y = 0;
};

// The square of a work-area slot 1..13 of the city; (0, 0) for any other slot or city number.
// The square may lie off the map: callers check world.OnMap.
SquarePosition CitySlotSquare(const GameWorld& world, int city, int slot);

// The whole monthly economy of one city (nothing for a missing or destroyed city).
void ProcessCityTurn(GameWorld& world, int city);
// Adds the yield of one worked square of the city's work area to its stores.
void AddWorkedSquareYield(GameWorld& world, int slot, int city, int x, int y);
// Gives the inhabitant gained by growth the free square with the best food, or makes it a
// money specialist when no square is free.
void PlaceNewInhabitant(GameWorld& world, int city);
// Removes one inhabitant: a specialist first, else the farmer on the poorest square; a city of
// one inhabitant is destroyed (Owner and Size 0) and waits for CompactCities.
void ShrinkCity(GameWorld& world, int city);

}  // namespace skyring
