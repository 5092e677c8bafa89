// The safe showing of file bytes in messages. See file_error.h.
#include "world/file_error.h"

#include "world/text_file.h"

namespace skyring {

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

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

}  // namespace skyring
