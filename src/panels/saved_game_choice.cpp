// The open and save dialogs' rules. See saved_game_choice.h.
#include "panels/saved_game_choice.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "world/language.h"

namespace skyring {

namespace fs = std::filesystem;

namespace {
const char* const GameOwnFiles[] = {"nastaveni.vlk", "predvolby.txt", "LOG.txt"};
}  // namespace

bool IsGameOwnFile(const std::string& path) {
    const fs::path p(path);
    if (p.extension() == ".tmp") return true;
    const std::string name = p.filename().string();
    return std::any_of(std::begin(GameOwnFiles), std::end(GameOwnFiles), [&](const char* own) { return name == own; });
}

SavedGameChoice CheckSavedGameChoice(SavedGameDialog dialog, const std::string& folder, const std::string& typed) {
    SavedGameChoice choice;
    std::string name = typed;
    // Leading and trailing blanks are never part of a name a player means.
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    if (name.empty()) {
        choice.Problem = Tr("Zadejte název souboru.");
        return choice;
    }
    // "hra1" is saved as "hra1.sav", so that the open dialog and the player know it for a game.
    if (dialog == SavedGameDialog::Save && fs::path(name).extension().empty() && name.back() != '/') name += ".sav";
    choice.Name = name;
    const fs::path path = fs::path(name).is_absolute() ? fs::path(name) : fs::path(folder) / name;
    std::error_code error;
    if (dialog == SavedGameDialog::Open) {
        if (!fs::is_regular_file(path, error)) {
            choice.Problem = Format(Tr("Soubor \"{1}\" neexistuje."), name);
            return choice;
        }
    } else {
        if (IsGameOwnFile(path.string())) {
            choice.Problem = Format(Tr("\"{1}\" je soubor hry, ne uložená hra. Zvolte jiný název."), name);
            return choice;
        }
        if (fs::is_directory(path, error)) {
            choice.Problem = Format(Tr("\"{1}\" je složka, ne soubor."), name);
            return choice;
        }
        choice.Replaces = fs::exists(path, error);
    }
    choice.Path = path.lexically_normal().string();
    return choice;
}

}  // namespace skyring
