// Player 1 of the balance report: a fixed script played through the same operations the map
// screen and its windows use (steps, "Postavit mesto", the production menu), so that it can
// do nothing a person could not.
#pragma once

#include <vector>

#include "balance/balance_game.h"
#include "setup/map_generation.h"
#include "world/world.h"

namespace skyring {

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(BalanceScript script) : script_(script) {}

    // Player 1's part of the current month: walk a builder toward the city site it is meant
    // for and found the city there; the settler also starts a defender in every idle city.
    void PlayMonth(GameWorld& world);

    // The squares of the cities the script founded, in order.
    const std::vector<MapPoint>& FoundedCities() const { return founded_; }

private:
    int CitiesWanted() const { return script_ == BalanceScript::Settler ? 2 : 1; }
    void WorkOnNextCity(GameWorld& world);
    void KeepProducingDefenders(GameWorld& world);

    BalanceScript script_;
    std::vector<MapPoint> founded_;
};

// Whether player 1's builder may found a city on (x, y) as "Postavit mesto" allows it: the
// terrain takes a city, no city stands on or next to it, it is not the gate and no city works
// it. `room` asks in addition for no city within that many squares (0: no more).
bool CitySiteAllowed(const GameWorld& world, int x, int y, int room);

// The step (dx, dy) that brings the unit closest, by walking squares its type may enter past
// no other player's unit or city, to the nearest square that is a city site (with `room`).
// Returns false when no site can be reached; (0, 0) when the unit stands on one.
bool StepTowardCitySite(const GameWorld& world, int unit, int room, int* dx, int* dy);

}  // namespace skyring
