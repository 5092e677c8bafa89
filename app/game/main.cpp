// skyring: the game. Reads its command line, finds its data and the player's folders, then opens
// the main window, or with --screenshot draws one frame into a PNG and exits.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game/command_line.h"
#include "app/game/screenshot.h"
#include "app/version.h"
#include "screen/main_window.h"
#include "setup/game_folders.h"
#include "setup/preferences_file.h"
#include "world/language.h"
#include "world/phrase.h"

namespace {

using namespace skyring;

// The folders the player's files go to, made when missing. What cannot be made or written is
// told to the player once the window is open; the game starts all the same.
std::vector<std::string> PrepareWritableFolders(const GameFolders& folders) {
    std::vector<std::filesystem::path> wanted{folders.Config};
    if (folders.Player != folders.Config) wanted.push_back(folders.Player);
    std::vector<std::string> problems;
    for (const auto& folder : wanted) {
        const std::string problem = MakeWritable(folder);
        if (!problem.empty()) problems.push_back(problem);
    }
    return problems;
}

screen::GameStartOptions StartOptions(const GameFolders& folders) {
    screen::GameStartOptions options;
    options.Root = folders.Data.string();
    options.SettingsFile = folders.SettingsFile().string();
    options.PlayerFolder = folders.Player.string();
    options.SaveFolder = folders.Player.string();
    return options;
}

// The language the environment asks for, before anything is said: the command line's help and
// errors speak it too. (The preferences may choose another once the window is open.)
void ChooseLanguageFromEnvironment() {
    const Language wanted = LanguageFromEnvironment([](const char* name) { return std::getenv(name); });
    if (!UseLanguageOfThisProgram(wanted))
        std::fprintf(stderr, "skyring: the English texts were not found beside the program; the game speaks Czech.\n");
}

}  // namespace

int main(int argc, char** argv) {
    // The language of everything the program says: the environment's until the player's
    // preferences are found, then theirs (the main window reads them again when it opens).
    ChooseLanguageFromEnvironment();
    game::CommandLine line;
    try {
        line = game::ParseCommandLine(argc, argv);
    } catch (const game::CommandLineError& e) {
        std::fprintf(stderr, "skyring: %s\n%s\n", e.what(), game::Usage().c_str());
        return 2;
    }
    if (line.Help) {
        std::fputs(game::HelpText().c_str(), stdout);
        return 0;
    }
    if (line.Version) {
        std::printf("skyring %s\n", ProgramVersion);
        return 0;
    }
    const bool screenshot = !line.Screenshot.empty();

    GameFolders folders;
    try {
        folders = FindGameFolders(SearchOfThisProcess(line.Root));
    } catch (const FolderError& e) {
        std::fprintf(stderr, "skyring: %s\n", e.what());
        // Started from the desktop menu, the console is nowhere to be seen.
        if (!screenshot) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "SKYRING DOMINION", e.what(), nullptr);
        return 1;
    }
    if (const std::optional<Language> chosen = ChosenLanguageIn(PreferencesPathBeside(folders.SettingsFile().string())))
        UseLanguageOfThisProgram(*chosen);
    if (folders.Portable()) std::fprintf(stderr, "skyring: %s\n", PortableNotice(folders).c_str());
    // A screenshot only reads: it makes no folder and leaves the settings as they are.
    const std::vector<std::string> folderProblems = screenshot ? std::vector<std::string>{} : PrepareWritableFolders(folders);
    for (const std::string& problem : folderProblems) std::fprintf(stderr, "skyring: %s\n", problem.c_str());

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "skyring: %s\n", Format(Tr("SDL nelze spustit: {1}"), SDL_GetError()).c_str());
        return 1;
    }
    int status = 0;
    {
        GameWorld world;
        screen::Screen window;
        screen::GameStartOptions options = StartOptions(folders);
        options.Window.Hidden = screenshot;
        options.Music = !screenshot;
        options.WriteSettingsOnExit = !screenshot;
        if (!window.Open("SKYRING DOMINION", options.Window)) {
            std::fprintf(stderr, "skyring: %s\n", window.Failure().c_str());
            status = 1;
        } else if (screenshot) {
            screen::MainWindow mainWindow(world, window);
            status = game::TakeScreenshot(mainWindow, options, line);
        } else {
            screen::MainWindow mainWindow(world, window);
            mainWindow.Create(options);
            if (line.FullScreen) window.SetFullScreen(*line.FullScreen);
            for (const std::string& problem : folderProblems)
                world.UI().Warning(Say("Složku pro soubory hráče nelze použít: {1}. Hra běží dál; co se má uložit do této složky, se neuloží a hra to vždy ohlásí.",
                                       problem));
            if (!line.SaveFile.empty()) mainWindow.LoadGameFrom(line.SaveFile);
            window.Run();
        }
    }
    SDL_Quit();
    return status;
}
