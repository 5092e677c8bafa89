// Reading and writing "predvolby.txt". See preferences_file.h.
#include "setup/preferences_file.h"

#include <fstream>
#include <sstream>

#include "world/text_file.h"

namespace skyring {

namespace {

// A key is a switch (0 or 1) or a language (cs, en, or empty for the environment's).
struct PreferenceKey {
    // The key as it must appear before the '=' in the file; the match is exact, so case and
    // spelling must agree.
    const char* Name;
    // Each table entry sets exactly one of Flag and Choice; ValueText and TakeValue take the
    // switch branch when Flag is set and otherwise use Choice without checking it.
    bool Preferences::*Flag;
    std::optional<Language> Preferences::*Choice;
    const char* Comment;
};

// Every key the file knows, in the order it is written. The comments are written into the file
// in Czech whatever the language, like every file the game writes.
const PreferenceKey Keys[] = {
    {"notices", &Preferences::Notices, nullptr,
     "1: zprávy, které jen oznamují, se ukážou v rohu mapy a samy zmizí; 0: každá zpráva v okně s tlačítkem OK"},
    {"month_report", &Preferences::MonthReport, nullptr,
     "1: po konci kola přehled toho, co se za měsíc stalo; 0: bez přehledu"},
    {"language", nullptr, &Preferences::ChosenLanguage,
     "jazyk hry: cs čeština, en English; bez hodnoty podle prostředí (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)"},
};

// Strips spaces, tabs and carriage returns from both ends, so a file saved with CRLF endings still
// parses; for example "  notices = 1\r" becomes "notices = 1", and an all-blank line becomes
// empty.
std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Gives the value as the file writes it: "1" or "0" for a switch, the language code, or an empty
// string when no language is chosen.
std::string ValueText(const Preferences& values, const PreferenceKey& key) {
    if (key.Flag) return values.*(key.Flag) ? "1" : "0";
    const std::optional<Language>& choice = values.*(key.Choice);
    return choice ? LanguageCode(*choice) : "";
}

// Puts the value into `values`; false when the key cannot have it.
bool TakeValue(Preferences& values, const PreferenceKey& key, const std::string& value) {
    if (key.Flag) {
        if (value != "0" && value != "1") return false;
        values.*(key.Flag) = value == "1";
        return true;
    }
    // An empty value is accepted only for the language key and clears the choice, so the
    // environment decides again.
    if (value.empty()) {
        values.*(key.Choice) = std::nullopt;
        return true;
    }
    const std::optional<Language> language = ParseLanguage(value);
    if (!language) return false;
    values.*(key.Choice) = language;
    return true;
}

}  // namespace

// Keeps everything up to and including the last '/', so "data/nastaveni.vlk" gives
// "data/predvolby.txt", and a bare file name gives "predvolby.txt" in the working directory.
std::string PreferencesPathBeside(const std::string& settingsPath) {
    const size_t slash = settingsPath.rfind('/');
    return slash == std::string::npos ? "predvolby.txt" : settingsPath.substr(0, slash + 1) + "predvolby.txt";
}

PreferencesLoad ParsePreferences(const std::string& fileName, const std::string& text) {
    PreferencesLoad load;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Each problem names the file and the current line number, which counts every line read,
    // including blank and comment lines.
    auto problem = [&](const Phrase& what) { load.Problems.push_back(Say("{1}, řádek {2}: {3}", fileName, number, what)); };
    while (std::getline(lines, line)) {
        ++number;
        // Everything from the first '#' onward is a comment, so no value can contain '#'.
        const size_t hash = line.find('#');
        const std::string content = Trim(hash == std::string::npos ? line : line.substr(0, hash));
        if (content.empty()) continue;
        // Splits at the first '=', so "language = " gives the key "language" and an empty value.
        const size_t equals = content.find('=');
        if (equals == std::string::npos) {
            problem(Say("čekal se zápis „klíč = hodnota“, je tam „{1}“.", content));
            continue;
        }
        const std::string key = Trim(content.substr(0, equals));
        const std::string value = Trim(content.substr(equals + 1));
        const PreferenceKey* known = nullptr;
        for (const PreferenceKey& k : Keys)
            if (key == k.Name) known = &k;
        if (!known) {
            problem(Say("neznámá předvolba „{1}“; nevšímám si jí.", key));
            continue;
        }
        // A rejected value leaves the key as it was, either the default or what an earlier line
        // set, while a later valid line for the same key overrides an earlier one; the switch
        // message reports the value that stays.
        if (!TakeValue(load.Values, *known, value)) {
            if (known->Flag)
                problem(Say("předvolba „{1}“ má hodnotu „{2}“, může mít jen 0 nebo 1; platí {3}.", key, value,
                            ValueText(load.Values, *known)));
            else
                problem(Say("předvolba „{1}“ má hodnotu „{2}“, může mít jen cs, en nebo nic.", key, value));
            continue;
        }
    }
    return load;
}

std::string PreferencesText(const Preferences& values) {
    std::string text =
        "# Předvolby hry Skyring Dominion: jen to, jak hra vypadá; hru samotnou nemění.\n"
        "# Jeden zápis „klíč = hodnota“ na řádek, # začíná poznámku.\n";
    for (const PreferenceKey& k : Keys) {
        text += "\n# " + std::string(k.Comment) + "\n";
        const std::string value = ValueText(values, k);
        text += std::string(k.Name) + (value.empty() ? " =" : " = " + value) + "\n";
    }
    return text;
}

PreferencesLoad LoadPreferences(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        PreferencesLoad load;
        load.Missing = true;
        // When the file cannot be opened, the defaults are written to create it; if writing
        // throws, the defaults still apply and the failure becomes one problem.
        try {
            SavePreferences(load.Values, path);
        } catch (const FileError& e) {
            load.Problems.push_back(
                Say("Soubor předvoleb {1} se nepodařilo vytvořit ({2}); platí výchozí předvolby.", path, e.what()));
        }
        return load;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return ParsePreferences(path, bytes.str());
}

void SavePreferences(const Preferences& values, const std::string& path) { WriteFileAtomically(path, PreferencesText(values)); }

Language ChooseLanguage(const Preferences& preferences, const std::function<const char*(const char*)>& environment) {
    return preferences.ChosenLanguage ? *preferences.ChosenLanguage : LanguageFromEnvironment(environment);
}

// Only reads: unlike LoadPreferences it never creates the file, and any problems in the text are
// dropped.
std::optional<Language> ChosenLanguageIn(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return ParsePreferences(path, bytes.str()).Values.ChosenLanguage;
}

}  // namespace skyring
