// How bytes taken from a file appear in a message: a message goes to a terminal, a log and a
// window, and a crafted file must not reach any of them raw (an ESC would drive the terminal, a
// NUL would cut the message short).
#pragma once

#include <string>
#include <string_view>

namespace skyring {

// Bytes of a file (Windows-1250) as they may appear in a message: converted to UTF-8, control
// bytes written as \xHH, and cut after `longest` bytes with "..." so that a binary file makes a
// short message.
std::string ShowFileBytes(std::string_view bytes, size_t longest = 40);
// The same in double quotes: "abc".
std::string QuoteFileBytes(std::string_view bytes, size_t longest = 40);

}  // namespace skyring
