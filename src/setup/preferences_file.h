// Our own preferences, "predvolby.txt" beside "nastaveni.vlk": how the game presents itself,
// never what it does, so they are not recorded actions and a replay never reads them. Unlike
// the settings file they are UTF-8 text a player may edit: one `key = value` a line, `#`
// starts a comment. New keys go into the table in preferences_file.cpp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "world/language.h"
#include "world/phrase.h"

namespace skyring {

struct Preferences {
    bool Notices = true;      // messages that only inform fade in a corner instead of an OK box
    bool MonthReport = true;  // the month's report after "Konec kola"
    // "language = cs" or "en"; left empty, the environment decides (see ChooseLanguage).
    std::optional<Language> ChosenLanguage;
};

// The language a program speaks: the player's choice when there is one, else what the
// environment asks for.
Language ChooseLanguage(const Preferences& preferences, const std::function<const char*(const char*)>& environment);
// The choice of an existing preferences file, read without writing anything (for skyring-cli,
// which never creates the player's files); nullopt when there is no file or no choice in it.
std::optional<Language> ChosenLanguageIn(const std::string& path);

struct PreferencesLoad {
    Preferences Values;
    // One sentence per unknown key, bad value or unreadable line, naming the file and the line;
    // phrases, since the language is not known before the file is read.
    std::vector<Phrase> Problems;
    bool Missing = false;  // the file did not exist: the defaults were written
};

// The preferences file beside the settings file.
std::string PreferencesPathBeside(const std::string& settingsPath);

// Reads the file; a missing file is created with the defaults (a failure to create it is one
// more problem). A bad line keeps the default of its key and is named in Problems.
PreferencesLoad LoadPreferences(const std::string& path);
// Parses the text of a preferences file (for the reader and the tests).
PreferencesLoad ParsePreferences(const std::string& fileName, const std::string& text);
// The text of the file for these values, every key with its comment.
std::string PreferencesText(const Preferences& values);
// Rewrites the file atomically; throws FileError when it cannot be written.
void SavePreferences(const Preferences& values, const std::string& path);

}  // namespace skyring
