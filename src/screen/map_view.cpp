// Drawing the diamond map. See map_view.h.
#include "screen/map_view.h"

#include <algorithm>
#include <cstdlib>

#include "panels/map_marks.h"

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
    healthBars_.clear();
    cityLabels_.clear();
    stackBadges_.clear();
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
            if (left < width_ && top < height_ && left > -256 && top > -256) {
                DrawCell(world, assets, world.Map[mapX][mapY], mapX, mapY, left, top, titleShown);
                if (!titleShown) CollectMarks(world, mapX, mapY, left, top);
            }
            cell = ScreenCell{left, top, mapX, mapY, true};
            ++drawnCells_;
        }
    }
    for (const PendingBar& bar : healthBars_) DrawHealthBar(bar.Part, bar.Left, bar.Top);
}

void MapView::CollectMarks(const GameWorld& world, int mapX, int mapY, int left, int top) {
    if (!world.OnMap(mapX, mapY)) return;
    if (auto label = CityLabelAt(world, mapX, mapY))
        cityLabels_.push_back(MapCityLabel{left + 64, top + CityLabelY, std::move(label->Text), label->Colour});
    const SquareUnits units = UnitsShownAt(world, mapX, mapY);
    if (units.Count == 0) return;
    if (auto part = HealthPart(world, units.Shown)) healthBars_.push_back(PendingBar{*part, left, top});
    if (units.Count > 1)
        stackBadges_.push_back(MapStackBadge{left + StackBadgeX, top + StackBadgeY, units.Count,
                                             PlayerColour(world, world.Units[units.Shown].Owner)});
}

void MapView::DrawHealthBar(float part, int left, int top) {
    // Green to yellow to red as health runs out, on a black frame that shows the part lost.
    SDL_Rect frame{left + HealthBarX, top + HealthBarY, HealthBarWidth, HealthBarHeight};
    SDL_FillRect(surface_, &frame, SDL_MapRGB(surface_->format, 0, 0, 0));
    const int inner = HealthBarWidth - 2;
    SDL_Rect filled{frame.x + 1, frame.y + 1, std::max(1, int(part * inner + 0.5f)), HealthBarHeight - 2};
    const Uint8 red = part > 0.5f ? Uint8(510 * (1 - part)) : 255;
    const Uint8 green = part > 0.5f ? 220 : Uint8(440 * part);
    SDL_FillRect(surface_, &filled, SDL_MapRGB(surface_->format, red, green, 40));
}

void MapView::DrawCell(const GameWorld& world, const GameAssets& assets, const udaje& square, int mapX, int mapY, int left,
                       int top, bool titleShown) {
    auto flagOf = [&](int player) -> int {
        return player >= 0 && player < int(world.Players.size()) ? world.Players[player].Flag : -1;
    };
    uint8_t v = square.Visibility;
    if (v == VisibilityNeverSeen) {
        // Never seen: fog, so that the explored world ends in a cloud and not in a hole.
        assets.Unexplored.Draw(surface_, left, top);
    } else if (v >= 253) {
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
                // The chevron again over the figure, so that a large unit cannot hide its owner.
                if (flag >= 0) assets.Labels.Draw(size_t(flag) * 4 + 1, surface_, left, top);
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
            if (flag >= 0) assets.Labels.Draw(size_t(flag) * 4 + 1, surface_, left, top);
        }
    }
    // The rim on every side of the square that faces off the map.
    const bool rim[5] = {false, mapX == 1, mapX == world.MapSizeX, mapY == 1, mapY == world.MapSizeY};
    if (mapX >= 1 && mapY >= 1 && mapX <= world.MapSizeX && mapY <= world.MapSizeY)
        for (int side = 1; side <= 4; ++side)
            if (rim[side]) assets.WorldEdge.Draw(size_t(side), surface_, left, top);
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

void MapView::SurfaceToSquare(const GameWorld& world, double surfaceX, double surfaceY, double& x, double& y) const {
    // A square's middle is (left + 64, top + 32) of its cell; undo SquarePosition for it.
    const double sum = (surfaceX - 64 + 188 - dx_) / 64.0;   // x + y + vx + vy
    const double diff = (surfaceY - 32 + 146 - dy_) / 32.0;  // y - x + vy - vx
    x = (sum - diff) / 2 - world.ViewOriginX;
    y = (sum + diff) / 2 - world.ViewOriginY;
}

}  // namespace skyring::screen
