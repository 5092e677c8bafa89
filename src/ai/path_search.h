// The computer units' route search: a bounded wave over a small distance grid around the
// unit, read at the target and optionally written into the unit's tasks as step entries.
#pragma once

#include <cstdint>
#include <vector>

#include "world/world.h"

namespace skyring {

// Passability of (x, y) for the unit: 0 free, 1 enterable but held by a live unit of another
// player, 2 not enterable (also off the map), 3 the moving unit itself is dead.
int SquarePassability(const GameWorld& world, int unit, int x, int y);

// Steps from the unit to (tx, ty), or -1 when not reached within the search. tolerance 0 walks
// only over free squares, 1 also over squares held by other players. write 1 stores the route
// as step tasks (the step next to the unit in force first). Existing tasks are kept.
int32_t FindPath(GameWorld& world, int tx, int ty, int tolerance, int write, int depth, int unit);

// One search's distance grid. Cell (i, j) stands for map square (x0 + i, y0 + j); -1 means
// not reached. Kept in the world's scratch memory and reused, so a search allocates nothing
// once the grid has grown to the largest box asked for.
class PathGrid {
public:
    // Runs the wave for the unit. The grid then answers Read and WriteRoute for any target.
    void Search(GameWorld& world, int unit, int tolerance, int depth);
    // The steps to (tx, ty) as FindPath returns them, with its warnings for a target outside
    // the search box.
    int32_t Read(GameWorld& world, int tx, int ty) const;
    // Writes the route to (tx, ty) into the searched unit's tasks when it is 1 step or more.
    void WriteRoute(GameWorld& world, int tx, int ty) const;

    // Whether the grid holds the search of this unit with these parameters, untouched since.
    bool Holds(uint64_t id) const { return id != 0 && id == id_; }
    uint64_t Id() const { return id_; }

private:
    int32_t Cell(int i, int j) const {
        return (i < 0 || j < 0 || i >= width_ || j >= height_) ? -1 : distance_[size_t(i) * height_ + j];
    }
    int Passability(GameWorld& world, int i, int j);

    uint64_t id_ = 0;
    bool valid_ = false;  // false: the unit may not search; every target reads -1
    int unit_ = 0;
    int depth_ = 0;
    int x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<int32_t> distance_;
    std::vector<int8_t> passability_;  // per cell, -1 until asked: a square is asked once per search
    std::vector<uint8_t> spread_;      // per cell, 1 once it has been a centre
    std::vector<uint8_t> enterable_;   // per terrain type, whether the unit's type may enter it
};

// Reads many targets from one search of a unit. The searches of FindPath (write 0) have no
// effect on the world, so a handler that asks about many squares with the same unit, tolerance
// and depth, and changes nothing in between, gets the same answers from one wave.
class PathQuery {
public:
    PathQuery(GameWorld& world, int unit, int tolerance, int depth)
        : world_(world), unit_(unit), tolerance_(tolerance), depth_(depth) {}
    int32_t Read(int tx, int ty);                 // FindPath (tx, ty, tolerance, 0, depth, unit)
    int32_t ReadAndWrite(int tx, int ty);         // FindPath (tx, ty, tolerance, 1, depth, unit)

private:
    PathGrid& Grid();
    GameWorld& world_;
    int unit_, tolerance_, depth_;
    uint64_t id_ = 0;
};

// The computer players' work memory, kept in GameWorld::AiScratch.
struct ComputerPlayerScratch {
    PathGrid Grid;
    uint64_t NextSearchId = 1;
    int64_t PathSearches = 0;  // waves run since the world was made (the bench reports it)
};
ComputerPlayerScratch& AiScratch(GameWorld& world);

}  // namespace skyring
