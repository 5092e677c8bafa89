// Saved games: the whole world written as the game's value-per-line text file, and read back.
// The layout is fixed (no header, no version); a saved game only makes sense with the rule set
// it was played with, and the loader checks it against the rules that are loaded.
#pragma once

#include <string>

#include "world/map_limits.h"
#include "world/text_file.h"
#include "world/world.h"

namespace skyring {

// Writes the world to `path` atomically (a temporary file renamed over the old one only when
// everything was written, so a failed save never destroys the previous one). When switch 11 is
// on, also writes the diagnostic dump to `logPath` (the game's working folder holds LOG.txt).
// The world in play is not changed. Throws FileError naming the file.
void SaveGame(const GameWorld& world, const std::string& path, const std::string& logPath = "LOG.txt");
// The same for a saved state (an autosave's snapshot), with the dump when `writeLog` is set.
void SaveGame(const GameState& state, bool writeLog, const std::string& path, const std::string& logPath);

// Reads a saved game into a fresh state and puts it into the world only when the whole file was
// read and checked; on any failure the game in progress stays exactly as it was. Throws
// FileError naming the file, the line and what was expected. Refuses to load while the rule set
// is incomplete (the check needs the rules). Does not switch screens: that is the front end's.
void LoadGame(GameWorld& world, const std::string& path);

// ---- The same two steps without files, for the headless tool, tests and the fuzz target ----

// The bytes of the saved game and, when `log` is given, of the LOG.txt dump.
std::string SavedGameBytes(const GameState& state, std::string* log = nullptr);
// Parses and checks a whole saved game from `reader` into `into` (which should be a fresh
// state), against `rules`. Throws FileError; `into` is then half filled and must be dropped.
void ReadSavedGame(TextReader& reader, const RuleSet& rules, GameState& into);
// Moves the saved parts of a fully read state into the world (map, players, units, cities,
// calendar, current unit, view origin) and resets the interaction state that cannot outlive
// the old game (selected square, a fight in progress). The map editor mode stays.
void AdoptLoadedState(GameWorld& world, GameState&& loaded);

}  // namespace skyring
