// What the main window writes over the drawn map in its ImGui layer: the city labels and stack
// badges the map view found, the hovered square's tooltip, and the map view's outline on the
// minimap. The texts come from panels/ (map_marks, square_tooltip); only the pixels are here.
#include <algorithm>
#include <string>

#include "panels/map_marks.h"
#include "panels/square_tooltip.h"
#include "screen/main_window.h"

namespace skyring::screen {

namespace {

// A square must stay under the resting cursor this long before its tooltip shows.
constexpr uint64_t TooltipDelayMs = 450;
constexpr float LabelFontSize = 13.0f;

ImU32 Colour(NationColour c, int alpha = 255) { return IM_COL32(c.R, c.G, c.B, alpha); }

}  // namespace

void MainWindow::DrawMapMarks() {
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    ImFont* font = screen_.Fonts().Status ? screen_.Fonts().Status : ImGui::GetFont();
    const float ox = float(MapLeft()), oy = float(MapTop());
    draw->PushClipRect(ImVec2(ox, oy), ImVec2(ox + mapView_.Width(), oy + mapView_.Height()), true);
    for (const MapCityLabel& label : mapView_.CityLabels()) {
        const ImVec2 size = font->CalcTextSizeA(LabelFontSize, FLT_MAX, 0, label.Text.c_str());
        const float x = ox + label.CentreX - size.x / 2, y = oy + label.Top;
        // A dark band under a light text: readable on snow, sand, sea and forest alike.
        draw->AddRectFilled(ImVec2(x - 4, y - 1), ImVec2(x + size.x + 4, y + size.y + 2), IM_COL32(12, 12, 16, 210), 3);
        // The nation's own colour as a stripe under the name; the name in it, lifted where the
        // colour is too dark to read on the band.
        draw->AddRectFilled(ImVec2(x - 3, y + size.y), ImVec2(x + size.x + 3, y + size.y + 2), Colour(label.Colour));
        draw->AddText(font, LabelFontSize, ImVec2(x, y), Colour(ReadableOnDark(label.Colour)), label.Text.c_str());
    }
    for (const MapStackBadge& badge : mapView_.StackBadges()) {
        const std::string count = std::to_string(badge.Count);
        const ImVec2 size = font->CalcTextSizeA(LabelFontSize, FLT_MAX, 0, count.c_str());
        const float x = ox + badge.X, y = oy + badge.Y;
        const float w = std::max(16.0f, size.x + 8), h = size.y + 2;
        draw->AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + h), IM_COL32(12, 12, 16, 220), 4);
        draw->AddRect(ImVec2(x, y), ImVec2(x + w, y + h), Colour(badge.Colour), 4, 0, 1.5f);
        draw->AddText(font, LabelFontSize, ImVec2(x + (w - size.x) / 2, y + 1), IM_COL32(255, 255, 255, 255), count.c_str());
    }
    draw->PopClipRect();
}

void MainWindow::DrawHoverTooltip() {
    const int mx = screen_.MouseX(), my = screen_.MouseY();
    int x = 0, y = 0;
    const bool onMap = mx >= MapLeft() && mx < MapLeft() + mapView_.Width() && my >= MapTop() &&
                       my < MapTop() + mapView_.Height() && !screen_.ModalOpen() && !mapView_.Dragging() &&
                       !ImGui::GetIO().WantCaptureMouse && mapView_.HitTest(mx - MapLeft(), my - MapTop(), x, y);
    if (!onMap) {
        hoverX_ = hoverY_ = -1;
        return;
    }
    const uint64_t now = screen_.Now();
    if (x != hoverX_ || y != hoverY_ || mx != hoverMouseX_ || my != hoverMouseY_) {
        // Any movement starts the wait again: the tooltip is for a resting cursor.
        hoverX_ = x;
        hoverY_ = y;
        hoverMouseX_ = mx;
        hoverMouseY_ = my;
        hoverSince_ = now;
        return;
    }
    if (now - hoverSince_ < TooltipDelayMs) return;
    const SquareTooltip tip = DescribeSquare(world_, x, y);
    if (tip.Lines.empty()) return;
    ImGui::BeginTooltip();
    for (size_t i = 0; i < tip.Lines.size(); ++i) {
        if (i == 0) ImGui::TextDisabled("%s", tip.Lines[i].c_str());
        else ImGui::TextUnformatted(tip.Lines[i].c_str());
    }
    ImGui::EndTooltip();
    tooltipShown_ = true;
}

void MainWindow::DrawViewOnMinimap() {
    // The four corners of the map view, as map points, drawn onto the minimap: on the rotated
    // minimap the view is a slanted four-sided figure.
    if (world_.MapSizeX <= 0 || world_.MapSizeY <= 0) return;
    const double corners[4][2] = {{0, 0}, {double(mapView_.Width()), 0}, {double(mapView_.Width()), double(mapView_.Height())},
                                  {0, double(mapView_.Height())}};
    ImVec2 points[4];
    for (int i = 0; i < 4; ++i) {
        double mapX = 0, mapY = 0;
        mapView_.SurfaceToSquare(world_, corners[i][0], corners[i][1], mapX, mapY);
        float px = 0, py = 0;
        MinimapPoint(world_, mapX, mapY, px, py);
        points[i] = ImVec2(float(MinimapX()) + px, float(MinimapY()) + py);
    }
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    draw->PushClipRect(ImVec2(float(MinimapX()), float(MinimapY())), ImVec2(float(MinimapX()) + 120, float(MinimapY()) + 120), true);
    draw->AddPolyline(points, 4, IM_COL32(255, 255, 255, 230), ImDrawFlags_Closed, 1.5f);
    draw->PopClipRect();
}

}  // namespace skyring::screen
