// Every picture the game draws, in its numbered lists, and the music count: loaded once at
// start-up from Data/Bmp, Data/Picture and Data/Hudba under the game folder.
#pragma once

#include <string>

#include "screen/pictures.h"
#include "world/world.h"

namespace skyring::screen {

struct GameAssets {
    PictureList Terrain;        // [terrain type]; 0 empty
    PictureList Buildings;      // [square building code]; 0 the special objects (the gate)
    PictureList Flags;          // [flag]; 0 "Noname", the empty player's wash
    PictureList Units;          // [unit type]; 0 the highlight of the current unit
    PictureList Labels;         // [4 * flag + letter]; 0..3 the no-label pictures
    PictureList Illustrations;  // [1..10] the JPEG illustrations
    PictureList Explosion;      // [frame 0..23]
    PictureList Specialists;    // [1..3] money, science, happiness
    PictureList YieldIcons;     // [1..7]
    PictureList ProgressIcons;  // [1..4]
    PictureList WorldEdge;      // [1..4] the map's rim, by the side that faces off the map
    Picture Unexplored;         // the fog over squares never seen
    Picture Title;              // the title screen's background
    Picture Research;           // the research windows
    Picture About, KnownProblems, Phone;
    int MusicCount = 0;
    std::string Root;           // the game folder, "" for the working folder

    std::string Path(const std::string& relative) const { return Root.empty() ? relative : Root + "/" + relative; }
};

// Loads every list in the start-up order: illustrations, terrain, buildings (a warning box for
// each missing one), flags, the highlight and the units (a warning box each), labels, music.
// Flags, labels and music as start-up counted them (world.Assets). Missing pictures get plain
// stand-ins where the map would otherwise show a hole (terrain, buildings, units, the highlight).
void LoadAssets(GameAssets& assets, GameWorld& world, const std::string& root);

// The music file of track n (1-based).
std::string MusicPath(const GameAssets& assets, int track);

}  // namespace skyring::screen
