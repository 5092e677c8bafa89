// The player's language. The game speaks Czech: every text the player reads is written in the
// code in Czech, and that Czech text is the key under which the English catalogue (GNU
// gettext, po/en.po) keeps its translation. Czech needs no catalogue at all.
//
// Only the screen and the programs' messages change with the language. What the game records
// (saved games, rule files, the settings, LOG.txt, bug reports) is Czech in every language, so
// that a game saved in English loads to the same bytes in Czech and a bug report replays in
// either; the engine's sentences travel as phrases (world/phrase.h) that are put into words
// only when shown.
#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skyring {

enum class Language : uint8_t { Czech, English };

// The catalogues: the texts of the programs, and the names from the rule set (unit types,
// buildings, terrains, research, races, cities), which the rule generator writes.
inline constexpr const char* TextCatalogue = "skyring";
inline constexpr const char* NameCatalogue = "skyring-names";

// "cs" / "en" as in the preferences file; nullopt for anything else.
std::optional<Language> ParseLanguage(std::string_view code);
const char* LanguageCode(Language language);
// The language the environment asks for: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG
// that is set and not empty; English when it starts with "en", Czech otherwise (and when none
// is set). LANGUAGE may hold a list ("en_GB:cs"): its first entry decides.
Language LanguageFromEnvironment(const std::function<const char*(const char*)>& environment);

// Where the compiled catalogues are: <folder>/en/LC_MESSAGES/skyring.mo. Beside a build's
// executables the folder is "locale"; an installed program finds share/locale relative to
// itself. Returns the first of the candidates that holds the text catalogue, else "".
std::filesystem::path FindCatalogueFolder(const std::vector<std::filesystem::path>& candidates);
// The candidates for a program at `executable` (symbolic links resolved).
std::vector<std::filesystem::path> CatalogueCandidates(const std::filesystem::path& executable);

// Switches the texts to `language` from now on; may be called again at any time (the settings
// window does). Sets only the messages category of the C library's locale, never the numeric
// one: saved reals go through the C library, and a decimal comma would change saved bytes.
// Returns false when English was asked for and its catalogue is not in `catalogueFolder`;
// the texts then stay Czech.
bool UseLanguage(Language language, const std::filesystem::path& catalogueFolder);
Language CurrentLanguage();
// UseLanguage with the catalogues found beside this running program (CatalogueCandidates).
bool UseLanguageOfThisProgram(Language language);

// A text of the game in the player's language. The argument is the Czech text as written.
const char* Tr(const char* czech);
// Marks a text of a table for the catalogue without translating it: the table keeps the Czech,
// and whoever shows the text passes it through Tr then.
constexpr const char* TrLater(const char* czech) { return czech; }
// The same for a text that shows a number: `one` and `many` are the Czech forms (equal when
// the Czech does not change with the number); the English catalogue has its own plurals.
const char* TrN(const char* one, const char* many, uint64_t count);
// A name from the rule set (a unit type, a building, a city ...) in the player's language; a
// name the catalogue does not know is shown as it is.
std::string TrName(const std::string& czech);

// Fills the gaps {1}, {2}, ... {9} of `form` with the texts in `parts`, so that a translation
// can put them in its own order. A gap without its part and every other brace stay as written.
std::string FillGaps(std::string_view form, const std::vector<std::string>& parts);

// One part of a sentence as text: strings as they are, numbers in digits.
inline std::string PartText(const std::string& text) { return text; }
inline std::string PartText(std::string_view text) { return std::string(text); }
inline std::string PartText(const char* text) { return text; }
template <std::integral T>
std::string PartText(T number) { return std::to_string(number); }

// Format(Tr("Ve městě {1} vyrostl {2}"), name, size): the form with its gaps filled.
template <typename... Args>
std::string Format(std::string_view form, const Args&... parts) {
    return FillGaps(form, {PartText(parts)...});
}

}  // namespace skyring
