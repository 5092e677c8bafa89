// What the player reads when a saved game cannot be loaded or a file cannot be saved: one plain
// sentence first, then the detail (file, line, what was wrong) beneath it, for whoever mends
// the file. The detail is the reader's or writer's own phrase (world/file_error.h), so the
// message is recorded in Czech and shown in the player's language.
#pragma once

#include <string>

#include "world/phrase.h"
#include "world/text_file.h"

namespace skyring {

// "Soubor hra.sav, řádek 3: pro MapSizeY se čekalo celé číslo, je tam "x"."
Phrase FileDetail(const FileError& error);
// The whole text of the box: the sentence, a line break, the detail. The phrases are for the
// user-interface port; the texts are the same in the player's language, for a box drawn at once.
Phrase LoadFailure(const FileError& error);
Phrase SaveFailure(const FileError& error);
std::string LoadFailedText(const FileError& error);
std::string SaveFailedText(const FileError& error);

}  // namespace skyring
