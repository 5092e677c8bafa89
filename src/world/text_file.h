// The value-per-line text files of the game (rule files, settings, saved games): Windows-1250
// with CR LF on disk, UTF-8 inside the program. One reader and one writer for all of them.
//
// Both stream: the reader takes the file in large pieces and the writer hands a fixed buffer to
// the atomic file writer, so a saved game of half a gigabyte is never held as text in memory.
#pragma once

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "world/atomic_file.h"
#include "world/file_error.h"

namespace skyring {

// The largest file the game reads. A saved game of the largest map (4096 x 4096 squares) is
// about half a gigabyte; a longer file is refused before anything is read, and line numbers
// stay within an int.
inline constexpr uint64_t MaxFileBytes = 2147483647;

class TextReader {
public:
    // Opens a file to be read as it is parsed. Throws FileError: the file does not exist, is a
    // folder, is not a regular file, or is larger than MaxFileBytes.
    static TextReader Open(const std::string& path);
    // A reader over bytes already in memory (Windows-1250, any line ends).
    TextReader(std::string fileName, std::string bytes);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Numbers: skip blanks and line breaks to the next decimal integer (optional sign, digits),
    // read it, then skip the rest of that line. `what` names the field for errors.
    // `what` is text or anything that makes a string_view (a name is only built for a message).
    template <typename What>
    int64_t ReadInt(const What& what) {
        int64_t value;
        if (end_ - cur_ >= FastLookahead) {
            if (const char* next = PlainLine(cur_, value)) {
                cur_ = next;
                valueLine_ = line_++;
                return value;
            }
        }
        return ReadIntSlowly(std::string_view(what));
    }
    // Reads `count` numbers when each stands alone on the next line ("digits CR LF", the way
    // the game writes them) and returns true; otherwise reads nothing and returns false, and the
    // caller reads them one by one. Value i then stood on line Line() - count + i.
    bool ReadPlainLines(int64_t* values, int count) {
        if (end_ - cur_ < FastLookahead * count) return false;
        const char* p = cur_;
        for (int i = 0; i < count; ++i) {
            p = PlainLine(p, values[i]);
            if (!p) return false;
        }
        cur_ = p;
        line_ += count;
        valueLine_ = line_ - 1;
        return true;
    }
    // Cut to the field's width by keeping the low bits, as the files' readers always did.
    template <typename T, typename What>
    T Read(const What& what) {
        return static_cast<T>(ReadInt(what));
    }
    // Extended real as written by TextWriter::Real (or any decimal/exponent number).
    long double ReadReal(std::string_view what);
    // The whole rest of the current line, converted to UTF-8; then the line end is skipped.
    std::string ReadString(std::string_view what);

    bool AtEnd();            // nothing but the end of the file is left
    bool OnlyBlanksLeft();   // not at the end, but only blanks and line breaks are left
    int Line() const { return line_; }  // 1-based line number of the read position
    int LastValueLine() const { return valueLine_; }  // line the last value was read from
    // Fails naming the line of the last value read (for a value that was read but is wrong).
    [[noreturn]] void FailAtLastValue(const Phrase& message) const;
    const std::string& FileName() const { return fileName_; }
    // Bytes after the read position (for checking counts before reserving memory).
    uint64_t RemainingBytes() const { return size_ > Offset() ? size_ - Offset() : 0; }
    [[noreturn]] void Fail(const Phrase& message) const;

private:
    // What a read expects, for its message at the end of the file.
    enum class Expected : uint8_t { WholeNumber, Number, LineOfText };

    // Enough for the longest token a message or a number needs and its line end.
    static constexpr ptrdiff_t FastLookahead = 32;
    static constexpr size_t TokenLookahead = 128;

    TextReader(std::string fileName, int fd, uint64_t size);

