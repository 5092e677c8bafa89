// Where the game reads and writes: --root, the source tree's marker, the installed data folder
// found from the executable (also when the installation was moved), the working folder, the XDG
// folders with their fallbacks, and folders that cannot be made.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "setup/game_folders.h"
#include "support/english.h"
#include "support/temp_folder.h"

namespace skyring {
namespace {

namespace fs = std::filesystem;

// A made-up machine in a temporary folder: an installation under prefix/, a build with its
// marker under build/, a source tree's game folder under source/game, a working folder.
class FolderWorld : public ::testing::Test {
protected:
    // The marker in build/ holds the absolute path of source/game followed by a newline. This is
    // how an executable in build/ finds the source tree.
    void SetUp() override {
        for (const char* folder : {"prefix/games", "prefix/share/games/skyring-dominion/Data", "build",
                                   "source/game/Data", "work", "home"})
            fs::create_directories(Path(folder));
        std::ofstream(Path("build") / SourceTreeMarker) << Path("source/game").string() << "\n";
    }

    // Every expected path is built through this join, so tests compare absolute paths under the
    // temporary folder.
    fs::path Path(const std::string& relative) const { return temp_.Path() / relative; }

    FolderSearch Search(const std::string& executable, std::map<std::string, std::string> environment = {}) {
        // The map lives in the fixture so the c_str pointers the lambda returns stay valid while
        // FindGameFolders runs. Replacing it on each call means any earlier FolderSearch also
        // reads the newest map, since the lookup goes through this at call time.
        environment_ = std::move(environment);
        // HOME is only filled in when absent. An explicit empty HOME, as in the passwd test, stays
        // empty.
        if (!environment_.count("HOME")) environment_["HOME"] = Path("home").string();
        FolderSearch search;
        search.Executable = Path(executable);
        search.WorkingFolder = Path("work");
        search.Environment = [this](const char* name) -> const char* {
            auto it = environment_.find(name);
            // An unset name gives nullptr, so an unset variable stays distinct from one set to "".
            return it == environment_.end() ? nullptr : it->second.c_str();
        };
        return search;
    }

