// The data of the overview window "Nepritel": the diplomatic, finance and research, nation,
// city and unit tables as grids of text, so that the window only draws them. The texts are in
// the player's language of the moment the table is made.
#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace skyring {

struct OverviewTable {
    std::string Title;                          // the line above the grid
    std::vector<std::vector<std::string>> Rows;  // Rows[row][column]; row 0 and column 0 are headers
    bool ShowLegend = false;                    // the relation bands' legend (diplomatic table only)
    std::string LegendHeading;                  // the legend's heading and its seven band labels,
    std::vector<std::string> LegendLabels;      // filled when ShowLegend
    // The player a row is about (its nation's colour marks the row); 0 for none and the header.
    std::vector<int> RowPlayer;

    int RowCount() const { return int(Rows.size()); }
    int ColumnCount() const { return Rows.empty() ? 0 : int(Rows[0].size()); }
    const std::string& Cell(int column, int row) const { return Rows[row][column]; }
    int PlayerOfRow(int row) const { return row >= 0 && row < int(RowPlayer.size()) ? RowPlayer[row] : 0; }
};

// The legend under the diplomatic table: the heading and the seven band labels, in Czech (a
// table's LegendHeading and LegendLabels have them in the player's language).
extern const char* const RelationLegendHeading;
extern const char* const RelationLegendLabels[7];

OverviewTable DiplomaticTable(const GameWorld& world);
OverviewTable FinanceResearchTable(const GameWorld& world);
OverviewTable NationTable(const GameWorld& world);
OverviewTable CityTable(const GameWorld& world);
OverviewTable UnitTable(const GameWorld& world);

}  // namespace skyring