    static bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }
    // Nearly every value of a saved game is a few digits and a line end right at the read
    // position. Such a line is taken with a plain loop (a fifth of what from_chars costs per
    // value; up to 18 digits cannot overflow); returns where the next line starts, or nullptr
    // for anything else, which goes the careful way. Needs FastLookahead bytes at `p`.
    static const char* PlainLine(const char* p, int64_t& number) {
        const bool negative = *p == '-';
        p += negative;
        const char* digits = p;
        uint64_t value = 0;
        while (IsDigit(*p) && p - digits < 18) value = value * 10 + uint64_t(*p++ - '0');
        if (p == digits || IsDigit(*p)) return nullptr;
        number = negative ? -int64_t(value) : int64_t(value);
        if (p[0] == '\r' && p[1] == '\n') return p + 2;
        if (p[0] == '\n') return p + 1;
        return nullptr;
    }
    int64_t ReadIntSlowly(std::string_view what);
    // Makes at least `want` bytes readable at the read position unless the file ends first;
    // returns how many are.
    size_t Fill(size_t want);
    // Skips blanks and line breaks to the next value and returns it up to the next blank (at
    // most TokenLookahead bytes of it); the end of the file fails with "expected <expected>".
    std::string_view NextToken(Expected expected, std::string_view what);
    // Moves past the line the read position is on.
    void SkipRestOfLine();
    [[noreturn]] void FailAtEnd(Expected expected, std::string_view what) const;
    uint64_t Offset() const { return baseOffset_ + uint64_t(cur_ - base_); }  // of the read position

    std::string fileName_;
    std::string bytes_;                // a reader over memory: all of it
    std::unique_ptr<char[]> buffer_;   // a reader over a file: the piece in hand
    size_t capacity_ = 0;
    const char* cur_ = nullptr;
    const char* end_ = nullptr;
    const char* base_ = nullptr;       // start of the bytes in hand
    uint64_t baseOffset_ = 0;          // their offset in the file
    uint64_t size_ = 0;                // of the file when opened
    int fd_ = -1;
    bool sourceDone_ = true;           // nothing more to read than what is in hand
    int line_ = 1;
    int valueLine_ = 0;
    bool loneCarriageReturn_ = false;  // a line that ends in CR alone was seen
};

// The whole content of a (small) file, with the reader's checks: a regular file of at most
// MaxFileBytes. Throws FileError naming the file.
std::string ReadFileBytes(const std::string& path);

class TextWriter {
public:
    // Collects the bytes in memory (Bytes(), Commit(path)).
    TextWriter();
    // Streams the bytes into `file` through a fixed buffer (Commit()).
    explicit TextWriter(AtomicFile& file);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void Int(int64_t value) {  // decimal, own line
        if (end_ - cur_ < 24) Flush();
        cur_ = std::to_chars(cur_, cur_ + 20, value).ptr;
        cur_[0] = '\r';
        cur_[1] = '\n';
        cur_ += 2;
    }
    void Real(long double value);            // 23 characters: " 1.00000000000000E+0004"
    void String(std::string_view utf8);      // own line, converted to Windows-1250

    // In memory: everything written so far.
    const std::string& Bytes();
    // In memory: writes the bytes to `path` with the atomic file writer. Throws FileError.
    void Commit(const std::string& path);
    // Streaming: writes what is left in the buffer and commits the file. Throws FileError.
    void Commit();

private:
    void Flush();
    void Append(std::string_view bytes);

    AtomicFile* file_ = nullptr;
    std::string bytes_;
    std::unique_ptr<char[]> buffer_;
    char* begin_ = nullptr;
    char* cur_ = nullptr;
    char* end_ = nullptr;
};

// Conversions at the file boundary (glibc iconv). Characters that Windows-1250 cannot hold
// become '?'.
std::string Utf8ToCp1250(std::string_view utf8);
std::string Cp1250ToUtf8(std::string_view cp1250);
// The 23-character form of an extended real, the same in every locale.
std::string FormatReal(long double value);

}  // namespace skyring
