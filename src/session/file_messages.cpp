// The player's messages of files that cannot be loaded or saved. See file_messages.h.
#include "session/file_messages.h"

namespace skyring {

Phrase FileDetail(const FileError& error) {
    if (error.Line() > 0) return Say("Soubor {1}, řádek {2}: {3}.", error.File(), error.Line(), error.Detail());
    return Say("Soubor {1}: {2}.", error.File(), error.Detail());
}

Phrase LoadFailure(const FileError& error) {
    return Say("Uložená hra je poškozená nebo neúplná.\n{1}", FileDetail(error));
}

Phrase SaveFailure(const FileError& error) { return Say("Soubor se nepodařilo uložit.\n{1}", FileDetail(error)); }

std::string LoadFailedText(const FileError& error) { return LoadFailure(error).Shown(); }

std::string SaveFailedText(const FileError& error) { return SaveFailure(error).Shown(); }

}  // namespace skyring
