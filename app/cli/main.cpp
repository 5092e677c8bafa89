// skyring-cli: the game without a window, for tests, bug reports and timings.
#include <cstdio>
#include <cstring>
#include <exception>

#include "app/cli/commands.h"
#include "world/text_file.h"

using namespace skyring::cli;

namespace {

struct Command {
    const char* name;
    int (*run)(const Args&);
    const char* usage;
};

const Command commands[] = {
    {"rules", RunRules, "rules [--root DIR]"},
    {"new", RunNew, "new --out FILE [--seed N] [--size X Y] [--computers N] [--seas N --sea-extent N ...]"},
    {"turn", RunTurn, "turn --in FILE --out FILE [--turns N] [--seed N] [--settings FILE]"},
    {"keys", RunKeys, "keys --in FILE --out FILE --keys TEXT [--seed N] [--root DIR]  (\\n Enter, \\s space, \\xHH any character)"},
    {"replay", RunReplay, "replay FOLDER --out FILE"},
    {"bench", RunBench, "bench [--root DIR] [--size X Y] [--computers N] [--turns N] [--seed N]"},
    {"balance", RunBalance,
     "balance [--root DIR] [--seeds A-B] [--months N] [--size X Y] [--computers N] [--player idle|settler]\n"
     "      one line per seed, then a summary; --help says what each column means"},
};

void PrintUsage() {
    std::fprintf(stderr, "usage:\n");
    for (const auto& c : commands) std::fprintf(stderr, "  skyring-cli %s\n", c.usage);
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
    if (argc < 2) {
        PrintUsage();
        return 2;
    }
    for (const auto& c : commands) {
        if (std::strcmp(argv[1], c.name) != 0) continue;
        try {
            return c.run(ParseArgs(argc, argv));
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
    std::fprintf(stderr, "skyring-cli: unknown command \"%s\"\n", argv[1]);
    PrintUsage();
    return 2;
}
