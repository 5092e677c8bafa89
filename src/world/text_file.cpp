// The value-per-line reader and writer shared by the rule files, the settings file and saved
// games. Files are read whole into memory and parsed in place; strings are converted between
// Windows-1250 and UTF-8 only when they cross the file boundary.
#include "world/text_file.h"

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

std::string ErrorText(const std::string& file, int line, const std::string& message) {
    if (line > 0) return file + ", line " + std::to_string(line) + ": " + message;
    return file + ": " + message;
}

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
    // printf gives "d.ddddddddddddddde+XX" with the mantissa already rounded to 15 digits;
    // the files want a sign column and a four-digit exponent.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    const char* text = buffer;
    const bool negative = *text == '-';
    if (negative) ++text;
    const char* e = std::strchr(text, 'e');
    int exponent = std::atoi(e + 1);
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

// ---- FileError -----------------------------------------------------------------------------

FileError::FileError(std::string file, int line, const std::string& message)
    : std::runtime_error(ErrorText(file, line, message)), file_(std::move(file)), line_(line) {}

// ---- TextReader ----------------------------------------------------------------------------

TextReader TextReader::Open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw FileError(path, 0, error == ENOENT ? "File not found" : std::string("cannot be opened: ") + std::strerror(error));
    }
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw FileError(path, 0, "is a folder, not a file");
    }
    if (info.st_size > 0) bytes.reserve(size_t(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            throw FileError(path, 0, std::string("cannot be read: ") + std::strerror(error));
        }
        bytes.append(chunk, size_t(got));
    }
    ::close(fd);
    return TextReader(path, std::move(bytes));
}

TextReader::TextReader(std::string fileName, std::string bytes) : fileName_(std::move(fileName)), bytes_(std::move(bytes)) {}

void TextReader::Fail(const std::string& message) const { throw FileError(fileName_, line_, message); }
void TextReader::FailAtLastValue(const std::string& message) const {
    throw FileError(fileName_, valueLine_, message);
}

bool TextReader::AtEnd() const { return pos_ >= bytes_.size(); }

bool TextReader::OnlyBlanksLeft() const {
    if (AtEnd()) return false;
    for (size_t i = pos_; i < bytes_.size(); ++i)
        if (!IsBlank(bytes_[i])) return false;
    return true;
}
int TextReader::Line() const { return line_; }
size_t TextReader::RemainingBytes() const { return bytes_.size() - std::min(pos_, bytes_.size()); }

namespace {
// Quotes what was found for an error message, shortened so a binary file makes a short message.
std::string Found(std::string_view token) {
    if (token.size() > 40) return "\"" + Cp1250ToUtf8(token.substr(0, 40)) + "...\"";
    return "\"" + Cp1250ToUtf8(token) + "\"";
}
}  // namespace

std::string_view TextReader::NextToken(std::string_view expected, std::string_view what) {
    const char* data = bytes_.data();
    const size_t size = bytes_.size();
    while (pos_ < size && IsBlank(data[pos_])) {
        if (data[pos_] == '\n') ++line_;
        ++pos_;
    }
    if (pos_ >= size)
        Fail("expected " + std::string(expected) + " for " + std::string(what) + ", found the end of the file");
    valueLine_ = line_;
    size_t end = pos_;
    while (end < size && !IsBlank(data[end])) ++end;
    return std::string_view(data + pos_, end - pos_);
}

void TextReader::FinishLine(std::string_view token) {
    const char* data = bytes_.data();
    const size_t size = bytes_.size();
    pos_ = size_t(token.data() - data) + token.size();
    // The rest of the line is not part of the value.
    const void* lineEnd = std::memchr(data + pos_, '\n', size - pos_);
    if (lineEnd) {
        pos_ = size_t(static_cast<const char*>(lineEnd) - data) + 1;
        ++line_;
    } else {
        pos_ = size;
    }
}

