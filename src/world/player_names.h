// The names the new-map window offers a player before they type their own. They are kept in
// the game in Czech, as offered — a saved game is the same bytes in every language — and shown
// in the player's language; a name the player typed is shown as typed.
#pragma once

#include <string>

#include "world/language.h"

namespace skyring {

inline constexpr const char* DefaultPlayerName = TrLater("Jméno hráče");
inline constexpr const char* DefaultNationName = TrLater("Název národa");

// A player's or nation's name as the screen shows it.
inline std::string ShownPlayerName(const std::string& name) {
    if (name == DefaultPlayerName) return Tr(DefaultPlayerName);
    if (name == DefaultNationName) return Tr(DefaultNationName);
    return name;
}

// A name typed into a field that showed a default: the shown default is kept as its Czech self.
inline std::string StoredPlayerName(const std::string& typed) {
    if (typed == Tr(DefaultPlayerName)) return DefaultPlayerName;
    if (typed == Tr(DefaultNationName)) return DefaultNationName;
    return typed;
}

}  // namespace skyring
