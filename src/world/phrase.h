// A sentence the game says to the player, kept apart from its words: the Czech form with its
// gaps ({1}, {2}, ...) and what fills them. The engine says phrases; what it records (the
// message log, LOG.txt, the test and replay recorders) is the Czech sentence, and the screen
// shows the sentence in the player's language, so recording never depends on the language.
//
//   world.UI().Message(Say("Budova {1} byla úspěšně postavena", Name(type.Name)));
//
// A part is a number or text shown as it is (coordinates, a file name), a name from the rule
// set (translated through the name catalogue), or a phrase of its own.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/language.h"

namespace skyring {

struct Phrase;

// A name from the rule set or from the city names, as the rule files have it (Czech).
struct Name {
    explicit Name(std::string czech) : Czech(std::move(czech)) {}
    std::string Czech;
};

struct PhrasePart {
    enum class Kind : uint8_t { Verbatim, Name, Inner };
    Kind Of = Kind::Verbatim;
    std::string Text;                     // Verbatim and Name
    std::shared_ptr<const Phrase> Inner;  // Inner
};

struct Phrase {
    std::string Form;         // the Czech form, the key of its translation
    std::string PluralForm;   // when not empty: the form for a Count other than 1
    uint64_t Count = 0;
    std::vector<PhrasePart> Parts;

    Phrase() = default;
    // A sentence without gaps, translated whole: Message("Tato jednotka nemuze utocit.").
    Phrase(const char* text) : Form(text) {}
    Phrase(std::string text) : Form(std::move(text)) {}

    // The sentence as the game records it.
    std::string Czech() const;
    // The sentence in the player's language.
    std::string Shown() const;
    bool Empty() const { return Form.empty() && PluralForm.empty(); }
};

namespace phrase_detail {
inline PhrasePart Part(const Name& name) { return {PhrasePart::Kind::Name, name.Czech, nullptr}; }
inline PhrasePart Part(const Phrase& inner) {
    return {PhrasePart::Kind::Inner, {}, std::make_shared<const Phrase>(inner)};
}
inline PhrasePart Part(const std::string& text) { return {PhrasePart::Kind::Verbatim, text, nullptr}; }
inline PhrasePart Part(const char* text) { return {PhrasePart::Kind::Verbatim, text, nullptr}; }
template <std::integral T>
PhrasePart Part(T number) { return {PhrasePart::Kind::Verbatim, std::to_string(number), nullptr}; }
}  // namespace phrase_detail

// Say("Ve městě {1} vyrostl ...", Name(city), size): a phrase with its gaps' parts.
template <typename... Args>
Phrase Say(const char* form, const Args&... parts) {
    Phrase phrase(form);
    phrase.Parts = {phrase_detail::Part(parts)...};
    return phrase;
}

// SayN("{1} jednotka", "{1} jednotek", n, n): the Czech forms for one and for other counts.
template <typename... Args>
Phrase SayN(const char* one, const char* many, uint64_t count, const Args&... parts) {
    Phrase phrase = Say(one, parts...);
    phrase.PluralForm = many;
    phrase.Count = count;
    return phrase;
}

}  // namespace skyring
