// Reads a gettext catalogue (.po or .pot) the way the tests need it: each entry's Czech message
// id, its plural id, and its English forms. Comments, contexts and flags are skipped.
#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace skyring::testing {

struct PoEntry {
    std::string Id;
    std::string PluralId;
    std::vector<std::string> Translations;  // msgstr, or msgstr[0], msgstr[1] ...
    bool Fuzzy = false;
};

inline std::string PoUnescape(const std::string& quoted) {
    std::string text;
    const size_t first = quoted.find('"'), last = quoted.rfind('"');
    if (first == std::string::npos || last <= first) return text;
    for (size_t i = first + 1; i < last; ++i) {
        if (quoted[i] != '\\' || i + 1 >= last) {
            text += quoted[i];
            continue;
        }
        const char c = quoted[++i];
        text += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return text;
}

// The entries of the file, the header (empty id) left out; empty when it cannot be read.
inline std::vector<PoEntry> ReadPoCatalogue(const std::string& path) {
    std::vector<PoEntry> entries;
    std::ifstream file(path);
    std::string line;
    std::string* continuing = nullptr;
    PoEntry entry;
    bool fuzzyNext = false;
    auto finish = [&] {
        if (!entry.Id.empty()) entries.push_back(entry);
        entry = PoEntry{};
    };
    while (std::getline(file, line)) {
        if (line.rfind("#,", 0) == 0 && line.find("fuzzy") != std::string::npos) fuzzyNext = true;
        if (line.empty() || line[0] == '#') {
            continuing = nullptr;
            continue;
        }
        if (line.rfind("msgid_plural ", 0) == 0) {
            entry.PluralId = PoUnescape(line);
            continuing = &entry.PluralId;
        } else if (line.rfind("msgid ", 0) == 0) {
            finish();
            entry.Fuzzy = fuzzyNext;
            fuzzyNext = false;
            entry.Id = PoUnescape(line);
            continuing = &entry.Id;
        } else if (line.rfind("msgstr", 0) == 0) {
            entry.Translations.push_back(PoUnescape(line));
            continuing = &entry.Translations.back();
        } else if (line[0] == '"' && continuing != nullptr) {
            *continuing += PoUnescape(line);
        }
    }
    finish();
    return entries;
}

}  // namespace skyring::testing
