// The player's language through GNU gettext. See language.h.
#include "world/language.h"

#include "world/player_names.h"

#include <libintl.h>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <string>
#include <system_error>

// gettext keeps what it has looked up; this counter, which the C library exports for exactly
// this purpose, tells it that the language changed and its cache is stale.
extern "C" int _nl_msg_cat_cntr;

namespace skyring {
namespace {

std::atomic<Language> current{Language::Czech};

// LANGUAGE as the program found it, kept when English first sets it, so that switching back to
// Czech leaves the environment as it was: a later choice "from the environment" must read the
// player's environment, not ours.
struct FoundLanguageVariable {
    bool Kept = false;
    bool Set = false;
    std::string Value;
} found;

void SetLanguageVariable(const char* value) {
    if (!found.Kept) {
        const char* was = std::getenv("LANGUAGE");
        found = {true, was != nullptr, was ? was : ""};
    }
    setenv("LANGUAGE", value, 1);
}

void RestoreLanguageVariable() {
    if (!found.Kept) return;
    if (found.Set)
        setenv("LANGUAGE", found.Value.c_str(), 1);
    else
        unsetenv("LANGUAGE");
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

}  // namespace

std::optional<Language> ParseLanguage(std::string_view code) {
    if (code == "cs") return Language::Czech;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) {
    return language == Language::English ? "en" : "cs";
}

Language LanguageFromEnvironment(const std::function<const char*(const char*)>& environment) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = environment(name);
        if (value == nullptr || *value == '\0') continue;
        return StartsWith(value, "en") ? Language::English : Language::Czech;
    }
    return Language::Czech;
}

std::filesystem::path FindCatalogueFolder(const std::vector<std::filesystem::path>& candidates) {
    for (const auto& folder : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(folder / "en" / "LC_MESSAGES" / (std::string(TextCatalogue) + ".mo"), error))
            return folder;
    }
    return {};
}

std::vector<std::filesystem::path> CatalogueCandidates(const std::filesystem::path& executable) {
    const std::filesystem::path folder = executable.parent_path();
    std::vector<std::filesystem::path> candidates{folder / "locale", folder / SKYRING_LOCALE_FROM_EXECUTABLE};
#ifdef SKYRING_BUILD_LOCALE
    // The test programs live in folders of their own under the build.
    candidates.emplace_back(SKYRING_BUILD_LOCALE);
#endif
    return candidates;
}

bool UseLanguage(Language language, const std::filesystem::path& catalogueFolder) {
    if (language == Language::English) {
        if (catalogueFolder.empty()) {
            current = Language::Czech;
            return false;
        }
        for (const char* domain : {TextCatalogue, NameCatalogue}) {
            bindtextdomain(domain, catalogueFolder.c_str());
            bind_textdomain_codeset(domain, "UTF-8");
        }
        // gettext reads LANGUAGE only when the messages locale is not plain "C"; C.UTF-8 is
        // built into the C library, so no locale needs to be generated on the machine.
        SetLanguageVariable("en");
        if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr) std::setlocale(LC_MESSAGES, "");
    }
    if (language == Language::Czech) RestoreLanguageVariable();
    current = language;
    ++_nl_msg_cat_cntr;
    return true;
}

Language CurrentLanguage() { return current; }

bool UseLanguageOfThisProgram(Language language) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::canonical("/proc/self/exe", error);
    return UseLanguage(language, FindCatalogueFolder(CatalogueCandidates(executable)));
}

const char* Tr(const char* czech) {
    if (current == Language::Czech || *czech == '\0') return czech;
    return dgettext(TextCatalogue, czech);
}

const char* TrN(const char* one, const char* many, uint64_t count) {
    if (current == Language::Czech) return count == 1 ? one : many;
    return dngettext(TextCatalogue, one, many, static_cast<unsigned long>(count));
}

std::string TrName(const std::string& czech) {
    if (current == Language::Czech || czech.empty()) return czech;
    // The names a new game offers a player who types none are texts of ours, not of the rules.
    if (czech == DefaultPlayerName || czech == DefaultNationName) return Tr(czech.c_str());
    return dgettext(NameCatalogue, czech.c_str());
}

std::string FillGaps(std::string_view form, const std::vector<std::string>& parts) {
    std::string text;
    text.reserve(form.size() + 16 * parts.size());
    for (size_t i = 0; i < form.size(); ++i) {
        if (form[i] == '{' && i + 2 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9' && form[i + 2] == '}') {
            const size_t part = size_t(form[i + 1] - '1');
            if (part < parts.size()) {
                text += parts[part];
                i += 2;
                continue;
            }
        }
        text += form[i];
    }
    return text;
}

}  // namespace skyring
