// Autosave: after every end of turn the game is saved into Autosave/ beside Data/, with the
// ordinary saved-game writer (atomic: a crash while writing leaves the older autosaves as they
// were). The newest three are kept. Names sort by time and show the game's month and year:
//   "000042 2026-12-12 16-18-56 rok 5 mesic 3.sav"
// (a running number first, so that two saves in one second still sort, then the wall clock).
#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace skyring {

inline constexpr const char* AutosaveFolderName = "Autosave";
inline constexpr int AutosavesKept = 3;

// The Autosave folder of a game folder ("" = the working folder).
std::string AutosaveFolder(const std::string& gameFolder);

// Saves the world into the game folder's Autosave/ and removes all but the newest
// AutosavesKept autosaves. Never throws: a failure (full disk, no rights) is written once into
// the message log (and not again until an autosave succeeds), the turn goes on. Returns the
// path written, or "" when it failed.
std::string Autosave(GameWorld& world, const std::string& gameFolder);

// The autosaves of a game folder, newest first, as full paths (for the open dialog).
std::vector<std::string> ListAutosaves(const std::string& gameFolder);

}  // namespace skyring
