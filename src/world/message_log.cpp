// The bounded message log and its search. See message_log.h.
#include "world/message_log.h"

#include <cstring>

#include "world/notify.h"
#include "world/world.h"

namespace skyring {

namespace {

// The Czech capitals with diacritics and their small letters, both as UTF-8.
struct CasePair {
    const char* Upper;
    const char* Lower;
};
// FoldCase tries these pairs in order at every byte of 0x80 or above. Bytes of a sequence not
// listed, such as an already small letter, are copied unchanged.
constexpr CasePair CzechCase[] = {
    {"Á", "á"}, {"Č", "č"}, {"Ď", "ď"}, {"É", "é"}, {"Ě", "ě"}, {"Í", "í"}, {"Ň", "ň"}, {"Ó", "ó"},
    {"Ř", "ř"}, {"Š", "š"}, {"Ť", "ť"}, {"Ú", "ú"}, {"Ů", "ů"}, {"Ý", "ý"}, {"Ž", "ž"}, {"Ä", "ä"},
    {"Ö", "ö"}, {"Ü", "ü"}, {"Ľ", "ľ"}, {"Ĺ", "ĺ"}, {"Ŕ", "ŕ"}, {"Ô", "ô"},
};

}  // namespace

LogEntry& MessageLog::Add(LogEntry entry) {
    if (entry.Said.Empty())
        entry.Said = TextAlone(entry.Text);
    else if (entry.Text.empty())
        entry.Text = entry.Said.Czech();
    while (entries_.size() >= capacity_) entries_.pop_front();
    // Whichever side is missing is filled in, so every stored entry has both. A text-only entry
    // gets the phrase "{1}" holding that text verbatim, so it is shown untranslated. A phrase-only
    // entry records the phrase's Czech. An entry given both keeps both as given.
    entries_.push_back(std::move(entry));
    // The count rises after the push, so the new entry's number is added_ - 1. Clear never lowers
    // this count.
    ++added_;
    return entries_.back();
}

const LogEntry* MessageLog::Numbered(uint64_t number) const {
    // Numbers are consecutive, so the front of the deque holds number added_ - size. Example: 12
    // added with capacity 10 gives oldest 2, so number 5 is entries_[3], while 0, 1 and 12 give
    // nullptr. After Clear, oldest equals added_ and every number gives nullptr.
    const uint64_t oldest = added_ - entries_.size();
    if (number < oldest || number >= added_) return nullptr;
    return &entries_[size_t(number - oldest)];
}

std::vector<const LogEntry*> MessageLog::NewestFirst(const std::string& word, Words in) const {
    std::vector<const LogEntry*> result;
    // The word is folded once, but every entry's text is folded again on each call. An empty word
    // skips the test, so every entry is returned.
    const std::string needle = FoldCase(word);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!needle.empty()) {
            // Shown puts the phrase into words in the current language on every search, so after a
            // language switch the same word may match other entries. Recorded always searches the
            // Czech Text.
            const std::string text = in == Words::Shown ? it->Said.Shown() : it->Text;
            if (FoldCase(text).find(needle) == std::string::npos) continue;
        }
        result.push_back(&*it);
    }
    return result;
}

std::string FoldCase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Every byte of a multi-byte UTF-8 character is 0x80 or above, so this ASCII branch never
        // splits one.
        if (c < 0x80) {
            out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : char(c);
            ++i;
            continue;
        }
        bool folded = false;
        for (const CasePair& pair : CzechCase) {
            const size_t n = std::strlen(pair.Upper);
            // compare stops at the end of the text, so a capital cut short at the end matches
            // nothing and is copied as it is.
            if (text.compare(i, n, pair.Upper) == 0) {
                out += pair.Lower;
                i += n;
                folded = true;
                break;
            }
        }
        // Only one byte is copied per pass. The continuation bytes that follow cannot begin any
        // listed capital, so they pass through on the next passes.
        if (!folded) out += text[i++];
    }
    return out;
}

Phrase LogDatePhrase(int32_t monthCounter) {
    return Say("měsíc {1}, rok {2}", GameMonth(monthCounter), GameYear(monthCounter));
}

// The same phrase's Czech, so the recorded date never depends on the player's language.
std::string LogDate(int32_t monthCounter) { return LogDatePhrase(monthCounter).Czech(); }

const char* LogKindName(LogKind kind) {
    switch (kind) {
        // These are the untranslated Czech literals for records. ShownLogKindName passes the very
        // same literals through Tr, which makes them the catalogue keys.
        case LogKind::Message: return "Zpráva";
        case LogKind::Warning: return "Varování";
        case LogKind::Error: return "Chyba";
        case LogKind::Question: return "Otázka";
        case LogKind::Information: return "Informace";
    }
    // Reached only for a value outside the five kinds.
    return "";
}

const char* ShownLogKindName(LogKind kind) {
    switch (kind) {
        case LogKind::Message: return Tr("Zpráva");
        case LogKind::Warning: return Tr("Varování");
        case LogKind::Error: return Tr("Chyba");
        case LogKind::Question: return Tr("Otázka");
        case LogKind::Information: return Tr("Informace");
    }
    return "";
}

}  // namespace skyring
