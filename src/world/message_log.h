// The message log: every message box, question and information window of the run, with the
// month it came in, so that a player can read again what flashed by, and what the settings
// keep from the screen. Bounded: the oldest entries go first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "world/phrase.h"

namespace skyring {

enum class LogKind : uint8_t { Message, Warning, Error, Question, Information };

struct LogEntry {
    LogKind Kind = LogKind::Message;
    int32_t MonthCounter = 0;
    int Picture = 0;        // the illustration of an information entry
    std::string Text;       // as recorded: Czech in every language
    Phrase Said;            // the same sentence, to be shown in the player's language
    int8_t Answer = -1;     // a question's answer: 1 yes, 0 no, -1 not (yet) answered
    bool Shown = true;      // false: a switch of the settings kept it from the screen
};

class MessageLog {
public:
    static constexpr size_t DefaultCapacity = 10000;

    explicit MessageLog(size_t capacity = DefaultCapacity) : capacity_(capacity == 0 ? 1 : capacity) {}

    // Adds an entry and returns it (valid until the next Add), so that a question's answer can
    // be filled in when it comes. An entry given only its Text says that text as it is; one
    // given only its phrase records the phrase's Czech sentence.
    LogEntry& Add(LogEntry entry);
    size_t Size() const { return entries_.size(); }
    size_t Capacity() const { return capacity_; }
    void Clear() { entries_.clear(); }
    // Entries ever added: entry number Added() - 1 is the newest. A number stays with its entry,
    // so that a window can point at one while older ones drop out.
    uint64_t Added() const { return added_; }
    // The entry of that number, or nullptr when it has dropped out (or was cleared).
    const LogEntry* Numbered(uint64_t number) const;
    // Oldest first, as recorded.
    const std::deque<LogEntry>& Entries() const { return entries_; }
    // The newest first; with a word, only the entries whose text holds it, ignoring case
    // (also of the Czech letters): the text as recorded, or as shown in the player's language.
    enum class Words : uint8_t { Recorded, Shown };
    std::vector<const LogEntry*> NewestFirst(const std::string& word = "", Words in = Words::Recorded) const;

private:
    size_t capacity_;
    std::deque<LogEntry> entries_;
    uint64_t added_ = 0;
};

// Lower case of UTF-8 text for searching: ASCII and the Czech capitals with diacritics.
std::string FoldCase(const std::string& text);
// "měsíc 3, rok 5" for a month counter: LogDate as recorded (Czech), LogDatePhrase to be shown.
std::string LogDate(int32_t monthCounter);
Phrase LogDatePhrase(int32_t monthCounter);
// "Zpráva", "Varování", "Chyba", "Otázka", "Informace": LogKindName in Czech, ShownLogKindName
// in the player's language.
const char* LogKindName(LogKind kind);
const char* ShownLogKindName(LogKind kind);

}  // namespace skyring
