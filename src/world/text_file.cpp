// The value-per-line reader and writer shared by the rule files, the settings file and saved
// games. The reader parses a file piece by piece as it reads it, the writer fills a fixed buffer
// and hands it on; numbers go through from_chars and to_chars without an allocation, and strings
// are converted between Windows-1250 and UTF-8 only when they cross the file boundary.
#include "world/text_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iconv.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skyring {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

bool IsAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// One conversion descriptor per direction, opened on first use and kept for the whole run:
// opening one costs far more than converting a name.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != iconv_t(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `input`; a sequence the target cannot hold (or a malformed one) becomes '?'.
    // `skipInvalid` says how many input bytes such a sequence spans.
    std::string Convert(std::string_view input, size_t (*skipInvalid)(std::string_view)) {
        std::string out;
        if (cd_ == iconv_t(-1)) {  // no converter in this C library: keep plain ASCII only
            for (unsigned char c : input) out.push_back(c < 0x80 ? char(c) : '?');
            return out;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        out.resize(input.size() * 3 + 4);
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        char* dst = out.data();
        size_t outLeft = out.size();
        while (inLeft > 0) {
            if (iconv(cd_, &in, &inLeft, &dst, &outLeft) != size_t(-1)) break;
            if (errno == E2BIG) {  // cannot happen with three bytes per input byte; be safe anyway
                const size_t used = size_t(dst - out.data());
                out.resize(out.size() * 2);
                dst = out.data() + used;
                outLeft = out.size() - used;
                continue;
            }
            // EILSEQ or EINVAL: replace the offending sequence and go on.
            const size_t skip = std::min(inLeft, std::max<size_t>(1, skipInvalid(std::string_view(in, inLeft))));
            in += skip;
            inLeft -= skip;
            if (outLeft == 0) {
                const size_t used = size_t(dst - out.data());
                out.resize(out.size() * 2);
                dst = out.data() + used;
                outLeft = out.size() - used;
            }
            *dst++ = '?';
            --outLeft;
        }
        out.resize(size_t(dst - out.data()));
        return out;
    }

private:
    iconv_t cd_;
};

size_t SkipOneByte(std::string_view) { return 1; }

// Length of the UTF-8 sequence at the start of `text` (1 for a stray byte).
size_t SkipUtf8Character(std::string_view text) {
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    size_t length = 1;
    if (lead >= 0xF0 && lead < 0xF8) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    if (length > text.size()) return 1;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 1;
    return length;
}

// Reals are read with the C locale's decimal point whatever the program's locale is.
locale_t CLocale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

}  // namespace

// ---- Conversions ---------------------------------------------------------------------------

std::string Cp1250ToUtf8(std::string_view cp1250) {
    if (IsAscii(cp1250)) return std::string(cp1250);
    thread_local Converter converter("UTF-8", "WINDOWS-1250");
    return converter.Convert(cp1250, SkipOneByte);
}

std::string Utf8ToCp1250(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    thread_local Converter converter("WINDOWS-1250", "UTF-8");
    return converter.Convert(utf8, SkipUtf8Character);
}

std::string FormatReal(long double value) {
    if (std::isnan(value)) return std::string(20, ' ') + "Nan";
    if (std::isinf(value)) return std::string(19, ' ') + (value < 0 ? "-Inf" : "+Inf");
    if (value == 0) value = 0;  // a negative zero is written as zero
    // to_chars gives "d.ddddddddddddddde+XX" rounded to 15 digits in any locale; the files want
    // a sign column and a four-digit exponent.
    char buffer[64];
    const char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14).ptr;
    const char* text = buffer;
    const bool negative = *text == '-';
    if (negative) ++text;
    const char* e = std::find(text, end, 'e');
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    std::string result;
    result.reserve(23);
    result += negative ? '-' : ' ';
    result.append(text, size_t(e - text));
    result += 'E';
    result += exponent < 0 ? '-' : '+';
    if (exponent < 0) exponent = -exponent;
    for (int divisor : {1000, 100, 10, 1}) result += char('0' + exponent / divisor % 10);
    return result;
}

// ---- Opening ---------------------------------------------------------------------------------

