// The names of the cities. A saved game stores no city names, so a city's name comes from its
// square: a stable hash of the coordinates picks one entry of the list in
// "Data/Game data/mesta.vlk". The name thus survives compaction (which renumbers cities),
// capture, saving and loading; two cities may rarely share one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/phrase.h"

namespace skyring {

struct GameWorld;

// The list file under the game folder, and the longest name it may hold (in characters).
inline constexpr const char* CityNameFile = "Data/Game data/mesta.vlk";
inline constexpr size_t CityNameMaxCharacters = 24;

struct CityNameList {
    std::vector<std::string> Names;  // UTF-8; empty when the file was missing or broken
    Phrase Warning;                  // the one warning for a missing or broken file, else empty
};

// Reads the list of the game folder `root` ("" or "." for the working folder). A missing file,
// an empty or over-long name, or a file without names gives an empty list and one warning that
// names the file (and the line); every city then has its fallback name.
CityNameList LoadCityNames(const std::string& root);

// A hash of a square's coordinates that is the same on every machine and in every version.
uint32_t SquareHash(int32_t x, int32_t y);

// The name of city number `city` standing on (x, y): an entry of `names` picked by SquareHash,
// or "Město " + the city's number when the list is empty.
std::string CityName(const std::vector<std::string>& names, int city, int32_t x, int32_t y);
// The same for a city of the world, from the list the start-up put into world.CityNames.
std::string CityName(const GameWorld& world, int city);

}  // namespace skyring
