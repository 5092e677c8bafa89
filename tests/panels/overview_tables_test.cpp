// The overview window's tables: their size, headers and cells in write order.
#include "panels/overview_tables.h"
#include "ai/fixture.h"
#include "panels/in_english.h"

namespace skyring::testing {
namespace {

class Overview : public AiWorld {};

// Cells are addressed as Cell(column, row). Row 0 and column 0 hold the player numbers, so one
// player gives a 2 by 2 table with a blank corner.
TEST_F(Overview, DiplomaticTableForOnePlayer) {
    BuildFixtureWorld(world, 12, 1);
    const OverviewTable t = DiplomaticTable(world);
    EXPECT_EQ(t.Title, "DIPLOMATICKÝ PŘEHLED : ");
    EXPECT_TRUE(t.ShowLegend);
    ASSERT_EQ(t.RowCount(), 2);
    ASSERT_EQ(t.ColumnCount(), 2);
    EXPECT_EQ(t.Cell(0, 0), "");
    EXPECT_EQ(t.Cell(1, 0), "1");
    EXPECT_EQ(t.Cell(0, 1), "1");
    EXPECT_EQ(t.Cell(1, 1), "------------");
}

TEST_F(Overview, DiplomaticTableShowsRowPlayersValueTowardColumnExceptTheLastColumn) {
    // Each relation pair is the other player's number and this player's value toward them. Three
    // players give four rows, counting the header.
    world.Players[1].Relations = {{2, 100}, {3, 300}};
    world.Players[2].Relations = {{1, 2000}, {3, 2300}};
    world.Players[3].Relations = {{1, 3100}, {2, 3200}};
    const OverviewTable t = DiplomaticTable(world);
    ASSERT_EQ(t.RowCount(), 4);
    // Column 1: player r's value toward 1.
    EXPECT_EQ(t.Cell(1, 2), "2000");
    EXPECT_EQ(t.Cell(1, 3), "3100");
    EXPECT_EQ(t.Cell(2, 1), "100");
    EXPECT_EQ(t.Cell(2, 3), "3200");
    // The last column's rows below n - 1 show player n's value toward the row's player.
    EXPECT_EQ(t.Cell(3, 1), "3100");
    EXPECT_EQ(t.Cell(3, 2), "2300");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(t.Cell(k, k), "------------");
}

TEST_F(Overview, APlayerWhoMetNobodyShowsEmptyCells) {
    world.Players[1].Relations = {{2, 100}};
    world.Players[2].Relations = {{1, 2000}};
    const OverviewTable t = DiplomaticTable(world);
    // Player 3 has no entries, so every cell needing its value, or a value toward it, stays empty,
    // in the last column as elsewhere.
    EXPECT_EQ(t.Cell(3, 1), "");
    EXPECT_EQ(t.Cell(1, 3), "");
    EXPECT_EQ(t.Cell(3, 2), "");
    // An entry toward a player beyond the table has no cell and is left out.
    world.Players[3].Relations = {{9, 5}};
    // Player 9 has no column in a three-player table, and building the table must still succeed.
    EXPECT_NO_THROW(DiplomaticTable(world));
}

TEST_F(Overview, FinanceAndNationRows) {
    // Money and research points are shown rounded to the even neighbour: 1234.5 becomes 1234 and
    // 7.5 becomes 8.
    world.Players[2].Money = 1234.5L;  // halves to even
    world.Players[2].ResearchPoints = 7.5L;
    world.Players[2].ResearchLevel[1] = 3;
    world.Players[2].ResearchLevel[10] = 9;
    world.Players[2].Aggression = 120;
    world.Players[2].Nation = "Severane";
    const OverviewTable f = FinanceResearchTable(world);
    ASSERT_EQ(f.ColumnCount(), 16);
    ASSERT_EQ(f.RowCount(), 4);
    EXPECT_EQ(f.Cell(0, 0), "Hráč č.");
    EXPECT_EQ(f.Cell(12, 0), "Úroveň zbraně hromadného ničení");
    EXPECT_EQ(f.Cell(13, 0), "");
    EXPECT_EQ(f.Cell(1, 2), "1234");
    EXPECT_EQ(f.Cell(2, 2), "8");
    // Research levels sit at column field + 4: field 1 lands in column 5 and field 10 in column
    // 14.
    EXPECT_EQ(f.Cell(5, 2), "3");
    EXPECT_EQ(f.Cell(14, 2), "9");
    EXPECT_EQ(f.Cell(15, 2), "");
    world.Players[3].Money = -0.4L;
    // Rounding -0.4 gives zero, and the cell reads "0" with no minus sign.
    EXPECT_EQ(FinanceResearchTable(world).Cell(1, 3), "0");

    const OverviewTable n = NationTable(world);
    ASSERT_EQ(n.ColumnCount(), 5);
    EXPECT_EQ(n.Cell(1, 2), "Hrac 2");
    EXPECT_EQ(n.Cell(2, 2), "Severane");
    EXPECT_EQ(n.Cell(3, 2), "120");
    EXPECT_EQ(n.Cell(4, 2), "1");
}

TEST_F(Overview, CityRowsSayWhatIsBuilt) {
    // City takes x, y and owner. c stands at 3,9 for player 1, which its cells and its row owner
    // confirm, and rows are numbered by city.
    const int a = City(3, 3, 2);
    const int b = City(8, 8, 3);
    const int c = City(3, 9, 1);
    world.Cities[a].ProducingUnit = 14;
    world.Cities[b].ProducingBuilding = 2;
    const OverviewTable t = CityTable(world);
    EXPECT_EQ(t.Title, "MĚSTA :");
    ASSERT_EQ(t.RowCount(), 4);
    EXPECT_EQ(t.Cell(5, 0), "Co se právě staví :");
    EXPECT_EQ(t.Cell(5, a), "Jednotka");
    EXPECT_EQ(t.Cell(6, a), "14");
    EXPECT_EQ(t.Cell(5, b), "Budova");
    EXPECT_EQ(t.Cell(6, b), "2");
    EXPECT_EQ(t.Cell(5, c), "Nic");
    EXPECT_EQ(t.Cell(6, c), "-");
    EXPECT_EQ(t.Cell(1, c), "3");
    EXPECT_EQ(t.Cell(2, c), "9");
    // Each row is marked with its owner, whose colour the window shows; the header with no one.
    EXPECT_EQ(t.PlayerOfRow(0), 0);
    EXPECT_EQ(t.PlayerOfRow(a), 2);
    EXPECT_EQ(t.PlayerOfRow(c), 1);
    // A row number past the table gives owner 0, like the header row.
    EXPECT_EQ(t.PlayerOfRow(99), 0);
}

TEST_F(Overview, UnitRowsIncludeFreeSlots) {
    const int u = Place(4, 5, Tank, 2);
    const int dead = Place(6, 6, Infantry, 3);
    // The killed unit's slot remains a row: its number followed by zeros, owned by no one.
    KillUnit(world, dead);
    world.Units[u].Role = 5;
    const OverviewTable t = UnitTable(world);
    ASSERT_EQ(t.RowCount(), 3);
    // The live row begins with its slot number and x, y. Column 5 holds health, as its header
    // says, and the last cell is the role set above.
    const std::vector<std::string> live = {"1", "4", "5", "2", "2", "20", "5"};
    const std::vector<std::string> free = {"2", "0", "0", "0", "0", "0", "0"};
    EXPECT_EQ(t.Rows[u], live);
    EXPECT_EQ(t.Rows[dead], free);
    EXPECT_EQ(t.PlayerOfRow(u), 2);
    EXPECT_EQ(t.PlayerOfRow(dead), 0) << "a free slot belongs to no one";
    EXPECT_EQ(t.Cell(5, 0), "Healt jednotky :");
}

// The legend is kept twice (the table's, in the player's language, and the Czech constants):
// in Czech they read the same.
TEST_F(Overview, TheLegendOfTheTableIsTheWrittenOneInCzech) {
    const OverviewTable t = DiplomaticTable(world);
    EXPECT_EQ(t.LegendHeading, RelationLegendHeading);
    ASSERT_EQ(t.LegendLabels.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(t.LegendLabels[size_t(i)], RelationLegendLabels[i]);
    EXPECT_TRUE(CityTable(world).LegendLabels.empty());
}

TEST_F(Overview, TablesInEnglish) {
    const int a = City(3, 3, 2);
    world.Cities[a].ProducingUnit = 14;
    // While english lives, the same builders word titles, headers, legends and cells in English,
    // and the legend's numbers gain thousands separators.
    const InEnglish english;
    ASSERT_TRUE(english.Active());
    const OverviewTable d = DiplomaticTable(world);
    EXPECT_EQ(d.Title, "DIPLOMATIC OVERVIEW: ");
    EXPECT_EQ(d.LegendLabels[1], " 1,001..15,000 war");
    const OverviewTable c = CityTable(world);
    EXPECT_EQ(c.Cell(5, 0), "Now building:");
    EXPECT_EQ(c.Cell(5, a), "Unit");
    EXPECT_EQ(FinanceResearchTable(world).Cell(12, 0), "Mass destruction level");
    EXPECT_EQ(UnitTable(world).Cell(5, 0), "Unit health:");
}

}  // namespace
}  // namespace skyring::testing
