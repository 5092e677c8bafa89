// The failure of reading or writing one of the game's files, and how bytes taken from a file
// appear in its message. Every message names the file (and the line when there is one) and then
// says in one plain clause what went wrong, so that a sentence for the player can stand before it.
//
// The clause is a phrase (world/phrase.h): what() is put into the player's language when the
// error is made (the language is chosen before anything loads), and Said() keeps the Czech
// sentence for whatever records the message.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "world/phrase.h"

namespace skyring {

// "Data/Game data/jednotky.vlk, řádek 31: pro UnitTypes[2].Attack se čekalo celé číslo, je tam
// "abc"", or without a line "saves/hra.sav: je to složka, ne soubor".
class FileError : public std::runtime_error {
public:
    FileError(std::string file, int line, const Phrase& detail);
    const std::string& File() const { return file_; }
    int Line() const { return line_; }
    // What went wrong, without the file and line.
    const Phrase& Detail() const { return detail_; }
    // The whole message as a phrase: file, line and detail.
    Phrase Said() const;

private:
    std::string file_;
    int line_;
    Phrase detail_;
};

// Bytes of a file (Windows-1250) as they may appear in a message: converted to UTF-8, control
// bytes written as \xHH (an ESC must not reach a terminal, a NUL must not cut the message),
// and cut after `longest` bytes with "..." so that a binary file makes a short message.
std::string ShowFileBytes(std::string_view bytes, size_t longest = 40);
// The same in double quotes: "abc".
std::string QuoteFileBytes(std::string_view bytes, size_t longest = 40);

// The system's text for an error number (thread-safe; autosaves fail on a worker thread).
std::string SystemErrorText(int error);
// The same as a phrase: the usual failures of files in the game's words, any other in the
// system's.
Phrase SystemErrorPhrase(int error);

}  // namespace skyring
