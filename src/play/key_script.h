// Typing a line of keys into the map screen as player 1, as `skyring-cli keys` and the tests
// do: each key is handled, and a bomb armed by it plays all its frames and goes off before
// the next key. Fights are fought by the user interface (HeadlessUserInterface fights at once).
#pragma once

#include <stdexcept>
#include <string>

#include "world/world.h"

namespace skyring {

// Turns the escapes of a key text into characters: "\n" or "\r" Enter (13), "\s" space,
// "\\" a backslash, "\xHH" the character with hexadecimal code HH (e.g. "\x12" for 18).
// Anything else is itself. Throws std::invalid_argument naming the position of a bad escape.
std::string DecodeKeyText(const std::string& text);

// Types every character of keys (already decoded). Returns how many opened the city window,
// which has no headless form.
int TypeMapKeys(GameWorld& world, const std::string& keys);

}  // namespace skyring
