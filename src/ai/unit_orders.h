// What computer units do by role: builders look for city sites and fields, found cities and
// lay fields; fighting units go home, hunt, and fight what blocks their path.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// Role 0, builder: a city site, else a field site, else a road where it stands, else a
// random step.
void BuilderLogic(GameWorld& world, int unit);
// How good (x, y) is for a new city, looking r squares around it; 0 off the map or near a city.
int64_t ScoreCitySite(const GameWorld& world, int x, int y, int r);
// Role 2: founds the city of the goal in force where the builder stands.
void FoundCityHere(GameWorld& world, int unit);
// Role 3: lays a field where the unit stands.
void LayField(GameWorld& world, int unit);

// Role 0, not a builder, chosen at random: walks to the first own city it can reach.
void GoHome(GameWorld& world, int unit);
// Role 5: looks for an enemy near the hunter and sends the hunter's square against it.
// Returns false when it changed nothing at all (no relation changed, no random number drawn,
// no route written): the same call would then do nothing again.
bool HuntNearby(GameWorld& world, int unit);
// The step task at `position` is blocked: fight what stands there, or search again.
void StepBlocked(GameWorld& world, int unit, int position);
// Unit a attacks unit d: through the combat window when player 1 takes part, at once otherwise.
void ComputerFight(GameWorld& world, int a, int d);
// A computer bomb unit arms itself where it stands.
void ArmComputerBomb(GameWorld& world, int a);

}  // namespace skyring
