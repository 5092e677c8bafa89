// The map view: the diamond map drawn cell by cell onto the map surface (colour-keyed blits of
// the picture lists), its scrolling by the right-button drag, the table of the cells drawn in
// the last frame and the left-click hit test on it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "screen/assets.h"
#include "world/nation_colours.h"
#include "world/world.h"

namespace skyring::screen {

constexpr int CellRows = 48;
constexpr int CellColumns = 15;   // columns 0..14 are drawn
constexpr int TableColumns = 17;  // the table has room for 17

struct ScreenCell {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t MapX = 0;
    int32_t MapY = 0;
    bool Drawn = false;  // written in the last frame (the cell lay on the map)
};

// Marks with text, found while the map is drawn and written over it by the ImGui layer (the map
// surface has no fonts): positions are on the map surface.
struct MapCityLabel {
    int CentreX = 0, Top = 0;  // the band's top middle, under the city
    std::string Text;          // "Kladno 4"
    NationColour Colour;
};
struct MapStackBadge {
    int X = 0, Y = 0;  // the badge's top-left corner, at the upper right of the unit
    int Count = 0;
    NationColour Colour;  // the owner of the unit on top
};

// Where a unit's marks lie in its 128 x 64 cell: the figure stands on (64, 47), the owner
// chevron below it; the health bar under the chevron, the stack badge above right.
constexpr int HealthBarX = 44, HealthBarY = 62, HealthBarWidth = 40, HealthBarHeight = 5;
constexpr int StackBadgeX = 80, StackBadgeY = 8;
// Under a city picture, the top of its label band.
constexpr int CityLabelY = 56;

class MapView {
public:
    MapView() = default;
    ~MapView();
    MapView(const MapView&) = delete;
    MapView& operator=(const MapView&) = delete;

    // The map surface: 900 x 700 for display size 1, 1100 x 1000 for 2.
    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    SDL_Surface* Surface() const { return surface_; }

    // Turns whole cells of the pixel scroll into steps of the view origin (vx, vy); what is left
    // is the sub-cell offset of the next RenderMap. Returns whether the origin moved.
    bool TakeWholeCells(int32_t& vx, int32_t& vy);
    // Clears the surface and draws every cell on the map at the world's view origin.
    // `titleShown` leaves the units out, as the title screen wants.
    void RenderMap(const GameWorld& world, const GameAssets& assets, bool titleShown = false);
    // The labels and badges of the last RenderMap.
    const std::vector<MapCityLabel>& CityLabels() const { return cityLabels_; }
    const std::vector<MapStackBadge>& StackBadges() const { return stackBadges_; }

    // ---- Dragging with the right button (positions relative to the map surface) ----------
    void BeginDrag(int x, int y);
    void DragTo(int x, int y);  // every rendered frame while dragging
    void EndDrag() { dragging_ = false; }
    bool Dragging() const { return dragging_; }
    int ScrollX() const { return scrollX_; }
    int ScrollY() const { return scrollY_; }
    int SubCellX() const { return dx_; }
    int SubCellY() const { return dy_; }
    // Forgets the pixel scroll (a new or loaded game starts at its view origin).
    void ResetScroll();

    // The map square under a point of the map surface, from the cells drawn in the last
    // frame; false when no cell on the map is there.
    bool HitTest(int x, int y, int& mapX, int& mapY) const;
    int DrawnCellCount() const { return drawnCells_; }
    const ScreenCell& Cell(int row, int column) const { return cells_[row][column]; }

    // Where square (x, y) lies on the surface for the current view (top-left of its cell).
    void SquarePosition(const GameWorld& world, int x, int y, int& left, int& top) const;
    // The inverse: the map point (in squares, fractions allowed) under a point of the surface.
    void SurfaceToSquare(const GameWorld& world, double surfaceX, double surfaceY, double& x, double& y) const;

private:
    void DrawCell(const GameWorld& world, const GameAssets& assets, const udaje& square, int mapX, int mapY, int left,
                  int top, bool titleShown);
    // After every cell: the marks that must not be covered by the cells drawn below them.
    void CollectMarks(const GameWorld& world, int mapX, int mapY, int left, int top);
    void DrawHealthBar(float part, int left, int top);

    struct PendingBar {
        float Part;
        int Left, Top;
    };
    std::vector<PendingBar> healthBars_;
    std::vector<MapCityLabel> cityLabels_;
    std::vector<MapStackBadge> stackBadges_;

    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int32_t scrollX_ = 0, scrollY_ = 0;   // pixel scroll offset (px, py)
    int32_t remainX_ = 0, remainY_ = 0;   // scroll remainder (ax, ay)
    int32_t dx_ = 0, dy_ = 0;             // sub-cell offset of the last frame
    int32_t anchorX_ = 0, anchorY_ = 0;   // drag anchor
    bool dragging_ = false;
    ScreenCell cells_[CellRows][TableColumns]{};
    int drawnCells_ = 0;
};

}  // namespace skyring::screen
