// Loading the city-name list and picking a city's name from its square.
#include "world/city_names.h"

#include "world/text_file.h"
#include "world/world.h"

namespace skyring {

namespace {

// Joins without a doubled slash: "game/" and "game" both give "game/Data/Game data/mesta.vlk". An
// empty root or "." leaves the relative path unchanged.
std::string InFolder(const std::string& root, const std::string& relative) {
    if (root.empty() || root == ".") return relative;
    return root + (root.back() == '/' ? "" : "/") + relative;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). "Město" is 6 bytes but 5
// characters.
size_t Characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// Why a name is refused, or an empty phrase for a good one.
Phrase Problem(const std::string& name) {
    if (name.empty()) return Say("prázdný řádek místo jména města");
    // Any byte below 0x20 is refused, tabs included.
    for (unsigned char c : name)
        if (c < 0x20) return Say("jméno města obsahuje řídicí znak");
    if (name.front() == ' ' || name.back() == ' ') return Say("jméno města začíná nebo končí mezerou");
    // The limit is in characters, not bytes, so a two-byte Czech letter counts once.
    if (Characters(name) > CityNameMaxCharacters)
        return Say("jméno města \"{1}\" je delší než {2} znaků", name, CityNameMaxCharacters);
    return Phrase();
}

}  // namespace

CityNameList LoadCityNames(const std::string& root) {
    const std::string path = InFolder(root, CityNameFile);
    CityNameList list;
    try {
        TextReader file = TextReader::Open(path);
        while (!file.AtEnd()) {
            std::string name = file.ReadString("a city name");
            // The first bad name fails the whole file; its problem becomes the detail of the one
            // warning.
            if (const Phrase why = Problem(name); !why.Empty()) file.FailAtLastValue(why);
            list.Names.push_back(std::move(name));
        }
        if (list.Names.empty()) throw FileError(path, 0, Say("soubor neobsahuje žádná jména měst"));
    } catch (const FileError& e) {
        // Names read before the failure are dropped, so the list is either the whole file or
        // empty.
        list.Names.clear();
        list.Warning = Say("{1}; města ponesou jméno „Město“ a své číslo", e.Said());
    }
    return list;
}

uint32_t SquareHash(int32_t x, int32_t y) {
    // Two coordinates folded into one word, then the finaliser of MurmurHash3: neighbouring
    // squares land far apart in the list.
    uint32_t h = uint32_t(x) * 0x9E3779B1u ^ (uint32_t(y) + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

std::string CityName(const std::vector<std::string>& names, int city, int32_t x, int32_t y) {
    if (names.empty()) return "Město " + std::to_string(city);
    // The same coordinates always pick the same entry while the list stays unchanged. Reordering
    // or resizing the file gives cities other names.
    return names[SquareHash(x, y) % names.size()];
}

std::string CityName(const GameWorld& world, int city) {
    // A number outside the city table still gets the fallback name, not an error.
    if (city < 1 || city >= int(world.Cities.size())) return "Město " + std::to_string(city);
    const mesto& c = world.Cities[size_t(city)];
    return CityName(world.CityNames, city, c.X, c.Y);
}

}  // namespace skyring
