// The status texts of the map screen. See map_status.h.
#include "panels/map_status.h"

#include "panels/whole_number.h"
#include "world/language.h"

namespace skyring {

int MonthOfYear(int32_t monthCounter) { return monthCounter < 1 ? 1 : (monthCounter - 1) % 12 + 1; }

int YearOfGame(int32_t monthCounter) { return monthCounter < 1 ? 0 : (monthCounter - 1) / 12; }

const char* MonthName(int month) {
    if (month < 1 || month > 12) return "";
    // Looked up at each call, so that the band follows the language the moment it changes.
    const char* const names[12] = {Tr("leden"),    Tr("únor"),  Tr("březen"), Tr("duben"),
                                   Tr("květen"),   Tr("červen"), Tr("červenec"), Tr("srpen"),
                                   Tr("září"),     Tr("říjen"), Tr("listopad"), Tr("prosinec")};
    return names[month - 1];
}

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
    if (world.Players.size() > 1) status.Money = Format(Tr("Penize: {1}"), WholeNumberText(world.Players[1].Money));
    const int month = MonthOfYear(world.MonthCounter);
    // TRANSLATORS: the month's number in the year and its name, "Mesic: 3 – březen".
    status.Month = Format(Tr("Mesic: {1} – {2}"), month, MonthName(month));
    status.Year = Format(Tr("Rok: {1}"), YearOfGame(world.MonthCounter));
    status.UnitsWithMoves = UnitsWithMovesLeft(world, 1);
    // TRANSLATORS: how many of the player's units may still move this month.
    status.Moves = Format(TrN("S pohybem: {1}", "S pohybem: {1}", uint64_t(status.UnitsWithMoves)), status.UnitsWithMoves);
    return status;
}

}  // namespace skyring
