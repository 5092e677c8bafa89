// Typing keys into the map screen without a window.
#include "play/key_script.h"

#include "play/map_commands.h"
#include "play/nuclear.h"

namespace skyring {

namespace {
// The -1 for anything outside 0-9, a-f and A-F is what makes DecodeKeyText reject a bad \x escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string DecodeKeyText(const std::string& text) {
    std::string keys;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            keys += text[i];
            continue;
        }
        // The 1-based position of the backslash: for "ab\q" the backslash is at index 2, so the
        // error names position 3.
        const size_t position = i + 1;
        if (i + 1 >= text.size()) throw std::invalid_argument(Format(Tr("pozice {1} textu kláves: osamocené \\ na konci"), position));
        const char kind = text[++i];
        switch (kind) {
            case 'n':
            case 'r': keys += char(13); break;
            case 's': keys += ' '; break;
            case '\\': keys += '\\'; break;
            case 'x': {
                // Each digit is bounds-checked first, so a text ending in "\x1" reports an error
                // rather than reading past the end; "\x1A" gives 1 x 16 + 10 = 26, and i += 2
                // skips both digits.
                const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
                const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (high < 0 || low < 0)
                    throw std::invalid_argument(Format(Tr("pozice {1} textu kláves: \\x chce dvě šestnáctkové číslice"), position));
                keys += char(high * 16 + low);
                i += 2;
                break;
            }
            default:
                throw std::invalid_argument(Format(Tr("pozice {1} textu kláves: neznámá dvojice \\{2} (použijte \\n, \\r, \\s, "
                                                      "\\\\ nebo \\xHH)"),
                                                   position, std::string(1, kind)));
        }
    }
    return keys;
}

int TypeMapKeys(GameWorld& world, const std::string& keys) {
    int cityWindows = 0;
    for (char key : keys) {
        // Only the city-window result is counted; every other result is dropped and the next key
        // is typed.
        if (HandleMapKey(world, key) == MapKeyResult::OpenCityWindow) ++cityWindows;
        PlayExplosionToEnd(world);
    }
    return cityWindows;
}

}  // namespace skyring