namespace {

// Opens `path` for reading after checking that it is a regular file the game may read whole.
// Without blocking: a pipe or a device would otherwise keep the program waiting at the open.
int OpenInputFile(const std::string& path, uint64_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) throw FileError(path, 0, Say("soubor neexistuje"));
        throw FileError(path, 0, Say("soubor nelze otevřít ({1})", SystemErrorPhrase(error)));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        throw FileError(path, 0, Say("soubor nelze otevřít ({1})", SystemErrorPhrase(error)));
    }
    if (S_ISDIR(info.st_mode) || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (S_ISDIR(info.st_mode)) throw FileError(path, 0, Say("je to složka, ne soubor"));
        throw FileError(path, 0, Say("není to obyčejný soubor (je to zařízení, roura nebo socket)"));
    }
    size = uint64_t(info.st_size);
    if (size > MaxFileBytes) {
        ::close(fd);
        throw FileError(path, 0, Say("soubor má {1} bajtů, víc než největší soubor, který hra čte ({2} bajtů)", size,
                                     MaxFileBytes));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}

// How much of a file a reader holds at once.
constexpr size_t ReadPiece = size_t(1) << 20;
// The longest line of text a file may hold: names and descriptions are short, and a binary
// file read as text must not fill the memory line by line.
constexpr size_t LongestTextLine = size_t(1) << 20;

Phrase TooLarge() {
    return Say("soubor během čtení narostl nad největší soubor, který hra čte ({1} bajtů)", MaxFileBytes);
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
    uint64_t size = 0;
    const int fd = OpenInputFile(path, size);
    std::string bytes;
    bytes.reserve(size_t(size));
    char piece[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw FileError(path, 0, Say("soubor nelze přečíst ({1})", SystemErrorPhrase(error)));
        }
        bytes.append(piece, size_t(got));
        if (bytes.size() > MaxFileBytes) {
            ::close(fd);
            throw FileError(path, 0, TooLarge());
        }
    }
    ::close(fd);
    return bytes;
}

// ---- TextReader ----------------------------------------------------------------------------

TextReader TextReader::Open(const std::string& path) {
    uint64_t size = 0;
    const int fd = OpenInputFile(path, size);
    return TextReader(path, fd, size);
}

TextReader::TextReader(std::string fileName, std::string bytes)
    : fileName_(std::move(fileName)), bytes_(std::move(bytes)) {
    base_ = cur_ = bytes_.data();
    end_ = cur_ + bytes_.size();
    size_ = bytes_.size();
}

TextReader::TextReader(std::string fileName, int fd, uint64_t size)
    : fileName_(std::move(fileName)), size_(size), fd_(fd), sourceDone_(false) {
    // A small file gets a small buffer; room for a token is always there.
    capacity_ = size_t(std::min<uint64_t>(ReadPiece, size + 1)) + TokenLookahead;
    buffer_.reset(new char[capacity_]);
    base_ = cur_ = end_ = buffer_.get();
}

TextReader::~TextReader() {
    if (fd_ >= 0) ::close(fd_);
}

void TextReader::Fail(const Phrase& message) const { throw FileError(fileName_, line_, message); }
void TextReader::FailAtLastValue(const Phrase& message) const {
    throw FileError(fileName_, valueLine_, message);
}


size_t TextReader::Fill(size_t want) {
    size_t have = size_t(end_ - cur_);
    if (have >= want || sourceDone_) return have;
    // Keep the bytes not read yet at the front and read behind them.
    char* buffer = buffer_.get();
    baseOffset_ += uint64_t(cur_ - base_);
    std::memmove(buffer, cur_, have);
    base_ = cur_ = buffer;
    end_ = buffer + have;
    while (have < want) {
        const ssize_t got = ::read(fd_, buffer + have, capacity_ - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(Say("soubor nelze přečíst ({1})", SystemErrorPhrase(errno)));
        }
        if (got == 0) {
            sourceDone_ = true;
            break;
        }
        have += size_t(got);
        end_ = buffer + have;
        if (baseOffset_ + have > MaxFileBytes) Fail(TooLarge());
    }
    return have;
}

bool TextReader::AtEnd() { return cur_ == end_ && Fill(1) == 0; }

bool TextReader::OnlyBlanksLeft() {
    if (AtEnd()) return false;
    for (const char* p = cur_; p < end_; ++p)
        if (!IsBlank(*p)) return false;
    if (sourceDone_) return true;
    // Look further into the file without moving the read position.
    char piece[1 << 16];
    uint64_t offset = baseOffset_ + uint64_t(end_ - base_);
    for (;;) {
        const ssize_t got = ::pread(fd_, piece, sizeof piece, off_t(offset));
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(Say("soubor nelze přečíst ({1})", SystemErrorPhrase(errno)));
        }
        if (got == 0) return true;
        for (ssize_t i = 0; i < got; ++i)
            if (!IsBlank(piece[i])) return false;
        offset += uint64_t(got);
    }
}

