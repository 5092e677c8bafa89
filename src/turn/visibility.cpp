// The monthly ageing of player 1's view of the map and the sight of player 1's possessions.
#include "turn/visibility.h"

namespace skyring {

namespace {

inline uint8_t Remembered(uint8_t building) {
    if (building == BuildingNone) return VisibilityRememberedEmpty;
    // Code 252 stays 252 (shown like a remembered empty square); only 253..255 need replacing.
    return building >= VisibilityFading ? VisibilityRememberedSpecial : building;
}

constexpr int CitySight = 2;  // the widest reveal: a city of player 1 sees two squares around

// Ages player 1's view of column x: 255 -> 254 -> 253 -> what stood there when last seen.
void AgeColumn(GameWorld& world, int x) {
    udaje* column = world.Map[x];
    for (int y = 1; y <= world.MapSizeY; ++y) {
        udaje& s = column[y];
        switch (s.Visibility) {
            case VisibilityFading: s.Visibility = Remembered(s.Building); break;
            case VisibilityAgeing: s.Visibility = VisibilityFading; break;
            case VisibilityInView: s.Visibility = VisibilityAgeing; break;
            default: break;
        }
    }
}

// Reveals what player 1's cities, square buildings and units on column x see.
void SightColumn(GameWorld& world, int x) {
    const auto& units = world.Units;
    const udaje* column = world.Map[x];
    for (int y = 1; y <= world.MapSizeY; ++y) {
        const udaje& s = column[y];
        if (s.SurfaceOwner == 1 && s.Building == BuildingCity)
            RevealAround(world, x, y, CitySight);
        else if (s.SurfaceOwner == 1 && s.Building > BuildingCity)
            RevealAround(world, x, y, 1);
        for (uint32_t number : s.UnitsHere) {
            if (number == 0 || number >= units.size()) continue;
            const jednotka& unit = units[number];
            if (unit.Owner == 1 && unit.Type != 0 && unit.Health != 0) {
                RevealAround(world, x, y, 1);
                break;  // one reveal covers every other unit of player 1 here
            }
        }
    }
}

}  // namespace

void RefreshVisibility(GameWorld& world) {
    const int sizeX = world.MapSizeX;
    const int sizeY = world.MapSizeY;
    if (sizeX < 1 || sizeY < 1 || world.Map.Columns() < sizeX + 1 || world.Map.Rows() < sizeY + 1) return;

    // The rules age the whole map, then reveal. A reveal from column x reaches no further than
    // column x + CitySight, so ageing runs that many columns ahead of the sight: every column
    // is aged before anything is revealed on it, as with two passes, and the map is read once.
    for (int x = 1; x <= CitySight && x <= sizeX; ++x) AgeColumn(world, x);
    for (int x = 1; x <= sizeX; ++x) {
        if (x + CitySight <= sizeX) AgeColumn(world, x + CitySight);
        SightColumn(world, x);
    }
}

}  // namespace skyring
