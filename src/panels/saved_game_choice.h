// What the open and save dialogs list and accept. The game keeps files beside its saved games
// that are never one: the settings (a saved game written over them would spoil the next start),
// the log dump, and a save being written right now (.tmp).
#pragma once

#include <string>

namespace skyring {

bool IsGameOwnFile(const std::string& path);

enum class SavedGameDialog { Open, Save };

struct SavedGameChoice {
    std::string Name;     // as typed, without leading and trailing blanks; to save, ".sav" added when it has no extension
    std::string Path;     // in the dialog's folder unless the name is absolute; "" when refused
    std::string Problem;  // why the name is refused, as the dialog shows it (player's language); "" when accepted
    bool Replaces = false;  // a save over an existing file: the dialog asks first
};

// The name typed into the dialog's field, checked: none typed; to open, no such file; to save,
// one of the game's own files or a folder.
SavedGameChoice CheckSavedGameChoice(SavedGameDialog dialog, const std::string& folder, const std::string& typed);

}  // namespace skyring
