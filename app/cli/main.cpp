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
#include "world/phrase.h"
#include "world/text_file.h"

using namespace skyring::cli;
using skyring::Format;
using skyring::Phrase;
using skyring::Say;
using skyring::Tr;

namespace {

struct Command {
    const char* name;
    int (*run)(const Args&);
    Phrase usage;  // shown in the player's language
    // Every option the command takes, each name once, separated by spaces. A command that
    // lists "help" prints its own help; for the others --help prints the usage line.
    const char* options;
    // The options of the world's start (PrepareWorld). The balance report starts its own games
    // and takes only --root: a --seed or --settings given to it would be silently ignored.
    const char* start = "root settings seed";
};

const Command commands[] = {
    {"rules", RunRules, Say("rules [--root SLOŽKA]"), ""},
    {"new", RunNew, Say("new --out SOUBOR [--seed N] [--size X Y] [--computers N] [--seas N --sea-extent N ...]"),
     "out size computers seas sea-extent deserts desert-extent forests forest-extent plains plain-extent rivers ranges"},
    {"turn", RunTurn, Say("turn --in SOUBOR --out SOUBOR [--turns N] [--seed N] [--settings SOUBOR]"), "in out turns"},
    {"keys", RunKeys,
     Say("keys --in SOUBOR --out SOUBOR --keys TEXT [--seed N] [--root SLOŽKA]  (\\n Enter, \\s mezerník, \\xHH libovolný znak)"),
     "in out keys"},
    {"replay", RunReplay, Say("replay SLOŽKA --out SOUBOR"), "out"},
    {"bench", RunBench, Say("bench [--root SLOŽKA] [--size X Y] [--computers N] [--turns N] [--seed N]"), "size computers turns"},
    {"balance", RunBalance,
     Say("balance [--root SLOŽKA] [--seeds A-B] [--months N] [--size X Y] [--computers N] [--player idle|settler]\n"
         "      jeden řádek za každé semínko, pak souhrn; --help řekne, co znamená který sloupec"),
     "seeds months size computers player help", "root"},
};

void PrintUsage(FILE* to) {
    std::fprintf(to, "%s\n", Tr("použití: skyring-cli [--help | --version] PŘÍKAZ [VOLBY]"));
    for (const auto& c : commands) std::fprintf(to, "  skyring-cli %s\n", c.usage.Shown().c_str());
}

void PrintHelp() {
    std::printf("%s\n\n", Tr("skyring-cli: Skyring Dominion bez okna, pro testy, hlášení chyb a měření rychlosti."));
    PrintUsage(stdout);
    std::printf("\n%s\n",
                Tr("Každý příkaz bere také --root SLOŽKA (přenosná hra v této složce hry), --settings SOUBOR\n"
                   "(místo hráčova nastaveni.vlk) a --seed N (opakovatelná hra). Bez --root se data berou\n"
                   "z instalace, u sestavení ze zdrojového stromu; nastavení z $XDG_CONFIG_HOME/skyring-dominion,\n"
                   "LOG.txt jde do $XDG_DATA_HOME/skyring-dominion. Zprávy hry se píší na stderr.\n"
                   "Návratový kód: 0 hotovo, 1 selhání, 2 chybný příkazový řádek."));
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
                std::printf("%s\n", Format(Tr("použití: skyring-cli {1}"), c.usage.Shown()).c_str());
                return 0;
            }
            for (const auto& [name, values] : args.Options)
                if (!Takes(c, name)) throw UsageError(Format(Tr("neznámá volba --{1}"), name));
            args.Folders = skyring::FindGameFolders(skyring::SearchOfThisProcess(args.Text("root").value_or("")));
            const std::string settings = args.Text("settings").value_or(args.Folders.SettingsFile().string());
            if (const auto chosen = skyring::ChosenLanguageIn(skyring::PreferencesPathBeside(settings)))
                skyring::UseLanguageOfThisProgram(*chosen);
            if (args.Folders.Portable())
                std::fprintf(stderr, "skyring-cli: %s\n", skyring::PortableNotice(args.Folders).c_str());
            return c.run(args);
        } catch (const UsageError& e) {
            std::fprintf(stderr, "skyring-cli %s: %s\n%s\n", c.name, e.what(),
                         Format(Tr("použití: skyring-cli {1}"), c.usage.Shown()).c_str());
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
        std::fprintf(stderr, "skyring-cli: %s\n", Format(Tr("neznámá volba {1}"), argv[1]).c_str());
    else
        std::fprintf(stderr, "skyring-cli: %s\n", Format(Tr("neznámý příkaz \"{1}\""), argv[1]).c_str());
    PrintUsage(stderr);
    return 2;
}
