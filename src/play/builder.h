// Builder orders on the selected square: founding a city ("Postavit mesto", key "b"), laying a
// field ("Postavit pole", "p") and a road ("Postavit cestu", "r"), and the general BuildOnSquare
// they all end in.
#pragma once

#include "world/world.h"

namespace skyring {

// Writes newCode on the selected square for owner, when the square is not worked by another
// city (and is not worked at all for a city), a builder of the current player with a movement
// point stands there, the square holds none of b1..b3 and the terrain allows the code. The
// builder pays one movement point; a city uses it up. Every refusal is shown. Returns whether
// it was built.
bool BuildOnSquare(GameWorld& world, int b1, int b2, int b3, int newCode, int owner);

// "Postavit mesto": refused next to another city or on the Skyring gate, else BuildOnSquare.
bool FoundCity(GameWorld& world);
// "Postavit pole" / "Postavit cestu", completing a field with road where the other half stands.
// Nothing at all happens on special objects (249 and up).
bool BuildField(GameWorld& world);
bool BuildRoad(GameWorld& world);

}  // namespace skyring
