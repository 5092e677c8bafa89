// Reading and writing "predvolby.txt". See preferences_file.h.
#include "setup/preferences_file.h"

#include <fstream>
#include <sstream>

#include "world/text_file.h"

namespace skyring {

namespace {

struct PreferenceKey {
    const char* Name;
    bool Preferences::*Value;
    const char* Comment;
};

// Every key the file knows, in the order it is written.
const PreferenceKey Keys[] = {
    {"notices", &Preferences::Notices,
     "1: zprávy, které jen oznamují, se ukážou v rohu mapy a samy zmizí; 0: každá zpráva v okně s tlačítkem OK"},
    {"month_report", &Preferences::MonthReport,
     "1: po konci kola přehled toho, co se za měsíc stalo; 0: bez přehledu"},
};

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::string PreferencesPathBeside(const std::string& settingsPath) {
    const size_t slash = settingsPath.rfind('/');
    return slash == std::string::npos ? "predvolby.txt" : settingsPath.substr(0, slash + 1) + "predvolby.txt";
}

PreferencesLoad ParsePreferences(const std::string& fileName, const std::string& text) {
    PreferencesLoad load;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    auto problem = [&](const std::string& what) {
        load.Problems.push_back(fileName + ", řádek " + std::to_string(number) + ": " + what);
    };
    while (std::getline(lines, line)) {
        ++number;
        const size_t hash = line.find('#');
        const std::string content = Trim(hash == std::string::npos ? line : line.substr(0, hash));
        if (content.empty()) continue;
        const size_t equals = content.find('=');
        if (equals == std::string::npos) {
            problem("čekal se zápis „klíč = hodnota“, je tam „" + content + "“.");
            continue;
        }
        const std::string key = Trim(content.substr(0, equals));
        const std::string value = Trim(content.substr(equals + 1));
        const PreferenceKey* known = nullptr;
        for (const PreferenceKey& k : Keys)
            if (key == k.Name) known = &k;
        if (!known) {
            problem("neznámá předvolba „" + key + "“; nevšímám si jí.");
            continue;
        }
        if (value != "0" && value != "1") {
            problem("předvolba „" + key + "“ má hodnotu „" + value + "“, může mít jen 0 nebo 1; platí " +
                    std::string(load.Values.*(known->Value) ? "1" : "0") + ".");
            continue;
        }
        load.Values.*(known->Value) = value == "1";
    }
    return load;
}

std::string PreferencesText(const Preferences& values) {
    std::string text =
        "# Předvolby hry Skyring Dominion: jen to, jak hra vypadá; hru samotnou nemění.\n"
        "# Jeden zápis „klíč = hodnota“ na řádek, # začíná poznámku.\n";
    for (const PreferenceKey& k : Keys) {
        text += "\n# " + std::string(k.Comment) + "\n";
        text += std::string(k.Name) + " = " + (values.*(k.Value) ? "1" : "0") + "\n";
    }
    return text;
}

PreferencesLoad LoadPreferences(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        PreferencesLoad load;
        load.Missing = true;
        try {
            SavePreferences(load.Values, path);
        } catch (const FileError& e) {
            load.Problems.push_back("Soubor předvoleb " + path + " se nepodařilo vytvořit (" + e.what() +
                                    "); platí výchozí předvolby.");
        }
        return load;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return ParsePreferences(path, bytes.str());
}

void SavePreferences(const Preferences& values, const std::string& path) { WriteFileAtomically(path, PreferencesText(values)); }

}  // namespace skyring