void TextReader::FailAtEnd(Expected expected, std::string_view what) const {
    const std::string field(what);
    // Lines that end in CR alone read as one long line, and the values run out at once.
    if (loneCarriageReturn_) {
        switch (expected) {
            case Expected::WholeNumber:
                Fail(Say("pro {1} se čekalo celé číslo, řádky souboru však končí samotným CR (soubory hry je ukončují CR LF)", field));
            case Expected::Number:
                Fail(Say("pro {1} se čekalo číslo, řádky souboru však končí samotným CR (soubory hry je ukončují CR LF)", field));
            case Expected::LineOfText:
                Fail(Say("pro {1} se čekal řádek textu, řádky souboru však končí samotným CR (soubory hry je ukončují CR LF)", field));
        }
    }
    switch (expected) {
        case Expected::WholeNumber: Fail(Say("pro {1} se čekalo celé číslo, soubor však skončil", field));
        case Expected::Number: Fail(Say("pro {1} se čekalo číslo, soubor však skončil", field));
        case Expected::LineOfText: break;
    }
    Fail(Say("pro {1} se čekal řádek textu, soubor však skončil", field));
}

std::string_view TextReader::NextToken(Expected expected, std::string_view what) {
    for (;;) {
        while (cur_ < end_ && IsBlank(*cur_)) {
            if (*cur_ == '\n') ++line_;
            else if (*cur_ == '\r' && cur_ + 1 < end_ && cur_[1] != '\n') loneCarriageReturn_ = true;
            ++cur_;
        }
        if (cur_ < end_) break;
        if (Fill(1) == 0) FailAtEnd(expected, what);
    }
    Fill(TokenLookahead);
    valueLine_ = line_;
    const char* limit = std::min(end_, cur_ + TokenLookahead);
    const char* tokenEnd = cur_;
    while (tokenEnd < limit && !IsBlank(*tokenEnd)) ++tokenEnd;
    return std::string_view(cur_, size_t(tokenEnd - cur_));
}

void TextReader::SkipRestOfLine() {
    for (;;) {
        const char* lineEnd = static_cast<const char*>(std::memchr(cur_, '\n', size_t(end_ - cur_)));
        const char* stop = lineEnd ? lineEnd : end_;
        for (const char* cr = static_cast<const char*>(std::memchr(cur_, '\r', size_t(stop - cur_))); cr;
             cr = static_cast<const char*>(std::memchr(cr + 1, '\r', size_t(stop - cr - 1)))) {
            const bool lone = cr + 1 < end_ ? cr[1] != '\n' : sourceDone_;
            if (lone) loneCarriageReturn_ = true;
            if (cr + 1 >= stop) break;
        }
        if (lineEnd) {
            cur_ = lineEnd + 1;
            ++line_;
            return;
        }
        cur_ = end_;
        if (Fill(1) == 0) return;
    }
}

int64_t TextReader::ReadIntSlowly(std::string_view what) {
    const std::string_view token = NextToken(Expected::WholeNumber, what);
    auto expectedNumber = [&] {
        Fail(Say("pro {1} se čekalo celé číslo, je tam {2}", std::string(what), QuoteFileBytes(token)));
    };
    // from_chars takes a minus sign only; a plus sign is allowed before digits.
    size_t start = 0;
    if (token[0] == '+') {
        if (token.size() < 2 || token[1] < '0' || token[1] > '9') expectedNumber();
        start = 1;
    }
    int64_t value = 0;
    const char* tokenEnd = token.data() + token.size();
    const auto [next, error] = std::from_chars(token.data() + start, tokenEnd, value);
    if (error == std::errc::result_out_of_range)
        Fail(Say("číslo {1} pro {2} je mimo povolený rozsah", QuoteFileBytes(token), std::string(what)));
    if (error != std::errc() || next != tokenEnd) expectedNumber();
    cur_ = tokenEnd;
    SkipRestOfLine();
    return value;
}

