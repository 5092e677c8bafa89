// FileError and the safe showing of file bytes in messages. See file_error.h.
#include "world/file_error.h"

#include <cerrno>
#include <system_error>

#include "world/text_file.h"

namespace skyring {

namespace {

// A line of 0 or below means the message has no line part. ("a.vlk", 31, d) gives "a.vlk, řádek
// 31: d"; ("a.vlk", 0, d) gives "a.vlk: d".
Phrase Whole(const std::string& file, int line, const Phrase& detail) {
    if (line > 0) return Say("{1}, řádek {2}: {3}", file, line, detail);
    return Say("{1}: {2}", file, detail);
}

// Control bytes here are 0x00..0x1F and DEL (0x7F); every other byte goes through the code-page
// conversion.
bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The failures a player meets with the game's files. Any other error number is rare enough
// to be shown in the system's own words.
struct SystemFailure {
    int Error;
    Phrase Said;
};
// Searched in order by SystemErrorPhrase; the first entry with a matching number wins.
const SystemFailure SystemFailures[] = {
    {ENOENT, Say("soubor nebo složka neexistuje")},
    {EACCES, Say("přístup odepřen")},
    {EPERM, Say("operace není povolena")},
    {EROFS, Say("disk je jen pro čtení")},
    {ENOSPC, Say("na disku není místo")},
    {EDQUOT, Say("překročena kvóta disku")},
    {EISDIR, Say("cíl je složka")},
    {ENOTDIR, Say("část cesty není složka")},
    {ENAMETOOLONG, Say("jméno souboru je příliš dlouhé")},
    {EEXIST, Say("soubor už existuje")},
    {EIO, Say("chyba vstupu nebo výstupu")},
    {EMFILE, Say("program má otevřeno příliš mnoho souborů")},
    {ENFILE, Say("systém má otevřeno příliš mnoho souborů")},
    {ELOOP, Say("příliš mnoho symbolických odkazů")},
    {EBUSY, Say("soubor je používán")},
    {ENOTEMPTY, Say("složka není prázdná")},
    {EFBIG, Say("soubor je příliš velký")},
    {ENOMEM, Say("nedostatek paměti")},
};

}  // namespace

FileError::FileError(std::string file, int line, const Phrase& detail)
    : std::runtime_error(Whole(file, line, detail).Shown()), file_(std::move(file)), line_(line), detail_(detail) {}

Phrase FileError::Said() const { return Whole(file_, line_, detail_); }

std::string ShowFileBytes(std::string_view bytes, size_t longest) {
    // The cut counts bytes. Windows-1250 uses one byte per character, so the cut never splits a
    // character.
    const bool cut = bytes.size() > longest;
    if (cut) bytes = bytes.substr(0, longest);
    std::string shown;
    size_t runStart = 0;
    // Each run of printable bytes between control bytes is converted in one piece.
    auto flushRun = [&](size_t end) {
        if (end > runStart) shown += Cp1250ToUtf8(bytes.substr(runStart, end - runStart));
    };
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // Trace for "A\tB": at i=1 the run "A" is flushed, "\x09" is appended and the run restarts
        // at 2. The final flush adds "B", giving A\x09B.
        if (!IsControl(c)) continue;
        flushRun(i);
        static const char digits[] = "0123456789ABCDEF";
        shown += "\\x";
        shown += digits[c >> 4];
        shown += digits[c & 15];
        runStart = i + 1;
    }
    flushRun(bytes.size());
    if (cut) shown += "...";
    return shown;
}

std::string QuoteFileBytes(std::string_view bytes, size_t longest) { return "\"" + ShowFileBytes(bytes, longest) + "\""; }

std::string SystemErrorText(int error) { return std::generic_category().message(error); }

Phrase SystemErrorPhrase(int error) {
    for (const SystemFailure& failure : SystemFailures)
        if (failure.Error == error) return failure.Said;
    // Any number not in the table falls back to the standard library's generic message for it.
    return Phrase(SystemErrorText(error));
}

}  // namespace skyring
