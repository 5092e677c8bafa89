// The value-per-line text files of the game (rule files, settings, saved games): Windows-1250
// with CR LF on disk, UTF-8 inside the program. One reader and one writer for all of them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skyring {

// A read or write failure. The message names the file and the line and says what was
// expected, e.g. "Data/Game data/jednotky.vlk, line 31: expected a whole number for
// UnitTypes[2].Attack, found "abc"".
class FileError : public std::runtime_error {
public:
    FileError(std::string file, int line, const std::string& message);
    const std::string& File() const { return file_; }
    int Line() const { return line_; }

private:
    std::string file_;
    int line_;
};

class TextReader {
public:
    // Reads the whole file; throws FileError("... File not found") when it cannot be opened.
    static TextReader Open(const std::string& path);
    // A reader over bytes already in memory (Windows-1250, any line ends); for tests.
    TextReader(std::string fileName, std::string bytes);

    // Numbers: skip blanks and line breaks to the next decimal integer (optional minus,
    // digits), read it, then skip the rest of that line. `what` names the field for errors.
    int64_t ReadInt(std::string_view what);
    // Cut to the field's width by keeping the low bits, as the files' readers always did.
    template <typename T>
    T Read(std::string_view what) {
        return static_cast<T>(ReadInt(what));
    }
    // Extended real as written by TextWriter::Real (or any decimal/exponent number).
    long double ReadReal(std::string_view what);
    // The whole rest of the current line, converted to UTF-8; then the line end is skipped.
    std::string ReadString(std::string_view what);

    bool AtEnd() const;            // nothing but the end of the file is left
    bool OnlyBlanksLeft() const;   // not at the end, but only blanks and line breaks are left
    int Line() const;              // 1-based line number of the read position
    int LastValueLine() const { return valueLine_; }  // line the last value was read from
    // Fails naming the line of the last value read (for a value that was read but is wrong).
    [[noreturn]] void FailAtLastValue(const std::string& message) const;
    const std::string& FileName() const { return fileName_; }
    size_t RemainingBytes() const; // for checking counts before reserving memory
    [[noreturn]] void Fail(const std::string& message) const;

private:
    // Skips blanks and line breaks to the next value and returns it up to the next blank; the
    // end of the file fails with "expected <expected> for <what>".
    std::string_view NextToken(std::string_view expected, std::string_view what);
    // Moves past the token and the rest of its line.
    void FinishLine(std::string_view token);

    std::string fileName_;
    std::string bytes_;
    size_t pos_ = 0;
    int line_ = 1;
    int valueLine_ = 0;
};

class TextWriter {
public:
    void Int(int64_t value);                 // decimal, own line
    void Real(long double value);            // 23 characters: " 1.00000000000000E+0004"
    void String(std::string_view utf8);      // own line, converted to Windows-1250
    const std::string& Bytes() const { return bytes_; }
    // Writes to path.tmp in the same folder and renames it over path only when everything
    // was written; throws FileError naming the file when that fails (the old file survives).
    void Commit(const std::string& path) const;

private:
    std::string bytes_;
};

// Writes `bytes` as the whole content of `path`: to path.tmp, renamed over path only when all
// was written. Throws FileError naming the file (the old file survives). TextWriter::Commit
// and every file that is not value-per-line (the preferences) go through it.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Conversions at the file boundary (glibc iconv). Characters that Windows-1250 cannot hold
// become '?'.
std::string Utf8ToCp1250(std::string_view utf8);
std::string Cp1250ToUtf8(std::string_view cp1250);
// The 23-character form of an extended real.
std::string FormatReal(long double value);

}  // namespace skyring
