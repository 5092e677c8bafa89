// Where the game reads its data and where it writes the player's files.
//
// Installed, the game reads its rules, pictures and music from a read-only folder under the
// install prefix (found from the executable, so a relocated install works) and writes settings
// into $XDG_CONFIG_HOME/skyring-dominion and saved games, autosaves, bug reports and LOG.txt
// into $XDG_DATA_HOME/skyring-dominion. Given --root DIR, or run from a build of the source
// tree, it is portable: it reads and writes in that one folder, beside Data/.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace skyring {

// The folder name under share/games and under the player's XDG folders.
inline constexpr const char* GameFolderName = "skyring-dominion";
// Beside the executables of a build: one line with the source tree's game folder, the one the
// build writes the pictures into. An installed program has no such file beside it.
inline constexpr const char* SourceTreeMarker = "skyring-source-tree.txt";

enum class FolderMode { Installed, Portable };

struct GameFolders {
    FolderMode Mode = FolderMode::Portable;
    std::string FoundBy;           // how the data folder was found, for the console (Czech)
    std::filesystem::path Data;    // the folder that holds Data/ (read-only when installed)
    std::filesystem::path Config;  // nastaveni.vlk and the preferences
    std::filesystem::path Player;  // saved games, Autosave/, Hlaseni/, LOG.txt

    bool Portable() const { return Mode == FolderMode::Portable; }
    std::filesystem::path SettingsFile() const { return Config / "nastaveni.vlk"; }
    std::filesystem::path LogFile() const { return Player / "LOG.txt"; }
    std::filesystem::path BugReports() const { return Player / "Hlaseni"; }
};

// What the search looks at. The programs take it from their command line and the process;
// tests make up their own.
struct FolderSearch {
    std::string Root;                           // --root DIR, "" when not given
    std::filesystem::path Executable;           // the running program, symbolic links resolved
    std::filesystem::path WorkingFolder;
    std::function<const char*(const char*)> Environment = [](const char* name) { return std::getenv(name); };
    std::string HomeFromPasswd;                 // the account's home, for a process without $HOME
};

// No folder with the game's data was found; the message says where the search looked.
struct FolderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The search of a running program: /proc/self/exe, the working folder, the environment.
FolderSearch SearchOfThisProcess(const std::string& root);

// In this order: --root DIR; the source tree named by the marker beside the executable; the
// installed data folder relative to the executable; the working folder when it holds Data/.
// Throws FolderError when none holds Data/.
GameFolders FindGameFolders(const FolderSearch& search);

// The console line of a portable run ("" when installed).
std::string PortableNotice(const GameFolders& folders);

// Creates the folder and its parents when missing and checks that a file can be made in it.
// Returns "" when it can, or a message in the player's language that names the folder and the
// reason.
std::string MakeWritable(const std::filesystem::path& folder);

}  // namespace skyring
