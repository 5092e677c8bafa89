// Autosave and its rotation. See autosave.h.
#include "session/autosave.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "persist/saved_game.h"
#include "session/play_session.h"
#include "world/text_file.h"

namespace skyring {

namespace fs = std::filesystem;

namespace {

constexpr size_t NumberDigits = 6;
constexpr const char* Extension = ".sav";

// An autosave's name starts with its running number; other files in the folder are left alone.
bool IsAutosaveName(const std::string& name) {
    if (name.size() < NumberDigits + 1 + 4 || name.compare(name.size() - 4, 4, Extension) != 0) return false;
    for (size_t i = 0; i < NumberDigits; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return name[NumberDigits] == ' ';
}

// Oldest first (the running number leads the name).
std::vector<fs::path> AutosavesOldestFirst(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (IsAutosaveName(entry.path().filename().string())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

std::string AutosaveName(long number, const GameWorld& world) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    char name[128];
    std::snprintf(name, sizeof name, "%06ld %s rok %d mesic %d%s", number % 1000000, stamp, GameYear(world.MonthCounter),
                  GameMonth(world.MonthCounter), Extension);
    return name;
}

}  // namespace

std::string AutosaveFolder(const std::string& gameFolder) {
    return (fs::path(gameFolder.empty() ? "." : gameFolder) / AutosaveFolderName).string();
}

std::string Autosave(GameWorld& world, const std::string& gameFolder) {
    const std::string folder = AutosaveFolder(gameFolder);
    std::string path;
    try {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw FileError(folder, 0, "the folder could not be made: " + error.message());
        const std::vector<fs::path> existing = AutosavesOldestFirst(folder);
        long number = 1;
        if (!existing.empty()) number = std::stol(existing.back().filename().string().substr(0, NumberDigits)) + 1;
        path = (fs::path(folder) / AutosaveName(number, world)).string();
        // The diagnostic dump (switch 11) of an autosave stays in the Autosave folder, so that
        // the LOG.txt of the player's own last save is not overwritten every month.
        SaveGame(world, path, (fs::path(folder) / "LOG.txt").string());
    } catch (const std::exception& e) {
        if (!SessionOf(world).AutosaveFailed) {
            LogEntry entry;
            entry.Kind = LogKind::Error;
            entry.MonthCounter = world.MonthCounter;
            entry.Text = std::string("Automatické uložení se nezdařilo: ") + e.what();
            entry.Shown = false;
            world.Log.Add(std::move(entry));
            SessionOf(world).AutosaveFailed = true;
        }
        return "";
    }
    SessionOf(world).AutosaveFailed = false;
    std::vector<fs::path> all = AutosavesOldestFirst(folder);
    std::error_code ignored;
    for (size_t i = 0; i + AutosavesKept < all.size(); ++i) fs::remove(all[i], ignored);
    return path;
}

std::vector<std::string> ListAutosaves(const std::string& gameFolder) {
    std::vector<std::string> paths;
    for (const fs::path& file : AutosavesOldestFirst(AutosaveFolder(gameFolder))) paths.push_back(file.string());
    std::reverse(paths.begin(), paths.end());
    return paths;
}

}  // namespace skyring
