// The month's sequence: calendar, movement, every city's economy and production, pollution,
// tidying the records, player 1's view, research, the random event, the computer players, and
// handing the game back to player 1.
#include "turn/end_of_turn.h"

#include <limits>
#include <string>

#include "turn/city_economy.h"
#include "turn/pollution.h"
#include "turn/production.h"
#include "turn/raiders.h"
#include "turn/research.h"
#include "turn/visibility.h"
#include "world/notify.h"

namespace skyring {

void RestoreMovementPoints(GameWorld& world) {
    const auto& types = world.Rules.UnitTypes;
    const size_t length = world.Units.size();
    for (size_t i = 1; i < length; ++i) {
        jednotka& unit = world.Units[i];
        if (unit.Owner != 0 && unit.Health != 0 && unit.Type != 0 && unit.Type < types.size())
            unit.Moves = types[unit.Type].MaxMoves;
    }
}

int CompactCities(GameWorld& world) {
    auto& cities = world.Cities;
    const int length = int(cities.size());
    int found = 0;
    for (int c = 1; c < length; ++c) {
        if (cities[c].Owner == 0 && cities[c].Size == 0) {
            found = c;
            break;
        }
    }
    if (found == 0) return 0;

    const int last = length - 1;
    NotifySwitchable(world, SwitchCityMemoryMessages, LogKind::Message,
                     Say("Nastavuji podminku na true pro pozici {1} mesta v pameti", found));
    NotifySwitchable(world, SwitchCityMemoryMessages, LogKind::Message,
                     SayN("Toto mesto ma {1} obyvatel", "Toto mesto ma {1} obyvatel", uint64_t(cities[found].Size),
                          cities[found].Size));
    NotifySwitchable(world, SwitchCityMemoryMessages, LogKind::Message,
                     SayN("Mesto na pozici: {1} v pameti,ktere ma: {2} obyvatel, nahrazuji mestem z pozice{3} v pameti,ktere ma: {4}",
                          "Mesto na pozici: {1} v pameti,ktere ma: {2} obyvatel, nahrazuji mestem z pozice{3} v pameti,ktere ma: {4}",
                          uint64_t(cities[found].Size), found, cities[found].Size, last, cities[last].Size));
    // Squares, units and map marks never name a city number, so moving the record is enough.
    if (found != last) cities[found] = std::move(cities[last]);
    cities.pop_back();
    return found;
}

void EndOfTurn(GameWorld& world, const ComputerPlayersTurn& computerPlayers) {
    const bool renderOnChange = world.Options.On(SwitchRenderOnChange);

    // A saved game may start in the calendar's last month; it stays there rather than wrap.
    if (world.MonthCounter < std::numeric_limits<int32_t>::max()) world.MonthCounter += 1;
    if (renderOnChange) world.UI().SetMapTimer(true);

    RestoreMovementPoints(world);

    // Cities in ascending order; each city's income is booked at once, so later cities see the
    // treasury after the earlier ones. A city destroyed by hunger produces nothing.
    const int cityCount = int(world.Cities.size());
    for (int c = 1; c < cityCount; ++c) {
        ProcessCityTurn(world, c);
        if (world.Cities[c].Owner > 0 && world.Cities[c].Size > 0) AdvanceProduction(world, c);
    }

    SpreadPollution(world);
    CompactUnits(world);
    CompactSquareLists(world);
    CompactCities(world);
    if (!world.Options.On(SwitchSeeEverything)) RefreshVisibility(world);
    if (world.Options.On(SwitchMinimapEveryTurn)) world.UI().RedrawMinimap(120, 120);

    for (int p = 1; p <= world.PlayerCount; ++p) AdvanceResearch(world, p);

    if (world.Options.On(SwitchRandomEvents)) {
        world.Rng.ReseedFromClock();
        if (world.Rng.Next(120) == 0) SpawnRaiderNation(world);
    }

    if (computerPlayers) computerPlayers(world);

    world.CurrentPlayer = 1;
    world.CurrentUnit = 0;
    SelectNextUnit(world, NextUnitView);
    if (renderOnChange) world.UI().SetMapTimer(true);
}

}  // namespace skyring
