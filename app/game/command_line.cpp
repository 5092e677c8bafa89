// The game's option table and its parser. See command_line.h.
#include "app/game/command_line.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "world/language.h"

namespace skyring::game {

namespace {

// One entry per option: its name, the names of its values (the count is what the parser
// takes), its help line, and what it sets. The names of the values and the help lines are in
// the player's language: the table is made when it is needed, after the language is chosen.
struct Option {
    const char* Name;
    std::vector<const char*> Values;
    const char* Help;
    // The parser hands Apply exactly as many strings as Values has names, so Apply may index them
    // without checks.
    void (*Apply)(CommandLine& line, const std::vector<std::string>& values);
};

// Accepts only decimal text consumed whole and within 0 to 65535: "-1" and "70000" fail the range,
// "12a" fails the length check, and text stol cannot read throws. All of these end in the same
// error naming the option.
int WholeNumber(const char* option, const std::string& text) {
    try {
        size_t used = 0;
        const long value = std::stol(text, &used);
        if (used == text.size() && value >= 0 && value <= 65535) return int(value);
    } catch (const std::exception&) {
    }
    throw CommandLineError(Format(Tr("{1} očekává souřadnice čtverce (0 až 65535), ne \"{2}\""), option, text));
}

// Built anew on each call so every Tr runs in the language chosen by then; the order here is the
// order of the help text.
std::vector<Option> Options() {
    return {
        {"--root", {Tr("SLOŽKA")},
         Tr("hrát přenosně ze složky hry SLOŽKA (té, která obsahuje Data/): nastavení i uložené hry zůstanou v ní"),
         [](CommandLine& l, const std::vector<std::string>& v) { l.Root = v[0]; }},
        {"--windowed", {}, Tr("tentokrát hrát v okně (nastavení si svou volbu ponechá)"),
         [](CommandLine& l, const std::vector<std::string>&) { l.FullScreen = false; }},
        {"--fullscreen", {}, Tr("tentokrát hrát na celé obrazovce (nastavení si svou volbu ponechá)"),
         [](CommandLine& l, const std::vector<std::string>&) { l.FullScreen = true; }},
        {"--screenshot", {Tr("SOUBOR.png")},
         Tr("nakreslit jeden snímek (mapu hry HRA, nebo titulní obrazovku), zapsat ho jako PNG a skončit"),
         [](CommandLine& l, const std::vector<std::string>& v) { l.Screenshot = v[0]; }},
        {"--view", {"X", "Y"}, Tr("s --screenshot: vystředit mapu na čtverec X, Y (jinak na aktuální jednotku)"),
         [](CommandLine& l, const std::vector<std::string>& v) {
             l.ViewX = WholeNumber("--view", v[0]);
             l.ViewY = WholeNumber("--view", v[1]);
         }},
        {"--help", {}, Tr("vypsat tuto nápovědu a skončit"), [](CommandLine& l, const std::vector<std::string>&) { l.Help = true; }},
        {"--version", {}, Tr("vypsat verzi a skončit"),
         [](CommandLine& l, const std::vector<std::string>&) { l.Version = true; }},
    };
}

// Exact, case-sensitive match only: an abbreviation such as "--win" is not found.
const Option* Find(const std::vector<Option>& options, const char* name) {
    for (const Option& option : options)
        if (std::strcmp(option.Name, name) == 0) return &option;
    return nullptr;
}

// For --view this gives "--view X Y".
std::string Synopsis(const Option& option) {
    std::string text = option.Name;
    for (const char* value : option.Values) text += std::string(" ") + value;
    return text;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    const std::vector<Option> options = Options();
    bool windowChosen = false;
    // Index 0 is the program's name and is skipped.
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        // A word not starting with '-', or a lone "-", is the saved game; any other word with a
        // single dash goes to Find and is rejected as unknown.
        if (word[0] != '-' || std::strcmp(word, "-") == 0) {
            if (!line.SaveFile.empty())
                throw CommandLineError(Format(Tr("jen jedna uložená hra najednou: \"{1}\" a \"{2}\""), line.SaveFile, word));
            line.SaveFile = word;
            continue;
        }
        const Option* option = Find(options, word);
        if (!option) throw CommandLineError(Format(Tr("neznámý přepínač {1}"), word));
        const int count = int(option->Values.size());
        // Each of the option's values must be present and must not begin with "--": "--view 3
        // --windowed" fails at the second value, while "-5" is taken as a value and left to the
        // option to judge.
        for (int k = 1; k <= count; ++k)
            if (i + k >= argc || std::strncmp(argv[i + k], "--", 2) == 0)
                throw CommandLineError(Format(count == 1 ? Tr("{1} potřebuje hodnotu: {2}") : Tr("{1} potřebuje dvě hodnoty: {2}"),
                                              option->Name, Synopsis(*option)));
        std::vector<std::string> values(argv + i + 1, argv + i + 1 + option->Values.size());
        // Skips the consumed values so the loop resumes at the next option.
        i += int(option->Values.size());
        const bool window = std::strcmp(option->Name, "--windowed") == 0 || std::strcmp(option->Name, "--fullscreen") == 0;
        // Giving either window option twice, even the same one, is an error; any other repeated
        // option just overwrites, so the last --root wins.
        if (window && windowChosen) throw CommandLineError(Tr("--windowed a --fullscreen: zvolte jen jedno"));
        windowChosen = windowChosen || window;
        option->Apply(line, values);
    }
    // Checked after the loop so the order of options does not matter; has_value is tested, so
    // --view 0 0 counts as given.
    if (line.ViewX && line.Screenshot.empty()) throw CommandLineError(Tr("--view patří jen k --screenshot"));
    if (line.ViewX && line.SaveFile.empty()) throw CommandLineError(Tr("--view potřebuje uloženou hru, kterou ukáže (HRA)"));
    return line;
}

// Written by hand, not from the table: a new option must be added here too.
std::string Usage() {
    return Tr("použití: skyring [--root SLOŽKA] [--windowed | --fullscreen] [--screenshot SOUBOR.png [--view X Y]] [HRA]");
}

std::string HelpText() {
    std::string text = Usage() + "\n\n" + Tr("Skyring Dominion, tahová strategická hra. HRA otevře tuto uloženou hru.") + "\n\n" +
                       Tr("přepínače:") + "\n";
    for (const Option& option : Options()) {
        std::string synopsis = "  " + Synopsis(option);
        // Pads to at least 22 columns and always leaves two spaces: "  --help" (8 characters)
        // grows to 22, a 25-character synopsis to 27.
        synopsis.resize(std::max<size_t>(synopsis.size() + 2, 22), ' ');
        text += synopsis + option.Help + "\n";
    }
    text += "\n";
    text += Tr("Nainstalovaná hra čte svá data ze share/games/skyring-dominion vedle své vlastní složky, nastavení\n"
               "ukládá do $XDG_CONFIG_HOME/skyring-dominion (~/.config/skyring-dominion), uložené hry, automaticky\n"
               "uložené hry, hlášení o chybách a LOG.txt do $XDG_DATA_HOME/skyring-dominion (~/.local/share/skyring-dominion).\n"
               "Spuštěná ze zdrojového stromu nebo s --root čte i zapisuje v té složce hry.\n");
    return text;
}

}  // namespace skyring::game
