// Autosave: after every end of turn the game is saved into Autosave/ beside Data/, with the
// ordinary saved-game writer (atomic: a crash while writing leaves the older autosaves as they
// were). The newest three are kept. Names sort by time and show the game's month and year:
//   "000042 2026-12-12 16-18-56 rok 5 mesic 3.sav"
// (a running number first, so that two saves in one second still sort, then the wall clock).
//
// The player does not wait for it: the end of turn takes a copy of what the saved game holds
// and a worker thread writes that copy while play goes on. The bytes are those a save at that
// moment would write. A second autosave waits for the first; the program's end waits for a
// write in progress (the world's session joins the worker). The copy's memory is kept for the
// next month, so the game holds the world twice once it has autosaved.
#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace skyring {

inline constexpr const char* AutosaveFolderName = "Autosave";
inline constexpr int AutosavesKept = 3;

// The Autosave folder of a game folder ("" = the working folder).
std::string AutosaveFolder(const std::string& gameFolder);

// Starts saving the world as it is now into the game folder's Autosave/ and returns at once;
// the newest AutosavesKept autosaves are kept. Waits first for an autosave still being written.
// Never throws: a failure (full disk, no rights) is written once into the message log (and not
// again until an autosave succeeds) when the write is collected; the turn goes on.
void StartAutosave(GameWorld& world, const std::string& gameFolder);
// Waits for the autosave being written, if any, and collects its result. Returns the path
// written, or "" when it failed or none was being written.
std::string FinishAutosave(GameWorld& world);
// Collects the result of an autosave whose write has ended, without waiting for one that has not.
void CollectFinishedAutosave(GameWorld& world);
// Whether an autosave is being written or waits to be collected.
bool AutosavePending(GameWorld& world);

// Frees the copy of the game the autosave keeps between months (after waiting for a write in
// progress), for a moment that needs the memory: loading a game holds the old and the new one.
void ReleaseAutosaveCopy(GameWorld& world);

// Saves at once and waits: StartAutosave and FinishAutosave.
std::string Autosave(GameWorld& world, const std::string& gameFolder);

// The autosaves of a game folder, newest first, as full paths (for the open dialog).
std::vector<std::string> ListAutosaves(const std::string& gameFolder);

}  // namespace skyring
