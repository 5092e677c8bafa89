// The route search of the computer units and its reusable grid.
#include "ai/path_search.h"

#include <algorithm>
#include <string>

#include "ai/ai_constants.h"
#include "ai/tasks.h"
#include "world/notify.h"

namespace skyring {

ComputerPlayerScratch& AiScratch(GameWorld& world) {
    if (!world.AiScratch) world.AiScratch = std::make_shared<ComputerPlayerScratch>();
    return *static_cast<ComputerPlayerScratch*>(world.AiScratch.get());
}

int SquarePassability(const GameWorld& world, int unit, int x, int y) {
    const jednotka& mover = world.Units[unit];
    if (mover.Health == 0) return 3;
    bool held = false;
    if (world.OnMap(x, y)) {
        const auto& units = world.Units;
        for (uint32_t entry : world.Map[x][y].UnitsHere) {
            if (entry == 0 || entry >= units.size()) continue;
            const jednotka& other = units[entry];
            if (other.Owner == 0) continue;
            if (other.Type != 0 && other.Health != 0 && other.Owner != mover.Owner) {
                held = true;
                break;
            }
        }
    }
    if (!CanEnterSquare(world, unit, x, y, EnterSubject::Unit)) return 2;
    return held ? 1 : 0;
}

namespace {
// The order in which a centre tries its neighbours; it decides which cells a sweep reaches
// first, so it is part of the game.
constexpr int NeighbourOrder[8][2] = {{-1, -1}, {0, -1}, {-1, 0}, {1, -1}, {-1, 1}, {0, 1}, {1, 0}, {1, 1}};
}  // namespace

// SquarePassability for the searched unit, with the terrain rule read from the table that
// Search filled for the unit's type (the unit is alive and its type valid during a search).
int PathGrid::Passability(GameWorld& world, int i, int j) {
    int8_t& known = passability_[size_t(i) * height_ + j];
    if (known >= 0) return known;
    const int x = x0_ + i, y = y0_ + j;
    if (!world.OnMap(x, y)) return known = 2;
    const udaje& square = world.Map[x][y];
    if (square.Terrain >= enterable_.size() || !enterable_[square.Terrain]) return known = 2;
    known = 0;
    const auto& units = world.Units;
    const int owner = units[unit_].Owner;
    for (uint32_t entry : square.UnitsHere) {
        if (entry == 0 || entry >= units.size()) continue;
        const jednotka& other = units[entry];
        if (other.Owner != 0 && other.Type != 0 && other.Health != 0 && other.Owner != owner) return known = 1;
    }
    return known;
}

void PathGrid::Search(GameWorld& world, int unit, int tolerance, int depth) {
    ComputerPlayerScratch& scratch = AiScratch(world);
    id_ = scratch.NextSearchId++;
    scratch.PathSearches += 1;
    unit_ = unit;
    depth_ = depth;
    valid_ = false;
    width_ = height_ = 0;
    if (unit < 1 || unit >= int(world.Units.size()) || depth < 0) return;
    const jednotka& u = world.Units[unit];
    if (u.Health == 0 || u.Type == 0 || u.Type >= world.Rules.UnitTypes.size() || u.Owner == 0) return;
    if (u.X > world.MapSizeX || u.Y > world.MapSizeY || u.X <= 0 || u.Y <= 0) return;
    valid_ = true;
    enterable_.resize(world.Rules.TerrainTypes.size());
    for (size_t t = 0; t < enterable_.size(); ++t) enterable_[t] = TerrainEnterable(world, u.Type, int(t));
    x0_ = std::max(u.X - depth, 1);
    y0_ = std::max(u.Y - depth, 1);
    x1_ = std::min(u.X + depth, world.MapSizeX);
    y1_ = std::min(u.Y + depth, world.MapSizeY);
    // Only the box and its one extra column and row can ever be set; the rest of the
    // (2 x depth + 2)-wide grid of the rules stays -1, which Cell answers for.
    width_ = x1_ - x0_ + 2;
    height_ = y1_ - y0_ + 2;
    const size_t cells = size_t(width_) * size_t(height_);
    distance_.assign(cells, -1);
    passability_.assign(cells, -1);
    spread_.assign(cells, 0);
    const int ui = u.X - x0_, uj = u.Y - y0_;
    distance_[size_t(ui) * height_ + uj] = 0;

    // The sweep's centres run from the third column and row of the box to its last; a cell is
    // updated in place, so a value set early in a sweep spreads further in the same sweep.
    // Three shortcuts leave the grid exactly as the plain sweeps would: centres outside the
    // block of set cells hold nothing; a sweep that sets nothing leaves every later sweep
    // nothing to set; and a centre, once it has tried its neighbours, never sets anything
    // again (each neighbour was set then or can never be entered), so it is tried only once.
    int minI = ui, maxI = ui, minJ = uj, maxJ = uj;
    const int lastI = x1_ - x0_, lastJ = y1_ - y0_;
    int32_t* const grid = distance_.data();
    uint8_t* const spread = spread_.data();
    for (int sweep = 0; sweep < depth; ++sweep) {
        bool changed = false;
        for (int i = std::max(2, minI); i <= lastI && i <= maxI; ++i) {
            for (int j = std::max(2, minJ); j <= lastJ && j <= maxJ; ++j) {
                const size_t centre = size_t(i) * height_ + j;
                const int32_t v = grid[centre];
                if (v < 0 || spread[centre]) continue;
                spread[centre] = 1;
                for (const auto& step : NeighbourOrder) {
                    const int ni = i + step[0], nj = j + step[1];
                    int32_t& cell = grid[size_t(ni) * height_ + nj];
                    if (cell != -1 || Passability(world, ni, nj) > tolerance) continue;
                    cell = v + 1;
                    changed = true;
                    minI = std::min(minI, ni);
                    maxI = std::max(maxI, ni);
                    minJ = std::min(minJ, nj);
                    maxJ = std::max(maxJ, nj);
                }
            }
        }
        if (!changed) break;
    }
}

int32_t PathGrid::Read(GameWorld& world, int tx, int ty) const {
    if (!valid_) return -1;
    if (!world.OnMap(tx, ty)) return -1;
    const int i = tx - x0_, j = ty - y0_;
    const int length = 2 * depth_ + 1;
    if (i < length && j < length) {
        if (i < 1 || j < 1) return -1;
        return Cell(i, j);
    }
    {
        const jednotka& u = world.Units[unit_];
        auto warn = [&world](const Phrase& text) {
            NotifySwitchable(world, SwitchSolvedProblemMessages, LogKind::Warning, text);
        };
        warn(Say("PROBLEM x-pocatek1: {1}PROBLEM y-pocatek2 {2}PROBLEM delka pole jen {3}", i, j, length));
        warn(Say("PROBLEM jednotky[indexjednotky].x: {1}PROBLEM y-pocatek2 {2}PROBLEM hloubka {3}", u.X, u.Y, depth_));
        warn(Say("PROBLEM x: {1}PROBLEM y {2}", tx, ty));
        warn(Say("PROBLEM pocatek1: {1}PROBLEM pocatek2 {2}", x0_, y0_));
    }
    return -1;
}

void PathGrid::WriteRoute(GameWorld& world, int tx, int ty) const {
    int ci = tx - x0_, cj = ty - y0_;
    int32_t current = Cell(ci, cj);
    if (!valid_ || current <= 0) return;
    TaskWriter tasks(world, unit_);
    tasks.Add(TaskStep, tx, ty);
    const int last = 2 * depth_ + 1;
    for (int32_t step = 1; step < Cell(tx - x0_, ty - y0_); ++step) {
        bool found = false;
        for (int i = ci - 1; i <= ci + 1 && !found; ++i) {
            for (int j = cj - 1; j <= cj + 1; ++j) {
                if (i < 0 || i > last || j < 0 || j > last || Cell(i, j) + 1 != current) continue;
                ci = i;
                cj = j;
                found = true;
                break;
            }
        }
        if (!found) return;  // cannot happen: every reached cell was set from a neighbour one less
        current -= 1;
        const int x = x0_ + ci, y = y0_ + cj;
        if (SquarePassability(world, unit_, x, y) > 1) {
            const jednotka& u = world.Units[unit_];
            NotifyDebug(world, Say("ZAPISUJI CIL,KAM SE NELZE DOSTAT a to X: {1} Y: {2} jednotka stoji na X: {3} Y: {4}", x, y,
                                   u.X, u.Y));
        }
        tasks.Add(TaskStep, x, y);
    }
}

int32_t FindPath(GameWorld& world, int tx, int ty, int tolerance, int write, int depth, int unit) {
    PathGrid& grid = AiScratch(world).Grid;
    grid.Search(world, unit, tolerance, depth);
    const int32_t result = grid.Read(world, tx, ty);
    if (write == 1 && result > 0) grid.WriteRoute(world, tx, ty);
    return result;
}

PathGrid& PathQuery::Grid() {
    PathGrid& grid = AiScratch(world_).Grid;
    if (!grid.Holds(id_)) {
        grid.Search(world_, unit_, tolerance_, depth_);
        id_ = grid.Id();
    }
    return grid;
}

int32_t PathQuery::Read(int tx, int ty) { return Grid().Read(world_, tx, ty); }

int32_t PathQuery::ReadAndWrite(int tx, int ty) {
    PathGrid& grid = Grid();
    const int32_t result = grid.Read(world_, tx, ty);
    if (result > 0) grid.WriteRoute(world_, tx, ty);
    return result;
}

}  // namespace skyring
