// The map screen's commands for player 1 as engine operations: the typed character mapped to a
// command, the eight steps, the space bar, the builder keys, the bomb, Enter, and the left click
// on a map square. The front end, `skyring-cli keys` and the tests all type through here.
#pragma once

#include <string>

#include "world/world.h"

namespace skyring {

enum class MapCommand {
    None,
    Step,        // one of the eight direction keys
    NextUnit,    // space
    FoundCity,   // "b"
    Road,        // "r"
    Field,       // "p"
    CityWindow,  // Enter (character 13)
    NuclearBomb,   // "n"
};

struct MapKey {
    MapCommand Command = MapCommand::None;
    int Dx = 0;  // for Step
    int Dy = 0;
};

// The command a typed character stands for. Lower case only: "Q" is no command. "z" is "y",
// "s" is "x", character 18 is "a".
MapKey MapKeyFor(char key);

// What the caller has to do after a command; the engine opens no windows itself.
enum class MapKeyResult {
    Ignored,           // no command, or the gate (current unit with movement points) refused
    Done,
    OpenCityWindow,  // the city window on the selected square
};

// One typed character on the map screen.
MapKeyResult HandleMapKey(GameWorld& world, char key);

// A direction step of the current unit: reveals around both squares (also when the step fails),
// then moves, takes a city and pays the point. Returns whether the unit moved.
bool StepCurrentUnit(GameWorld& world, int dx, int dy);

// The space bar: the current unit waits out the month and the next movable unit is chosen.
void SkipCurrentUnit(GameWorld& world);

// A left click that hit map square (x, y): it becomes the selected square; in play the square
// window opens, in the map editor the square is painted with the editor's terrain.
MapKeyResult ClickMapSquare(GameWorld& world, int x, int y);

}  // namespace skyring