long double TextReader::ReadReal(std::string_view what) {
    const std::string_view token = NextToken(Expected::Number, what);
    auto expectedNumber = [&] {
        Fail(Say("pro {1} se čekalo číslo, je tam {2}", std::string(what), QuoteFileBytes(token)));
    };

    // strtold needs a terminated string; a real is short, anything longer is not one.
    char buffer[96];
    if (token.size() >= sizeof buffer)
        expectedNumber();
    std::memcpy(buffer, token.data(), token.size());
    buffer[token.size()] = '\0';
    // Hexadecimal floats are strtold's, not the files'.
    if (std::strpbrk(buffer, "xX"))
        expectedNumber();
    char* parsed = nullptr;
    errno = 0;
    const long double value = strtold_l(buffer, &parsed, CLocale());
    if (parsed != buffer + token.size())
        expectedNumber();
    if (errno == ERANGE && std::isinf(value))
        Fail(Say("číslo {1} pro {2} je mimo povolený rozsah", QuoteFileBytes(token), std::string(what)));
    cur_ = token.data() + token.size();
    SkipRestOfLine();
    return value;
}

std::string TextReader::ReadString(std::string_view what) {
    if (AtEnd()) FailAtEnd(Expected::LineOfText, what);
    valueLine_ = line_;
    std::string spanning;  // only a line that runs over the end of the piece in hand
    std::string_view line;
    for (;;) {
        const char* lineEnd = static_cast<const char*>(std::memchr(cur_, '\n', size_t(end_ - cur_)));
        if (lineEnd) {
            if (spanning.empty()) {
                line = std::string_view(cur_, size_t(lineEnd - cur_));
            } else {
                spanning.append(cur_, size_t(lineEnd - cur_));
                line = spanning;
            }
            cur_ = lineEnd + 1;
            ++line_;
            break;
        }
        spanning.append(cur_, size_t(end_ - cur_));
        cur_ = end_;
        if (spanning.size() > LongestTextLine)
            FailAtLastValue(Say("řádek textu pro {1} je delší než {2} bajtů", std::string(what), LongestTextLine));
        if (Fill(1) == 0) {
            line = spanning;
            break;
        }
    }
    if (line.size() > LongestTextLine)
        FailAtLastValue(Say("řádek textu pro {1} je delší než {2} bajtů", std::string(what), LongestTextLine));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find('\r') != std::string_view::npos) loneCarriageReturn_ = true;
    return Cp1250ToUtf8(line);
}

// ---- TextWriter ----------------------------------------------------------------------------

namespace {
constexpr size_t MemoryBuffer = size_t(1) << 16;
constexpr size_t FileBuffer = size_t(1) << 20;
}  // namespace

TextWriter::TextWriter() : buffer_(new char[MemoryBuffer]) {
    begin_ = cur_ = buffer_.get();
    end_ = begin_ + MemoryBuffer;
}

TextWriter::TextWriter(AtomicFile& file) : file_(&file), buffer_(new char[FileBuffer]) {
    begin_ = cur_ = buffer_.get();
    end_ = begin_ + FileBuffer;
}

void TextWriter::Flush() {
    const std::string_view pending(begin_, size_t(cur_ - begin_));
    cur_ = begin_;
    if (file_)
        file_->Write(pending);
    else
        bytes_.append(pending);
}

void TextWriter::Append(std::string_view bytes) {
    if (size_t(end_ - cur_) < bytes.size()) {
        Flush();
        if (bytes.size() > size_t(end_ - cur_)) {  // longer than the whole buffer: straight through
            if (file_)
                file_->Write(bytes);
            else
                bytes_.append(bytes);
            return;
        }
    }
    std::memcpy(cur_, bytes.data(), bytes.size());
    cur_ += bytes.size();
}

void TextWriter::Real(long double value) {
    Append(FormatReal(value));
    Append("\r\n");
}

void TextWriter::String(std::string_view utf8) {
    // Plain ASCII without line breaks (every line of LOG.txt) is the same in both code pages.
    if (IsAscii(utf8) && utf8.find_first_of("\r\n") == std::string_view::npos) {
        Append(utf8);
        Append("\r\n");
        return;
    }
    std::string text = Utf8ToCp1250(utf8);
    // A line break inside a value would shift every later value of the file by a line.
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    Append(text);
    Append("\r\n");
}

const std::string& TextWriter::Bytes() {
    if (!file_) Flush();
    return bytes_;
}

void TextWriter::Commit(const std::string& path) {
    WriteFileAtomically(path, Bytes());
}

void TextWriter::Commit() {
    if (!file_) throw std::logic_error("TextWriter::Commit() without a file");
    Flush();
    file_->Commit();
}

}  // namespace skyring
