// The overview window. See overview_window.h.
#include "screen/overview_window.h"

#include <algorithm>
#include <array>
#include <string>

#include "panels/map_marks.h"
#include "screen/main_window.h"
#include "world/language.h"

namespace skyring::screen {

namespace {

using TableFunction = OverviewTable (*)(const GameWorld&);

// One of the five table switches: the caption, the function that builds the table from the world,
// and the button's width in pixels.
struct TableButton {
    const char* Caption;  // in the player's language
    TableFunction Make;
    float Width;
};

// Built anew on each call, so Tr gives the captions in the language in force when the window is
// drawn; the order here is the buttons' order from left to right.
std::array<TableButton, 5> Buttons() {
    return {{
        {Tr("Diplomatický přehled"), DiplomaticTable, 153},
        {Tr("Finance a výzkum"), FinanceResearchTable, 129},
        {Tr("Národ"), NationTable, 97},
        {Tr("Města"), CityTable, 97},
        {Tr("Jednotky"), UnitTable, 97},
    }};
}

}  // namespace

// The table is built from the world once here and again only when a button is pressed, so it shows
// the state at that moment and not live changes.
OverviewWindow::OverviewWindow(MainWindow& mainWindow) : ModalWindow(Say("Nepritel")), main_(mainWindow), table_(DiplomaticTable(mainWindow.World())) {}

void OverviewWindow::Draw(Screen& screen) {
    ImGui::TextUnformatted(table_.Title.c_str());
    screen.RememberItem("OverviewTitle");

    // The grid: row 0 and column 0 are fixed headers; columns 90 pixels wide.
    const int columns = std::clamp(table_.ColumnCount(), 1, 64);
    const ImGuiTableFlags flags = ImGuiTableFlags_Borders | ImGuiTableFlags_ScrollX | ImGuiTableFlags_ScrollY |
                                  ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingFixedFit;
    // With no rows the grid is skipped, since the headers below read Rows[0]; the fixed 833 x 385
    // area scrolls both ways when the table is larger.
    if (table_.RowCount() > 0 && ImGui::BeginTable("OverviewGrid", columns, flags, ImVec2(833, 385))) {
        // Freezing one column and one row keeps the row names and the headers in view while the
        // rest scrolls.
        ImGui::TableSetupScrollFreeze(1, 1);
        // The default width is 90; a header that would be cut off widens its column.
        for (int c = 0; c < columns; ++c) {
            // A header row shorter than the column count gives the extra columns an empty header,
            // and so the 90-pixel default.
            const std::string& header = table_.Rows[0].size() > size_t(c) ? table_.Rows[0][size_t(c)] : std::string();
            // The 12 pixels leave room for the cell padding; for example, a header 100 pixels wide
            // gives a column of 112, and one of 60 keeps 90.
            const float width = std::max(90.0f, ImGui::CalcTextSize(header.c_str()).x + 12);
            ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, width);
        }
        // The clipper hands over only the rows in view, so a long unit or city table costs only
        // the visible rows each frame.
        ImGuiListClipper clipper;
        clipper.Begin(table_.RowCount());
        while (clipper.Step()) {
            for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
                ImGui::TableNextRow();
                // Row 0 gets the same dark colour that column 0 gets below, so both header bands
                // look alike.
                if (r == 0) ImGui::TableSetBgColor(ImGuiTableBgTarget_RowBg0, IM_COL32(60, 60, 75, 255));
                const auto& row = table_.Rows[size_t(r)];
                // A row shorter than the column count leaves its last cells empty; cells past the
                // clamped count are not drawn.
                for (int c = 0; c < columns && c < int(row.size()); ++c) {
                    ImGui::TableSetColumnIndex(c);
                    if (c == 0 && r > 0) ImGui::TableSetBgColor(ImGuiTableBgTarget_CellBg, IM_COL32(60, 60, 75, 255));
                    // A row whose PlayerOfRow is 0 or less belongs to no nation and gets no colour
                    // square.
                    if (c == 0 && table_.PlayerOfRow(r) > 0) {
                        // The row's nation in the colour the map gives it.
                        const NationColour nation = PlayerColour(main_.World(), table_.PlayerOfRow(r));
                        const ImVec2 at = ImGui::GetCursorScreenPos();
                        // The square is 4 pixels shorter than a text line and drawn 2 pixels down,
                        // so it sits in the middle of the line.
                        const float side = ImGui::GetTextLineHeight() - 4;
                        ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(at.x, at.y + 2), ImVec2(at.x + side, at.y + 2 + side),
                                                                  IM_COL32(nation.R, nation.G, nation.B, 255), 2);
                        // The dummy reserves the square plus a 4-pixel gap, and SameLine(0, 0)
                        // starts the text right after it.
                        ImGui::Dummy(ImVec2(side + 4, side));
                        ImGui::SameLine(0, 0);
                    }
                    ImGui::TextUnformatted(row[size_t(c)].c_str());
                }
            }
        }
        ImGui::EndTable();
    }
    screen.RememberItem("OverviewGrid");

    ImGui::Spacing();
    const std::array<TableButton, 5> buttons = Buttons();
    for (size_t b = 0; b < buttons.size(); ++b) {
        if (b > 0) ImGui::SameLine();
        // Pressing a button replaces the shown table with one built fresh from the current world,
        // within the same frame.
        if (screen.Button(buttons[b].Caption, ImVec2(buttons[b].Width, 0))) table_ = buttons[b].Make(main_.World());
    }
    ImGui::Spacing();
    if (table_.ShowLegend) {
        ImGui::PushTextWrapPos(833);
        ImGui::TextUnformatted(table_.LegendHeading.c_str());
        ImGui::PopTextWrapPos();
        // The seven bands in three columns wide enough for the longest label.
        for (int i = 0; i < int(table_.LegendLabels.size()); ++i) {
            // Label i goes in column i % 3, at x 8, 298 or 588; every third label starts a new
            // line, so label 4 stands at 298 on the second line.
            if (i % 3 != 0) ImGui::SameLine(8 + 290 * float(i % 3));
            ImGui::TextUnformatted(table_.LegendLabels[size_t(i)].c_str());
        }
    }
    // The close button stays at y 590 whatever the legend takes up; only content reaching lower
    // pushes it further down.
    ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), 590.0f));
    if (screen.Button(Tr("Zavřít okno"), ImVec2(150, 0))) Close();
}

// The window lives only for the modal run, so each opening starts again on a diplomatic table
// built from the current world.
void OpenOverviewWindow(MainWindow& mainWindow) {
    OverviewWindow window(mainWindow);
    mainWindow.GetScreen().RunModal(window);
}


}  // namespace skyring::screen
