// FileError and the safe showing of file bytes in messages. See file_error.h.
#include "world/file_error.h"

#include <system_error>

#include "world/text_file.h"

namespace skyring {

namespace {

std::string ErrorText(const std::string& file, int line, const std::string& message) {
    if (line > 0) return file + ", line " + std::to_string(line) + ": " + message;
    return file + ": " + message;
}

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

FileError::FileError(std::string file, int line, const std::string& message)
    : std::runtime_error(ErrorText(file, line, message)), file_(std::move(file)), line_(line) {}

std::string ShowFileBytes(std::string_view bytes, size_t longest) {
    const bool cut = bytes.size() > longest;
    if (cut) bytes = bytes.substr(0, longest);
    std::string shown;
    size_t runStart = 0;
    auto flushRun = [&](size_t end) {
        if (end > runStart) shown += Cp1250ToUtf8(bytes.substr(runStart, end - runStart));
    };
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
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

}  // namespace skyring
