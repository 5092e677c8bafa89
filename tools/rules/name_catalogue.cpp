// Writing the names catalogue. See name_catalogue.h.
#include "name_catalogue.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace skyring::rules {

namespace {

// A string of a .po file: quoted, with its backslashes and quotes escaped (the sources hold no
// control characters).
std::string Quoted(const std::string& text) {
    std::string q = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::string Where(const NameTranslation& name) {
    return std::filesystem::path(name.File).filename().string() + ":" + std::to_string(name.Line);
}

const char* const Header =
    "# The English names of the rule set, written by skyring-make-rules from data/rules; do not edit.\n"
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Project-Id-Version: skyring-names\\n\"\n"
    "\"Language: en\\n\"\n"
    "\"MIME-Version: 1.0\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Content-Transfer-Encoding: 8bit\\n\"\n"
    "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";

}  // namespace

std::string NameCatalogueText(const std::vector<NameTranslation>& names) {
    struct Entry {
        const NameTranslation* First = nullptr;  // the first source of the English form
        std::vector<std::string> References;
    };
    std::map<std::string, size_t> index;  // Czech name -> entry
    std::vector<Entry> entries;
    for (const NameTranslation& name : names) {
        if (name.English.empty()) continue;
        const auto [at, added] = index.emplace(name.Czech, entries.size());
        if (added) {
            entries.push_back(Entry{&name, {}});
        } else if (const NameTranslation& first = *entries[at->second].First; first.English != name.English) {
            throw SourceError(name.File + ":" + std::to_string(name.Line) + ":" + std::to_string(name.Column) + ": " +
                              EnglishColumn + ": \"" +
                              name.Czech + "\" is \"" + name.English + "\" here but \"" + first.English +
                              "\" on " + Where(first) + "; one Czech name has one English name");
        }
        entries[at->second].References.push_back(Where(name));
    }

    std::string text = Header;
    for (const Entry& e : entries) {
        text += "\n#:";
        for (const std::string& reference : e.References) text += " " + reference;
        text += "\nmsgid " + Quoted(e.First->Czech) + "\nmsgstr " + Quoted(e.First->English) + "\n";
    }
    return text;
}

void WriteNameCatalogue(const std::string& text, const std::string& path) {
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) throw std::runtime_error(path + ": cannot write the names catalogue");
}

}  // namespace skyring::rules