    testing::TempFolder temp_;
    std::map<std::string, std::string> environment_;
};

TEST_F(FolderWorld, InstalledDataIsFoundFromTheExecutableAndThePlayersFilesGoToTheXdgFolders) {
    const struct {
        const char* what;
        std::map<std::string, std::string> environment;
        const char* config;  // relative to the temporary folder
        const char* player;
    } cases[] = {
        {"XDG variables set", {{"XDG_CONFIG_HOME", "@/cfg"}, {"XDG_DATA_HOME", "@/dat"}},
         "cfg/skyring-dominion", "dat/skyring-dominion"},
        {"fallbacks under $HOME", {}, "home/.config/skyring-dominion", "home/.local/share/skyring-dominion"},
        {"a relative XDG variable is ignored", {{"XDG_CONFIG_HOME", "cfg"}, {"XDG_DATA_HOME", ""}},
         "home/.config/skyring-dominion", "home/.local/share/skyring-dominion"},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> environment;
        for (const auto& [name, value] : c.environment)
            environment[name] = value.rfind("@", 0) == 0 ? (temp_.Path() / value.substr(2)).string() : value;
        // With the executable at temp/prefix/games/skyring, the data is expected at
        // temp/prefix/share/games/skyring-dominion. An installed run keeps Config and Player apart
        // from Data, and its notice is empty.
        const GameFolders folders = FindGameFolders(Search("prefix/games/skyring", environment));
        EXPECT_EQ(folders.Mode, FolderMode::Installed) << c.what;
        EXPECT_EQ(folders.Data, Path("prefix/share/games/skyring-dominion")) << c.what;
        EXPECT_EQ(folders.Config, Path(c.config)) << c.what;
        EXPECT_EQ(folders.Player, Path(c.player)) << c.what;
        EXPECT_EQ(folders.SettingsFile(), Path(c.config) / "nastaveni.vlk") << c.what;
        EXPECT_EQ(folders.LogFile(), Path(c.player) / "LOG.txt") << c.what;
        EXPECT_EQ(PortableNotice(folders), "") << c.what;
    }
}

TEST_F(FolderWorld, AMovedInstallationStillFindsItsData) {
    // Renaming the whole prefix moves the executable together with its data. The data is still
    // found, so the search works from the executable's location, even under another executable
    // name.
    fs::rename(Path("prefix"), Path("elsewhere"));
    const GameFolders folders = FindGameFolders(Search("elsewhere/games/skyring-cli"));
    EXPECT_EQ(folders.Mode, FolderMode::Installed);
    EXPECT_EQ(folders.Data, Path("elsewhere/share/games/skyring-dominion"));
}

TEST_F(FolderWorld, PortableRunsReadAndWriteInOneFolderAndSaySo) {
    const struct {
        const char* what;
        std::string root;
        const char* executable;
        fs::path folder;
    } cases[] = {
        {"--root wins over everything", Path("work").string(), "prefix/games/skyring", Path("work")},
        {"a build runs on the source tree", "", "build/skyring", Path("source/game")},
        {"a copy started in its game folder", "", "nowhere/skyring", Path("work")},
    };
    // work/Data makes the working folder a game folder for the third case. Without it, as in the
    // no-data test, the working folder is rejected.
    fs::create_directories(Path("work/Data"));
    for (const auto& c : cases) {
        FolderSearch search = Search(c.executable);
        search.Root = c.root;
        // In portable mode, Data, Config and Player are one folder, and the notice names it. The
        // cases show the order: --root beats an installation, and a marker beats the working
        // folder.
        const GameFolders folders = FindGameFolders(search);
        EXPECT_TRUE(folders.Portable()) << c.what;
        EXPECT_EQ(folders.Data, c.folder) << c.what;
        EXPECT_EQ(folders.Config, c.folder) << c.what;
        EXPECT_EQ(folders.Player, c.folder) << c.what;
        EXPECT_NE(PortableNotice(folders).find(c.folder.string()), std::string::npos) << c.what;
    }
}

TEST_F(FolderWorld, AStaleMarkerFallsBackToTheInstallation) {
    // A marker left beside installed programs names a source tree that was since removed.
    fs::remove_all(Path("source"));
    // The marker now sits beside the installed executable, but its tree is gone. The search
    // ignores it and reports Installed instead of failing.
    std::ofstream(Path("prefix/games") / SourceTreeMarker) << Path("source/game").string() << "\n";
    EXPECT_EQ(FindGameFolders(Search("prefix/games/skyring")).Mode, FolderMode::Installed);
}

TEST_F(FolderWorld, NoDataAnywhereNamesWhereItLooked) {
    try {
        // From temp/nowhere/skyring, the install path tried is temp/share/games/skyring-dominion,
        // and work lacks Data here. The error must list both places and point to --root.
        FindGameFolders(Search("nowhere/skyring"));
        FAIL() << "no data folder, yet one was found";
    } catch (const FolderError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(Path("share/games/skyring-dominion").string()), std::string::npos) << message;
        EXPECT_NE(message.find(Path("work").string()), std::string::npos) << message;
        EXPECT_NE(message.find("--root"), std::string::npos) << message;
    }
}

TEST_F(FolderWorld, WithoutHomeTheAccountsHomeIsUsedAndWithoutEitherSavingSaysWhy) {
    // An empty HOME counts as missing, so the passwd home supplies the fallback.
    FolderSearch search = Search("prefix/games/skyring", {{"HOME", ""}});
    search.HomeFromPasswd = Path("account").string();
    EXPECT_EQ(FindGameFolders(search).Player, Path("account/.local/share/skyring-dominion"));

    search.HomeFromPasswd.clear();
    const GameFolders folders = FindGameFolders(search);
    EXPECT_TRUE(folders.Player.empty());
    // With no home from either source, Player is empty. MakeWritable on that empty path answers
    // with a message naming HOME.
    EXPECT_NE(MakeWritable(folders.Player).find("HOME"), std::string::npos);
}

TEST_F(FolderWorld, MakeWritableMakesMissingFoldersAndNamesOnesItCannotMake) {
    // An empty string means success. A missing folder is created, and a second call on an existing
    // folder still succeeds.
    EXPECT_EQ(MakeWritable(Path("home/.local/share/skyring-dominion")), "");
    EXPECT_TRUE(fs::is_directory(Path("home/.local/share/skyring-dominion")));
    EXPECT_EQ(MakeWritable(Path("home/.local/share/skyring-dominion")), "") << "an existing folder is fine";

    // A file where a folder should be: no rights can make this one, not even root's.
    std::ofstream(Path("home/plain-file")) << "x";
    const std::string problem = MakeWritable(Path("home/plain-file/skyring-dominion"));
    EXPECT_NE(problem.find(Path("home/plain-file/skyring-dominion").string()), std::string::npos) << problem;
    EXPECT_NE(problem.find("nelze vytvořit"), std::string::npos) << problem;
    // A path that is itself a file gets a different message from one that cannot be created.
    EXPECT_NE(MakeWritable(Path("home/plain-file")).find("není složka"), std::string::npos);

    // EnglishTexts switches every later message in this scope to English. The same path now ends
    // in " could not be made".
    testing::EnglishTexts english;
    const std::string shown = MakeWritable(Path("home/plain-file/skyring-dominion"));
    EXPECT_NE(shown.find(Path("home/plain-file/skyring-dominion").string() + " could not be made"), std::string::npos) << shown;
    EXPECT_NE(MakeWritable(Path("home/plain-file")).find("is not a folder"), std::string::npos);
}

TEST_F(FolderWorld, TheConsoleLinesFollowTheLanguage) {
    FolderSearch search = Search("nowhere/skyring");
    search.Root = Path("work").string();
    const GameFolders folders = FindGameFolders(search);
    // The default language is checked by exact text, and the English line after it by exact text
    // too.
    EXPECT_EQ(PortableNotice(folders), "přenosná hra: čte a zapisuje ve složce " + folders.Data.string() + " (nalezena jako --root)");
    testing::EnglishTexts english;
    EXPECT_EQ(PortableNotice(folders), "portable: reading and writing in " + folders.Data.string() + " (found through --root)");
    try {
        FindGameFolders(Search("nowhere/skyring"));
        FAIL() << "no data folder, yet one was found";
    } catch (const FolderError& e) {
        // rfind with position 0 is a prefix test: the English error must begin with this sentence
        // and list the places after it.
        EXPECT_EQ(std::string(e.what()).rfind("the game's data (a folder with Data/ inside) was not found: looked in ", 0), 0u)
            << e.what();
    }
}

}  // namespace
}  // namespace skyring
