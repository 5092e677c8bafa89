// How small and how large a map may be; shared by the new-game window and the saved-game loader.
#pragma once

#include <cstdint>

namespace skyring {

// The walks of the map generator and the Skyring gate start on squares 2 .. size - 2 and the
// starting units on 2 .. size - 1; below 3 squares a side those lie outside the map.
inline constexpr int32_t MinMapSide = 3;
// Squares of the playing area. Each costs about 40 bytes in memory and a few hundred bytes a
// turn of work; above this a map would not fit a player's machine or patience.
inline constexpr int64_t MaxMapSquares = int64_t(4096) * 4096;

}  // namespace skyring
