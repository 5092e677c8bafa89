// skyring-cli: the game without a window, for tests, bug reports and timings.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sstream>

#include "app/cli/commands.h"
#include "app/version.h"
#include "setup/preferences_file.h"
#include "world/language.h"
#include "world/text_file.h"

using namespace skyring::cli;

namespace {

struct Command {
    const char* name;
    int (*run)(const Args&);
    const char* usage;
    // Every option the command takes, each name once, separated by spaces. A command that
    // lists "help" prints its own help; for the others --help prints the usage line.
    const char* options;
    // The options of the world's start (PrepareWorld). The balance report starts its own games
    // and takes only --root: a --seed or --settings given to it would be silently ignored.
    const char* start = "root settings seed";
};

const Command commands[] = {
    {"rules", RunRules, "rules [--root DIR]", ""},
    {"new", RunNew, "new --out FILE [--seed N] [--size X Y] [--computers N] [--seas N --sea-extent N ...]",
     "out size computers seas sea-extent deserts desert-extent forests forest-extent plains plain-extent rivers ranges"},
    {"turn", RunTurn, "turn --in FILE --out FILE [--turns N] [--seed N] [--settings FILE]", "in out turns"},
    {"keys", RunKeys, "keys --in FILE --out FILE --keys TEXT [--seed N] [--root DIR]  (\\n Enter, \\s space, \\xHH any character)",
     "in out keys"},
    {"replay", RunReplay, "replay FOLDER --out FILE", "out"},
    {"bench", RunBench, "bench [--root DIR] [--size X Y] [--computers N] [--turns N] [--seed N]", "size computers turns"},
    {"balance", RunBalance,
     "balance [--root DIR] [--seeds A-B] [--months N] [--size X Y] [--computers N] [--player idle|settler]\n"
     "      one line per seed, then a summary; --help says what each column means",
     "seeds months size computers player help", "root"},
};

void PrintUsage(FILE* to) {
    std::fprintf(to, "usage: skyring-cli [--help | --version] COMMAND [OPTIONS]\n");
    for (const auto& c : commands) std::fprintf(to, "  skyring-cli %s\n", c.usage);
}

void PrintHelp() {
    std::printf("skyring-cli: Skyring Dominion without a window, for tests, bug reports and timings.\n\n");
    PrintUsage(stdout);
    std::printf(
        "\nEvery command also takes --root DIR (play portable on that game folder), --settings FILE\n"
        "(instead of the player's nastaveni.vlk) and --seed N (a repeatable game). Without --root the\n"
        "data comes from the installation, or from the source tree for a build; the settings from\n"
        "$XDG_CONFIG_HOME/skyring-dominion, LOG.txt goes to $XDG_DATA_HOME/skyring-dominion.\n"
        "Messages of the game are written to stderr. Exit status: 0 done, 1 failed, 2 bad command line.\n");
}

bool Takes(const Command& command, const std::string& option) {
    for (const char* list : {command.start, command.options}) {
        std::istringstream names(list);
        std::string name;
        while (names >> name)
            if (name == option) return true;
    }
    return false;
}

Args ParseArgs(int argc, char** argv) {
    Args args;
    std::string current;
    for (int i = 2; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0 && std::strlen(argv[i]) > 2) {
            current = argv[i] + 2;
            args.Options[current];
        } else if (!current.empty()) {
            args.Options[current].push_back(argv[i]);
        } else {
            args.Positional.push_back(argv[i]);
        }
    }
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    // The tool speaks the player's language: the environment's, or the one chosen in the
    // preferences beside the settings once the folders are known (the tool never writes them).
    skyring::UseLanguageOfThisProgram(
        skyring::LanguageFromEnvironment([](const char* name) -> const char* { return std::getenv(name); }));
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        PrintHelp();
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("skyring-cli %s\n", skyring::ProgramVersion);
        return 0;
    }
    for (const auto& c : commands) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        try {
            Args args = ParseArgs(argc, argv);
            // Help needs no data folder: it works before anything is installed or found.
            if (args.Has("help")) {
                if (Takes(c, "help")) return c.run(args);
                std::printf("usage: skyring-cli %s\n", c.usage);
                return 0;
            }
            for (const auto& [name, values] : args.Options)
                if (!Takes(c, name)) throw UsageError("unknown option --" + name);
            args.Folders = skyring::FindGameFolders(skyring::SearchOfThisProcess(args.Text("root").value_or("")));
            const std::string settings = args.Text("settings").value_or(args.Folders.SettingsFile().string());
            if (const auto chosen = skyring::ChosenLanguageIn(skyring::PreferencesPathBeside(settings)))
                skyring::UseLanguageOfThisProgram(*chosen);
            if (args.Folders.Portable())
                std::fprintf(stderr, "skyring-cli: %s\n", skyring::PortableNotice(args.Folders).c_str());
            return c.run(args);
        } catch (const UsageError& e) {
            std::fprintf(stderr, "skyring-cli %s: %s\nusage: skyring-cli %s\n", c.name, e.what(), c.usage);
            return 2;
        } catch (const skyring::FileError& e) {
            std::fprintf(stderr, "skyring-cli %s: %s\n", c.name, e.what());
            return 1;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "skyring-cli %s: %s\n", c.name, e.what());
            return 1;
        }
    }
    if (argv[1][0] == '-')
        std::fprintf(stderr, "skyring-cli: unknown option %s\n", argv[1]);
    else
        std::fprintf(stderr, "skyring-cli: unknown command \"%s\"\n", argv[1]);
    PrintUsage(stderr);
    return 2;
}
