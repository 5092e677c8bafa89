// The overview tables, written cell by cell in the order the window has always written them:
// where two writes meet in one cell, the later one is what the player sees.
#include "panels/overview_tables.h"

#include <algorithm>

#include "panels/whole_number.h"
#include "world/language.h"

namespace skyring {

// The same Czech texts that PutLegend passes through Tr; a change to one must be made in the other
// too, or these constants no longer match the legend a table carries.
const char* const RelationLegendHeading =
    "Hodnoty udávají vzájemný diplomatický vztah mezi národy....podle hodnoty lze určit stav přes následující tabulku :";
const char* const RelationLegendLabels[7] = {
    " 0..1 000 totalni valka",        " 1001..15 000 valka",
    " 15 001..20 000 catch fire stav", " 20 001..30 000 neutralni stav",
    " 30 001..50 000 mir",            " 50 001..60 000 spojenectvi(aliance)",
    " 60 001..65 535 totalni duvera",
};

namespace {

// Translated at each call (the tables' texts follow the language of the moment), so the texts
// stand here as calls rather than as a table of data.
void PutLegend(OverviewTable& table) {
    table.ShowLegend = true;
    table.LegendHeading = Tr("Hodnoty udávají vzájemný diplomatický vztah mezi národy....podle hodnoty lze určit stav "
                             "přes následující tabulku :");
    table.LegendLabels = {Tr(" 0..1 000 totalni valka"),        Tr(" 1001..15 000 valka"),
                          Tr(" 15 001..20 000 catch fire stav"), Tr(" 20 001..30 000 neutralni stav"),
                          Tr(" 30 001..50 000 mir"),            Tr(" 50 001..60 000 spojenectvi(aliance)"),
                          Tr(" 60 001..65 535 totalni duvera")};
}

// Always at least one row and one column, so Rows[0] exists and ColumnCount is never 0: CityTable
// on a world whose Cities is empty gets one row of seven empty cells. RowPlayer starts as 0 for
// every row.
OverviewTable Prepare(const char* title, int columns, int rows) {
    OverviewTable table;
    table.Title = title;
    table.Rows.assign(size_t(std::max(rows, 1)), std::vector<std::string>(size_t(std::max(columns, 1))));
    table.RowPlayer.assign(table.Rows.size(), 0);
    return table;
}

// Row 0 is the header and stays 0; rows outside the table are ignored.
void MarkRow(OverviewTable& table, int row, int player) {
    if (row > 0 && row < int(table.RowPlayer.size())) table.RowPlayer[size_t(row)] = player;
}

void Put(OverviewTable& table, int column, int row, std::string text) {
    // A relation entry toward a player number beyond the table has no cell; it is left out.
    if (row < 0 || column < 0 || row >= table.RowCount() || column >= table.ColumnCount()) return;
    table.Rows[row][column] = std::move(text);
}

// Plain decimal digits with no grouping; money and research points go through WholeNumberText
// instead.
std::string Number(long long value) { return std::to_string(value); }

// The players with data to show: PlayerCount, but no more than the entries of Players past entry
// 0. With PlayerCount 6 and four entries in Players it is 3, so rows 4 to 6 get no player data. An
// empty Players gives 0, not -1.
int PlayersShown(const GameWorld& world) {
    return std::min<int>(world.PlayerCount, std::max<int>(int(world.Players.size()) - 1, 0));
}

}  // namespace

// The first branch below puts player a's values down column a, the second puts player b's values
// along row b; they meet in the same cells, so the loop order decides. With n = 2 and both players
// known: at a = 1, b = 2, player 1's value toward 2 goes to column 1, row 2 and is then
// overwritten by player 2's value toward 1; at a = 2, b = 1, column 2, row 1 ends with player 1's
// value toward 2. Each cell thus ends with its row player's value toward its column player.
OverviewTable DiplomaticTable(const GameWorld& world) {
    const int n = world.PlayerCount;
    const int known = PlayersShown(world);
    OverviewTable table = Prepare(Tr("DIPLOMATICKÝ PŘEHLED : "), n + 1, n + 1);
    PutLegend(table);
    for (int a = 0; a <= n; ++a) {
        for (int b = 0; b <= n; ++b) {
            if (a == 0 && b != 0) {
                Put(table, 0, b, Number(b));
                MarkRow(table, b, b);
            }
            if (a != 0 && b == 0) Put(table, a, 0, Number(a));
            if (a != 0 && b != 0 && a != b) {
                if (a <= known)
                    for (const RelationEntry& e : world.Players[a].Relations)
                        Put(table, a, int(e.OtherPlayer), Number(e.Value));
                if (b <= known)
                    for (const RelationEntry& e : world.Players[b].Relations)
                        Put(table, int(e.OtherPlayer), b, Number(e.Value));
            }
            if (a == b && a != 0) Put(table, a, b, "------------");
        }
    }
    // Writes the headers again after all relation writes: an entry whose OtherPlayer is 0 lands in
    // row 0 or column 0 and would otherwise replace a header number.
    for (int k = 1; k <= n; ++k) {
        Put(table, 0, k, Number(k));
        Put(table, k, 0, Number(k));
    }
    return table;
}

OverviewTable FinanceResearchTable(const GameWorld& world) {
    const int n = world.PlayerCount;
    // Rows for player numbers up to PlayerCount, filled only up to PlayersShown; the research
    // levels 1 to 10 go to columns 5 to 14.
    OverviewTable table = Prepare(Tr("FINANCE A VÝZKUM :"), 16, n + 1);
    const char* const headers[13] = {
        Tr("Hráč č."),        Tr("Finance"),        Tr("Výzkumné body"),   Tr("Výzk. specializace"),
        Tr("Cíl výzkumu"),    Tr("Úroveň pěchoty"), Tr("Úroveň tanků"),    Tr("Úroveň letectva"),
        Tr("Úroveň námořn."), Tr("Úroveň vesmír"),  Tr("Úroveň budovy"),   Tr("Úroveň skyring"),
        Tr("Úroveň zbraně hromadného ničení"),
    };
    for (int c = 0; c < 13; ++c) Put(table, c, 0, headers[c]);
    for (int p = 1; p <= PlayersShown(world); ++p) {
        const hraciinfo& player = world.Players[p];
        Put(table, 0, p, Number(p));
        MarkRow(table, p, p);
        Put(table, 1, p, WholeNumberText(player.Money));
        Put(table, 2, p, WholeNumberText(player.ResearchPoints));
        Put(table, 3, p, Number(player.TechFocus));
        Put(table, 4, p, Number(player.ResearchTarget));
        for (int level = 1; level <= 10; ++level) Put(table, 4 + level, p, Number(player.ResearchLevel[level]));
    }
    return table;
}

OverviewTable NationTable(const GameWorld& world) {
    const int n = world.PlayerCount;
    OverviewTable table = Prepare(Tr("NÁROD :"), 5, n + 1);
    const char* const headers[5] = {Tr("Hráč č."), Tr("Jméno hráče"), Tr("Jméno národa"), Tr("Agresivita"), Tr("Skupina")};
    for (int c = 0; c < 5; ++c) Put(table, c, 0, headers[c]);
    for (int p = 1; p <= PlayersShown(world); ++p) {
        const hraciinfo& player = world.Players[p];
        Put(table, 0, p, Number(p));
        MarkRow(table, p, p);
        Put(table, 1, p, TrName(player.Name));
        Put(table, 2, p, TrName(player.Nation));
        Put(table, 3, p, Number(player.Aggression));
        Put(table, 4, p, Number(player.Race));
    }
    return table;
}

OverviewTable CityTable(const GameWorld& world) {
    // Row i is entry i of Cities; entry 0 supplies no city, so its row is the header. A city whose
    // Owner is 0 leaves its row unmarked.
    OverviewTable table = Prepare(Tr("MĚSTA :"), 7, int(world.Cities.size()));
    const char* const headers[7] = {Tr("Číslo města"),    Tr("X. souřadnice"),       Tr("Y. souřadnice"),
                                    Tr("Majitel města"),  Tr("Velikost města"),      Tr("Co se právě staví :"),
                                    Tr("Číslo výstavby :")};
    for (int c = 0; c < 7; ++c) Put(table, c, 0, headers[c]);
    for (int i = 1; i < int(world.Cities.size()); ++i) {
        const mesto& city = world.Cities[i];
        Put(table, 0, i, Number(city.Number));
        MarkRow(table, i, city.Owner);
        Put(table, 1, i, Number(city.X));
        Put(table, 2, i, Number(city.Y));
        Put(table, 3, i, Number(city.Owner));
        Put(table, 4, i, Number(city.Size));
        // A unit in production is shown even when a building is set too; "Nic" only when neither
        // is set. ProducingUnit 0 with ProducingBuilding 3 reads "Budova", 3.
        if (city.ProducingUnit >= 1) {
            Put(table, 5, i, Tr("Jednotka"));
            Put(table, 6, i, Number(city.ProducingUnit));
        } else if (city.ProducingBuilding < 1) {
            Put(table, 5, i, Tr("Nic"));
            Put(table, 6, i, "-");
        } else {
            Put(table, 5, i, Tr("Budova"));
            Put(table, 6, i, Number(city.ProducingBuilding));
        }
    }
    return table;
}

OverviewTable UnitTable(const GameWorld& world) {
    OverviewTable table = Prepare(Tr("JEDNOTKY :"), 7, int(world.Units.size()));
    const char* const headers[7] = {Tr("Číslo jednotky"),   Tr("X. souřadnice"),    Tr("Y. souřadnice"),
                                    Tr("Typ jednotky"),     Tr("Majitel jednotky"), Tr("Healt jednotky :"),
                                    Tr("Stav jednotky :")};
    for (int c = 0; c < 7; ++c) Put(table, c, 0, headers[c]);
    // Every entry of Units from 1 gets a row, with no check that the unit is live; column 0 is the
    // index u, not a stored number as in CityTable.
    for (int u = 1; u < int(world.Units.size()); ++u) {
        const jednotka& unit = world.Units[u];
        Put(table, 0, u, Number(u));
        MarkRow(table, u, unit.Owner);
        Put(table, 1, u, Number(unit.X));
        Put(table, 2, u, Number(unit.Y));
        Put(table, 3, u, Number(unit.Type));
        Put(table, 4, u, Number(unit.Owner));
        Put(table, 5, u, Number(unit.Health));
        Put(table, 6, u, Number(unit.Role));
    }
    return table;
}

}  // namespace skyring
