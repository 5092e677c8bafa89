// The map view: the diamond map drawn cell by cell onto the map surface (colour-keyed blits of
// the picture lists), its scrolling by the right-button drag, the table of the cells drawn in
// the last frame and the left-click hit test on it.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "screen/assets.h"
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

private:
    void DrawCell(const GameWorld& world, const GameAssets& assets, const udaje& square, int mapX, int mapY, int left,
                  int top, bool titleShown);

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