int64_t TextReader::ReadInt(std::string_view what) {
    const std::string_view token = NextToken("a whole number", what);

    // Parse by hand: an optional sign and decimal digits, nothing else, within 64 bits.
    size_t i = 0;
    bool negative = false;
    if (token[0] == '-' || token[0] == '+') {
        negative = token[0] == '-';
        i = 1;
    }
    if (i == token.size())
        Fail("expected a whole number for " + std::string(what) + ", found " + Found(token));
    const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    uint64_t value = 0;
    for (; i < token.size(); ++i) {
        const char c = token[i];
        if (c < '0' || c > '9') Fail("expected a whole number for " + std::string(what) + ", found " + Found(token));
        const uint64_t digit = uint64_t(c - '0');
        if (value > (limit - digit) / 10)
            Fail("the number " + Found(token) + " for " + std::string(what) + " is out of range");
        value = value * 10 + digit;
    }
    FinishLine(token);
    if (negative) return value == uint64_t(INT64_MAX) + 1 ? INT64_MIN : -int64_t(value);
    return int64_t(value);
}

long double TextReader::ReadReal(std::string_view what) {
    const std::string_view token = NextToken("a number", what);

    // strtold needs a terminated string; a real is short, anything longer is not one.
    char buffer[96];
    if (token.size() >= sizeof buffer)
        Fail("expected a number for " + std::string(what) + ", found " + Found(token));
    std::memcpy(buffer, token.data(), token.size());
    buffer[token.size()] = '\0';
    // Hexadecimal floats are strtold's, not the files'.
    if (std::strpbrk(buffer, "xX"))
        Fail("expected a number for " + std::string(what) + ", found " + Found(token));
    char* parsed = nullptr;
    errno = 0;
    const long double value = strtold_l(buffer, &parsed, CLocale());
    if (parsed != buffer + token.size())
        Fail("expected a number for " + std::string(what) + ", found " + Found(token));
    if (errno == ERANGE && std::isinf(value))
        Fail("the number " + Found(token) + " for " + std::string(what) + " is out of range");
    FinishLine(token);
    return value;
}

std::string TextReader::ReadString(std::string_view what) {
    const char* data = bytes_.data();
    const size_t size = bytes_.size();
    if (pos_ >= size) Fail("expected a line of text for " + std::string(what) + ", found the end of the file");
    valueLine_ = line_;
    const void* lineEnd = std::memchr(data + pos_, '\n', size - pos_);
    const size_t end = lineEnd ? size_t(static_cast<const char*>(lineEnd) - data) : size;
    size_t textEnd = end;
    if (textEnd > pos_ && data[textEnd - 1] == '\r') --textEnd;
    std::string text = Cp1250ToUtf8(std::string_view(data + pos_, textEnd - pos_));
    if (lineEnd) {
        pos_ = end + 1;
        ++line_;
    } else {
        pos_ = size;
    }
    return text;
}

// ---- TextWriter ----------------------------------------------------------------------------

void TextWriter::Int(int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    bytes_.append(buffer, result.ptr);
    bytes_ += "\r\n";
}

void TextWriter::Real(long double value) {
    bytes_ += FormatReal(value);
    bytes_ += "\r\n";
}

void TextWriter::String(std::string_view utf8) {
    const size_t start = bytes_.size();
    bytes_ += Utf8ToCp1250(utf8);
    // A line break inside a value would shift every later value of the file by a line.
    for (size_t i = start; i < bytes_.size(); ++i)
        if (bytes_[i] == '\r' || bytes_[i] == '\n') bytes_[i] = ' ';
    bytes_ += "\r\n";
}

void TextWriter::Commit(const std::string& path) const { WriteFileAtomically(path, bytes_); }

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    auto fail = [&](const std::string& what, int error) {
        ::unlink(temporary.c_str());
        throw FileError(path, 0, what + ": " + std::strerror(error));
    };
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        throw FileError(path, 0, "cannot be written (" + temporary + "): " + std::strerror(error));
    }
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            fail("cannot be written", error);
        }
        written += size_t(n);
    }
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        const int error = errno;
        ::close(fd);
        fail("cannot be written", error);
    }
    if (::close(fd) != 0) fail("cannot be written", errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) fail("cannot be replaced", errno);
}

}  // namespace skyring
