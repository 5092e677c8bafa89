// What the player reads when a saved game cannot be loaded or a file cannot be saved: one plain
// Czech sentence first, then the technical detail (file, line, what was expected) beneath it,
// in Czech too. The engine's readers and writers keep their own (English) messages for the
// tool and the tests; the detail is translated from them here, phrase by phrase.
#pragma once

#include <string>

#include "world/text_file.h"

namespace skyring {

constexpr const char* LoadFailedSentence = "Uložená hra je poškozená nebo neúplná.";
constexpr const char* SaveFailedSentence = "Soubor se nepodařilo uložit.";

// "Soubor hra.sav, řádek 3: pro MapSizeY se čekalo celé číslo, je tam „x“." A message the
// table does not know keeps its words after the Czech file and line.
std::string CzechFileDetail(const FileError& error);
// The whole text of the box: the sentence, a line break, the detail.
std::string LoadFailedText(const FileError& error);
std::string SaveFailedText(const FileError& error);

}  // namespace skyring
