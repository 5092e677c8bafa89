// Drawing the diamond map. See map_view.h.
#include "screen/map_view.h"

#include <cstdlib>

namespace skyring::screen {

MapView::~MapView() {
    if (surface_) SDL_FreeSurface(surface_);
}

void MapView::Resize(int width, int height) {
    if (surface_ && width == width_ && height == height_) return;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SurfaceFormat);
    width_ = width;
    height_ = height;
}

void MapView::ResetScroll() {
    scrollX_ = scrollY_ = remainX_ = remainY_ = dx_ = dy_ = 0;
    dragging_ = false;
}

void MapView::BeginDrag(int x, int y) {
    // The original added 19 pixels for the menu bar above its surface; here both the press and
    // every later position are taken on the map surface itself, so the anchor needs nothing.
    dragging_ = true;
    anchorX_ = x - scrollX_;
    anchorY_ = y - scrollY_;
}

void MapView::DragTo(int x, int y) {
    if (!dragging_) return;
    scrollX_ = x - anchorX_;
    scrollY_ = y - anchorY_;
}

bool MapView::TakeWholeCells(int32_t& vx, int32_t& vy) {
    const int32_t startX = vx, startY = vy;
    while (!(remainX_ <= scrollX_ && scrollX_ < remainX_ + 128 && remainY_ <= scrollY_ && scrollY_ < remainY_ + 64)) {
        if (scrollX_ >= remainX_ + 128) {
            ++vx, ++vy, remainX_ += 128;
        } else if (scrollX_ < remainX_) {
            --vx, --vy, remainX_ -= 128;
        }
        if (scrollY_ >= remainY_ + 64) {
            --vx, ++vy, remainY_ += 64;
        } else if (scrollY_ < remainY_) {
            ++vx, --vy, remainY_ -= 64;
        }
    }
    dx_ = scrollX_ - remainX_;
    dy_ = scrollY_ - remainY_;
    return vx != startX || vy != startY;
}

void MapView::RenderMap(const GameWorld& world, const GameAssets& assets, bool titleShown) {
    if (!surface_) return;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    const int32_t vx = world.ViewOriginX, vy = world.ViewOriginY;

    drawnCells_ = 0;
    for (int r = 0; r < CellRows; ++r) {
        int h = r / 2;
        for (int c = 0; c < CellColumns; ++c) {
            ScreenCell& cell = cells_[r][c];
            cell.Drawn = false;
            int mapX = c - vx - h;
            int mapY = c - vy + h + (r % 2);
            if (mapX < 0 || mapX > world.MapSizeX || mapY < 0 || mapY > world.MapSizeY) continue;
            int left = 128 * c - 188 + dx_ + (r % 2) * 64;
            int top = 32 * r - 146 + dy_;
            // Cells wholly outside the surface cost nothing to skip and draw nothing.
            if (left < width_ && top < height_ && left > -256 && top > -256)
                DrawCell(world, assets, world.Map[mapX][mapY], mapX, mapY, left, top, titleShown);
            cell = ScreenCell{left, top, mapX, mapY, true};
            ++drawnCells_;
        }
    }
}

void MapView::DrawCell(const GameWorld& world, const GameAssets& assets, const udaje& square, int mapX, int mapY, int left,
                       int top, bool titleShown) {
    auto flagOf = [&](int player) -> int {
        return player >= 0 && player < int(world.Players.size()) ? world.Players[player].Flag : -1;
    };
    uint8_t v = square.Visibility;
    if (v >= 253) {
        assets.Terrain.Draw(square.Terrain, surface_, left, top);
        if (square.Building != 0)
            assets.Buildings.Draw(square.Building >= FirstSpecialObject ? 0 : square.Building, surface_, left, top);
        if (square.Building == BuildingCity) {
            int flag = flagOf(square.BuildingOwner);
            if (flag >= 0) assets.Flags.Draw(flag, surface_, left, top);
        }
        if (square.SurfaceOwner != 0) {
            int flag = flagOf(square.SurfaceOwner);
            if (flag >= 0) assets.Flags.Draw(flag, surface_, left, top);
        }
        if (!titleShown) {
            for (uint32_t u : square.UnitsHere) {
                if (u == 0 || u >= world.Units.size()) continue;
                const jednotka& unit = world.Units[u];
                if (unit.X != mapX || unit.Y != mapY || unit.Health == 0 || unit.Type == 0 || unit.Owner == 0) continue;
                int flag = flagOf(unit.Owner);
                if (flag >= 0) assets.Labels.Draw(size_t(flag) * 4, surface_, left, top);
                assets.Units.Draw(unit.Type, surface_, left, top);
            }
        }
    } else if (v >= 1) {
        assets.Terrain.Draw(square.Terrain, surface_, left, top);
        if (v < 252) {
            assets.Buildings.Draw(v == 249 ? 0 : v, surface_, left, top);
            // The remembered owner, or the empty player's wash over land seen before.
            int flag = flagOf(square.SurfaceOwner);
            if (flag >= 0) assets.Flags.Draw(flag, surface_, left, top);
        }
    }
    if (!titleShown && world.CurrentUnit > 0 && world.CurrentUnit < int(world.Units.size())) {
        const jednotka& unit = world.Units[world.CurrentUnit];
        if (unit.X == mapX && unit.Y == mapY) {
            int flag = flagOf(unit.Owner);
            if (flag >= 0) assets.Labels.Draw(size_t(flag) * 4, surface_, left, top);
            assets.Units.Draw(0, surface_, left, top);
            assets.Units.Draw(unit.Type, surface_, left, top);
        }
    }
}

bool MapView::HitTest(int x, int y, int& mapX, int& mapY) const {
    // Rows 1..47, cells 1..14, first hit wins, as the game has always walked its table. A cell
    // counts as hit when the point lies inside its diamond: the old 110 x 52 boxes overlapped
    // their neighbours, so a click on the lower half of a square often chose the one above it.
    for (int r = 1; r < CellRows; ++r) {
        for (int c = 1; c < CellColumns; ++c) {
            const ScreenCell& cell = cells_[r][c];
            if (!cell.Drawn) continue;
            int ox = x - (cell.Left + 64);
            int oy = y - (cell.Top + 32);
            if (std::abs(ox) * 32 + std::abs(oy) * 64 <= 64 * 32) {
                mapX = cell.MapX;
                mapY = cell.MapY;
                return true;
            }
        }
    }
    return false;
}

void MapView::SquarePosition(const GameWorld& world, int x, int y, int& left, int& top) const {
    left = 64 * (x + y + world.ViewOriginX + world.ViewOriginY) - 188 + dx_;
    top = 32 * (y - x + world.ViewOriginY - world.ViewOriginX) - 146 + dy_;
}

}  // namespace skyring::screen
