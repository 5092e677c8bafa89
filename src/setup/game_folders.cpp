// Finding the game's folders. See game_folders.h.
#include "setup/game_folders.h"

#include <fstream>
#include <pwd.h>
#include <unistd.h>
#include <vector>

#include "world/file_error.h"
#include "world/language.h"
#include "world/phrase.h"

// The installed data folder as seen from the installed executables; the build gives it from
// its install layout, so that the two never disagree.
#ifndef SKYRING_DATA_FROM_EXECUTABLE
#define SKYRING_DATA_FROM_EXECUTABLE "../share/games/skyring-dominion"
#endif

namespace skyring {

namespace fs = std::filesystem;

namespace {

// How the data folder was found (GameFolders::FoundBy), kept in Czech and put into the
// player's language when the console shows it; "--root" is the option as typed.
const Phrase FromSourceTree = Say("zdrojový strom");
const Phrase FromInstallation = Say("instalace");
const Phrase FromWorkingFolder = Say("pracovní složka");

bool HoldsData(const fs::path& folder) {
    std::error_code error;
    return !folder.empty() && fs::is_directory(folder / "Data", error);
}

// The source tree's game folder named by the marker a build leaves beside its executables.
fs::path SourceTreeGameFolder(const fs::path& executable) {
    std::ifstream marker(executable.parent_path() / SourceTreeMarker);
    std::string line;
    if (!marker || !std::getline(marker, line)) return {};
    return fs::path(line);
}

// An XDG base folder: the variable when it holds an absolute path (the XDG rules ignore a
// relative one), else the fallback under the home folder.
fs::path BaseFolder(const FolderSearch& search, const char* variable, const char* fallback) {
    const char* value = search.Environment(variable);
    if (value && value[0] == '/') return fs::path(value);
    const char* home = search.Environment("HOME");
    std::string homeFolder = home && home[0] == '/' ? home : search.HomeFromPasswd;
    if (homeFolder.empty()) return {};
    return fs::path(homeFolder) / fallback;
}

GameFolders Portable(const fs::path& folder, std::string foundBy) {
    GameFolders folders;
    folders.Mode = FolderMode::Portable;
    folders.FoundBy = std::move(foundBy);
    folders.Data = folders.Config = folders.Player = folder;
    return folders;
}

}  // namespace

FolderSearch SearchOfThisProcess(const std::string& root) {
    FolderSearch search;
    search.Root = root;
    std::error_code error;
    search.Executable = fs::read_symlink("/proc/self/exe", error);
    search.WorkingFolder = fs::current_path(error);
    // Only for a process started without $HOME (a service, `env -i`).
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        search.HomeFromPasswd = found->pw_dir;
    return search;
}

GameFolders FindGameFolders(const FolderSearch& search) {
    if (!search.Root.empty()) return Portable(fs::path(search.Root), "--root");

    const fs::path sourceTree = SourceTreeGameFolder(search.Executable);
    if (HoldsData(sourceTree)) return Portable(sourceTree, FromSourceTree.Form);

    const fs::path installed =
        (search.Executable.parent_path() / SKYRING_DATA_FROM_EXECUTABLE).lexically_normal();
    if (HoldsData(installed)) {
        GameFolders folders;
        folders.Mode = FolderMode::Installed;
        folders.FoundBy = FromInstallation.Form;
        folders.Data = installed;
        const fs::path config = BaseFolder(search, "XDG_CONFIG_HOME", ".config");
        const fs::path data = BaseFolder(search, "XDG_DATA_HOME", ".local/share");
        if (!config.empty()) folders.Config = config / GameFolderName;
        if (!data.empty()) folders.Player = data / GameFolderName;
        return folders;
    }

    // A copy of the game folder started from inside it, as the game always ran before.
    if (HoldsData(search.WorkingFolder)) return Portable(search.WorkingFolder, FromWorkingFolder.Form);

    std::string places = installed.string();
    if (!sourceTree.empty()) places += ", " + sourceTree.string();
    throw FolderError(Format(Tr("data hry (složka, v níž je Data/) nebyla nalezena: hledala se v {1} a v pracovní složce {2}; "
                                "zadejte složku hry volbou --root SLOŽKA"),
                             places, search.WorkingFolder.string()));
}

std::string PortableNotice(const GameFolders& folders) {
    if (!folders.Portable()) return "";
    return Format(Tr("přenosná hra: čte a zapisuje ve složce {1} (nalezena jako {2})"), folders.Data.string(),
                  Tr(folders.FoundBy.c_str()));
}

std::string MakeWritable(const fs::path& folder) {
    if (folder.empty()) return Tr("chybí složka pro soubory hráče: není nastaven $HOME ani složky XDG");
    std::error_code error;
    if (fs::exists(folder, error) && !fs::is_directory(folder, error)) return Format(Tr("{1} není složka"), folder.string());
    fs::create_directories(folder, error);
    if (error) return Format(Tr("složku {1} nelze vytvořit ({2})"), folder.string(), SystemErrorPhrase(error.value()).Shown());
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return Format(Tr("do složky {1} nelze zapisovat ({2})"), folder.string(), SystemErrorPhrase(errno).Shown());
    return "";
}

}  // namespace skyring
