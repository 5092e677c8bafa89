// The text form of the player's actions. See player_action.h.
#include "session/player_action.h"

#include <limits>
#include <optional>
#include <sstream>
#include <type_traits>
#include <utility>

#include "world/file_error.h"
#include "world/text_file.h"

namespace skyring {

namespace {

// An action's arguments as the numbers its line writes.
template <class A>
std::vector<int64_t> NumbersOf(A action) {
    // Taken by value because Fields hands out non-const references; each field is widened to
    // int64_t in the order its line writes it.
    std::vector<int64_t> numbers;
    action.Fields([&](auto& field) { numbers.push_back(int64_t(field)); });
    return numbers;
}

std::vector<int64_t> NumbersOf(const PlayerAction& action) {
    return std::visit([](const auto& a) { return NumbersOf(a); }, action);
}

// The reader of one action line: its name and how to fill the action from the line's words.
struct ActionReader {
    const char* Name;
    // The argument count, found by running Fields over a default action; ActionsFromText checks
    // each line against it before calling Read.
    size_t Count;
    PlayerAction (*Read)(const std::vector<int64_t>& numbers, Phrase& problem);
};

// Fills the action's fields from the numbers in order; a number that does not fit its field
// is named in `problem` (an old or damaged actions.txt must not wrap into another value).
template <class A>
PlayerAction ReadAction(const std::vector<int64_t>& numbers, Phrase& problem) {
    // Expects exactly one number per field, as the caller has checked; a field whose number is out
    // of range keeps its default value.
    A action;
    size_t next = 0;
    action.Fields([&](auto& field) {
        using T = std::remove_reference_t<decltype(field)>;
        // next is already 1-based when it names the argument: a key line "key 300" gives argument
        // 1 (300) outside 0 .. 255 for the uint8_t Code.
        const int64_t value = numbers[next++];
        if (value < int64_t(std::numeric_limits<T>::min()) || value > int64_t(std::numeric_limits<T>::max())) {
            // Only the first bad argument is reported; later ones are still checked but leave the
            // message as it is.
            if (problem.Empty())
                problem = Say("argument {1} ({2}) leží mimo rozsah {3} .. {4}", next, value,
                              int64_t(std::numeric_limits<T>::min()), int64_t(std::numeric_limits<T>::max()));
            return;
        }
        field = T(value);
    });
    return action;
}

template <class A>
ActionReader ReaderOf() {
    // Name and count come from the action type alone, so the text form needs nothing beyond the
    // struct's Name and Fields.
    return {A::Name, NumbersOf(A{}).size(), &ReadAction<A>};
}

template <size_t... I>
std::vector<ActionReader> AllReaders(std::index_sequence<I...>) {
    return {ReaderOf<std::variant_alternative_t<I, PlayerAction>>()...};
}

// One reader per alternative of PlayerAction, in its order.
const std::vector<ActionReader>& Readers() {
    // Built once, with one reader per variant alternative in variant index order.
    static const std::vector<ActionReader> readers = AllReaders(std::make_index_sequence<std::variant_size_v<PlayerAction>>());
    return readers;
}

struct NamedValue {
    int64_t Value;
    const char* Name;
};
// NameOf returns "?" for a value missing from its table, and ValueOf reads back only the names
// listed here.
constexpr NamedValue Answers[] = {{1, "yes"}, {0, "no"}};
constexpr NamedValue Decisions[] = {
    {int64_t(CombatDecision::Attack), "attack"},
    {int64_t(CombatDecision::Cancel), "cancel"},
    {int64_t(CombatDecision::Nuclear), "nuclear"},
};

template <size_t N>
const char* NameOf(const NamedValue (&table)[N], int64_t value) {
    for (const NamedValue& entry : table)
        if (entry.Value == value) return entry.Name;
    return "?";
}

template <size_t N>
std::optional<int64_t> ValueOf(const NamedValue (&table)[N], const std::string& name) {
    for (const NamedValue& entry : table)
        if (name == entry.Name) return entry.Value;
    return std::nullopt;
}

std::optional<int64_t> Number(const std::string& word) {
    try {
        size_t used = 0;
        // std::stoll reads base 10 and throws on overflow or on a word with no number; the check
        // on used rejects trailing text, so "12x" fails and "+5" gives 5.
        const long long value = std::stoll(word, &used);
        if (used == word.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

const char* ActionName(const PlayerAction& action) {
    return std::visit([](const auto& a) { return std::decay_t<decltype(a)>::Name; }, action);
}

bool SameAction(const PlayerAction& a, const PlayerAction& b) {
    // Two actions of different types can have the same numbers (click 3 4 and centre 3 4), so the
    // variant index is compared first.
    return a.index() == b.index() && NumbersOf(a) == NumbersOf(b);
}

std::string ActionsToText(const std::vector<RecordedAction>& actions) {
    std::string text =
        "# Skyring Dominion: the player's actions, one a line, oldest first. An indented line is what\n"
        "# the player decided while the action above it ran (a question's answer, how a fight was\n"
        "# left, a frame of an explosion drawn in between with its month counter).\n";
    for (const RecordedAction& recorded : actions) {
        text += ActionName(recorded.Action);
        // Actions without fields, such as square-open, write their name alone.
        for (int64_t number : NumbersOf(recorded.Action)) text += " " + std::to_string(number);
        text += "\n";
        for (const ActionResponse& response : recorded.Responses) {
            switch (response.Kind) {
                case ResponseKind::Answer: text += std::string("  answer ") + NameOf(Answers, response.Value) + "\n"; break;
                case ResponseKind::Combat: text += std::string("  combat ") + NameOf(Decisions, response.Value) + "\n"; break;
                case ResponseKind::Frame: text += "  frame " + std::to_string(response.Value) + "\n"; break;
            }
        }
    }
    return text;
}

std::vector<RecordedAction> ActionsFromText(const std::string& text, const std::string& fileName) {
    std::vector<RecordedAction> actions;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const Phrase& why) { throw FileError(fileName, lineNumber, why); };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // A CRLF line is read like an LF line; a CR left anywhere else means the file's lines end
        // in CR alone.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines that end in CR alone read as one long line, whose words would make any other message mislead.
        if (line.find('\r') != std::string::npos) fail(Say("řádky souboru končí samotným CR (řádky hlášení o chybě končí LF)"));
        // Indentation is judged on the raw line before it is split into words; it is what makes a
        // line a response rather than an action.
        const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Blank lines and lines whose first word starts with '#' are skipped, indented or not;
        // w[0] is never empty since >> yields only non-empty words.
        if (w.empty() || w[0][0] == '#') continue;

        if (indented) {
            if (actions.empty()) fail(Say("{1} stojí před první akcí", QuoteFileBytes(w[0])));
            if (w.size() != 2) fail(Say("{1} potřebuje jednu hodnotu", QuoteFileBytes(w[0])));
            ActionResponse response;
            std::optional<int64_t> value;
            if (w[0] == "answer") {
                response.Kind = ResponseKind::Answer;
                value = ValueOf(Answers, w[1]);
            } else if (w[0] == "combat") {
                response.Kind = ResponseKind::Combat;
                value = ValueOf(Decisions, w[1]);
            } else if (w[0] == "frame") {
                response.Kind = ResponseKind::Frame;
                value = Number(w[1]);
            } else {
                fail(Say("neznámé rozhodnutí {1} (answer, combat nebo frame)", QuoteFileBytes(w[0])));
            }
            // value is empty for a name missing from Answers or Decisions, for an unknown response
            // word (after fail has already thrown), or for a frame value that is not a whole
            // number.
            if (!value) fail(Say("{1} není hodnota pro {2}", QuoteFileBytes(w[1]), QuoteFileBytes(w[0])));
            response.Value = *value;
            actions.back().Responses.push_back(response);
            continue;
        }

        const ActionReader* reader = nullptr;
        for (const ActionReader& candidate : Readers())
            if (w[0] == candidate.Name) reader = &candidate;
        if (!reader) fail(Say("neznámá akce {1}", QuoteFileBytes(w[0])));
        // For "click 3" the reader's count is 2 and one number is given, so the line fails here
        // before any number is parsed.
        if (w.size() - 1 != reader->Count) fail(Say("{1}: čísel má být {2}, je jich {3}", QuoteFileBytes(w[0]), reader->Count, w.size() - 1));
        std::vector<int64_t> numbers;
        for (size_t i = 1; i < w.size(); ++i) {
            std::optional<int64_t> value = Number(w[i]);
            if (!value) fail(Say("{1} není celé číslo", QuoteFileBytes(w[i])));
            numbers.push_back(*value);
        }
        Phrase problem;
        // The line number is kept with the action so that later messages, such as the replay's,
        // can point at it.
        RecordedAction recorded{reader->Read(numbers, problem), {}, lineNumber};
        // The range problem is reported together with the action's name, after the action has been
        // read.
        if (!problem.Empty()) fail(Say("{1}: {2}", QuoteFileBytes(w[0]), problem));
        actions.push_back(std::move(recorded));
    }
    return actions;
}

}  // namespace skyring
