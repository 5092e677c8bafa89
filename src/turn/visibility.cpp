// The monthly ageing of player 1's view of the map and the sight of player 1's possessions.
#include "turn/visibility.h"

namespace skyring {

namespace {

inline uint8_t Remembered(uint8_t building) {
    if (building == BuildingNone) return VisibilityRememberedEmpty;
    return building > VisibilityRememberedSpecial ? VisibilityRememberedSpecial : building;
}

}  // namespace

void RefreshVisibility(GameWorld& world) {
    const int sizeX = world.MapSizeX;
    const int sizeY = world.MapSizeY;
    if (sizeX < 1 || sizeY < 1 || world.Map.Columns() < sizeX + 1 || world.Map.Rows() < sizeY + 1) return;

    for (int x = 1; x <= sizeX; ++x) {
        udaje* column = world.Map[x];
        for (int y = 1; y <= sizeY; ++y) {
            udaje& s = column[y];
            switch (s.Visibility) {
                case 253: s.Visibility = Remembered(s.Building); break;
                case 254: s.Visibility = 253; break;
                case 255: s.Visibility = 254; break;
                default: break;
            }
        }
    }

    const auto& units = world.Units;
    for (int x = 1; x <= sizeX; ++x) {
        const udaje* column = world.Map[x];
        for (int y = 1; y <= sizeY; ++y) {
            const udaje& s = column[y];
            if (s.SurfaceOwner == 1 && s.Building == BuildingCity)
                RevealAround(world, x, y, 2);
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
}

}  // namespace skyring
