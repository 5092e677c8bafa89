// The game's option table and its parser. See command_line.h.
#include "app/game/command_line.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace skyring::game {

namespace {

// One entry per option: its name, the names of its values (the count is what the parser
// takes), its help line, and what it sets.
struct Option {
    const char* Name;
    std::vector<const char*> Values;
    const char* Help;
    void (*Apply)(CommandLine& line, const std::vector<std::string>& values);
};

int WholeNumber(const char* option, const std::string& text) {
    try {
        size_t used = 0;
        const long value = std::stol(text, &used);
        if (used == text.size() && value >= 0 && value <= 65535) return int(value);
    } catch (const std::exception&) {
    }
    throw CommandLineError(std::string(option) + " expects a square's coordinates (0 to 65535), not \"" + text + "\"");
}

const Option Options[] = {
    {"--root", {"DIR"}, "play portable on the game folder DIR (the folder that holds Data/): settings and saved games stay in it",
     [](CommandLine& l, const std::vector<std::string>& v) { l.Root = v[0]; }},
    {"--windowed", {}, "play in a window this time (the settings keep their choice)",
     [](CommandLine& l, const std::vector<std::string>&) { l.FullScreen = false; }},
    {"--fullscreen", {}, "play on the full screen this time (the settings keep their choice)",
     [](CommandLine& l, const std::vector<std::string>&) { l.FullScreen = true; }},
    {"--screenshot", {"FILE.png"}, "draw one frame (the map of SAVE, or the title screen), write it as a PNG and exit",
     [](CommandLine& l, const std::vector<std::string>& v) { l.Screenshot = v[0]; }},
    {"--view", {"X", "Y"}, "with --screenshot: centre the map on square X, Y (default: the current unit)",
     [](CommandLine& l, const std::vector<std::string>& v) {
         l.ViewX = WholeNumber("--view", v[0]);
         l.ViewY = WholeNumber("--view", v[1]);
     }},
    {"--help", {}, "show this help and exit", [](CommandLine& l, const std::vector<std::string>&) { l.Help = true; }},
    {"--version", {}, "show the version and exit",
     [](CommandLine& l, const std::vector<std::string>&) { l.Version = true; }},
};

const Option* Find(const char* name) {
    for (const Option& option : Options)
        if (std::strcmp(option.Name, name) == 0) return &option;
    return nullptr;
}

std::string Synopsis(const Option& option) {
    std::string text = option.Name;
    for (const char* value : option.Values) text += std::string(" ") + value;
    return text;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    bool windowChosen = false;
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (word[0] != '-' || std::strcmp(word, "-") == 0) {
            if (!line.SaveFile.empty())
                throw CommandLineError("one saved game at a time: \"" + line.SaveFile + "\" and \"" + word + "\"");
            line.SaveFile = word;
            continue;
        }
        const Option* option = Find(word);
        if (!option) throw CommandLineError(std::string("unknown option ") + word);
        const int count = int(option->Values.size());
        for (int k = 1; k <= count; ++k)
            if (i + k >= argc || std::strncmp(argv[i + k], "--", 2) == 0)
                throw CommandLineError(std::string(option->Name) + " needs " + (count == 1 ? "a value" : "two values") +
                                       ": " + Synopsis(*option));
        std::vector<std::string> values(argv + i + 1, argv + i + 1 + option->Values.size());
        i += int(option->Values.size());
        const bool window = std::strcmp(option->Name, "--windowed") == 0 || std::strcmp(option->Name, "--fullscreen") == 0;
        if (window && windowChosen) throw CommandLineError("--windowed and --fullscreen: choose one");
        windowChosen = windowChosen || window;
        option->Apply(line, values);
    }
    if (line.ViewX && line.Screenshot.empty()) throw CommandLineError("--view goes with --screenshot");
    if (line.ViewX && line.SaveFile.empty()) throw CommandLineError("--view needs a saved game to show (SAVE)");
    return line;
}

std::string Usage() {
    return "usage: skyring [--root DIR] [--windowed | --fullscreen] [--screenshot FILE.png [--view X Y]] [SAVE]";
}

std::string HelpText() {
    std::string text = Usage() + "\n\nSkyring Dominion, a turn-based strategy game. SAVE opens that saved game.\n\noptions:\n";
    for (const Option& option : Options) {
        std::string synopsis = "  " + Synopsis(option);
        synopsis.resize(std::max<size_t>(synopsis.size() + 2, 22), ' ');
        text += synopsis + option.Help + "\n";
    }
    text +=
        "\nInstalled, the game reads its data from share/games/skyring-dominion beside its own folder and keeps\n"
        "the settings in $XDG_CONFIG_HOME/skyring-dominion (~/.config/skyring-dominion), saved games,\n"
        "autosaves, bug reports and LOG.txt in $XDG_DATA_HOME/skyring-dominion (~/.local/share/skyring-dominion).\n"
        "Run from the source tree or with --root, it reads and writes in that game folder.\n";
    return text;
}

}  // namespace skyring::game
