// The status texts of the map screen. See map_status.h.
#include "panels/map_status.h"

#include "panels/whole_number.h"

namespace skyring {

namespace {

const char* const MonthNames[12] = {"leden", "únor",  "březen", "duben",   "květen", "červen",
                                    "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};

}  // namespace

int MonthOfYear(int32_t monthCounter) { return monthCounter < 1 ? 1 : (monthCounter - 1) % 12 + 1; }

int YearOfGame(int32_t monthCounter) { return monthCounter < 1 ? 0 : (monthCounter - 1) / 12; }

const char* MonthName(int month) { return month >= 1 && month <= 12 ? MonthNames[month - 1] : ""; }

int UnitsWithMovesLeft(const GameWorld& world, int player) {
    int count = 0;
    for (size_t u = 1; u < world.Units.size(); ++u) {
        const jednotka& unit = world.Units[u];
        if (unit.IsLive() && unit.Owner == player && unit.Moves > 0) ++count;
    }
    return count;
}

MapStatus DescribeStatus(const GameWorld& world) {
    MapStatus status;
    if (world.Players.size() > 1) status.Money = "Penize: " + WholeNumberText(world.Players[1].Money);
    const int month = MonthOfYear(world.MonthCounter);
    status.Month = "Mesic: " + std::to_string(month) + " – " + MonthName(month);
    status.Year = "Rok: " + std::to_string(YearOfGame(world.MonthCounter));
    status.UnitsWithMoves = UnitsWithMovesLeft(world, 1);
    status.Moves = "S pohybem: " + std::to_string(status.UnitsWithMoves);
    return status;
}

}  // namespace skyring
