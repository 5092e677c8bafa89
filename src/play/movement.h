// The movement rule shared by the map keys and the computer players: stepping a unit onto a
// square (or starting a fight there), taking over a foreign city after a step, and paying
// the movement point.
#pragma once

#include "world/world.h"

namespace skyring {

// Moves unit u into the unit list of (tx, ty) and returns true when it may step there. Returns
// false when nothing moved: the square cannot be entered, or an enemy stands there (then the
// combat window is opened through the port, or, for a unit without attack, the refusal is
// shown when reporter is 1). The caller writes the unit's new X and Y.
bool TryMoveUnit(GameWorld& world, int u, int tx, int ty, int reporter);

// Run after every completed step: a unit with attack on a foreign city square takes the city.
void CheckCityCapture(GameWorld& world, int u);

// Takes one movement point from the current unit and centres the view on it.
void SpendMovementPoint(GameWorld& world);
// The same for any unit number (the builder orders pay with the builder that works).
void SpendUnitMovementPoint(GameWorld& world, int unit);

// The view centred on the unit, as the map keys keep it.
void CentreViewOn(GameWorld& world, int unit);
// The view centred on map square (x, y), as a click on the minimap asks; nothing off the map.
void CentreViewOnSquare(GameWorld& world, int x, int y);

// The city record standing at (x, y): the last match among the cities, or 0.
int CityAt(const GameWorld& world, int x, int y);

// Whether unit u's type has special code c. Reports a unit or type that does not exist.
bool HasSpecialCode(GameWorld& world, int u, int c);

}  // namespace skyring
