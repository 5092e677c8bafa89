// Reading unit types and square-building names from the rule files for the picture generator.
// Only the fields that decide a picture are kept; the game itself reads the full tables.
#include "rule_names.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

namespace {

// The value-per-line reader of the rule files, reduced to what the generator reads.
class LineReader {
public:
    // The reader holds the whole file. pos_ is the read offset and line_ is the 1-based line
    // reported in errors.
    LineReader(std::string path, std::string bytes) : path_(std::move(path)), b_(std::move(bytes)) {}
    bool AtEnd() const { return pos_ >= b_.size(); }

    // Skip blanks and line breaks to the next whole number, read it, skip the rest of its line.
    int64_t Int() {
        // Blank lines before a number are allowed, and each line break passed is counted for the
        // error message.
        while (pos_ < b_.size() && (b_[pos_] == ' ' || b_[pos_] == '\t' || b_[pos_] == '\r' || b_[pos_] == '\n')) {
            if (b_[pos_] == '\n') ++line_;
            ++pos_;
        }
        size_t start = pos_;
        // start keeps the optional minus so that stoll sees the sign. digits marks where at least
        // one digit must follow, so a lone "-" or text fails.
        if (pos_ < b_.size() && b_[pos_] == '-') ++pos_;
        size_t digits = pos_;
        while (pos_ < b_.size() && std::isdigit(static_cast<unsigned char>(b_[pos_]))) ++pos_;
        if (pos_ == digits) Fail("expected a whole number");
        int64_t v = 0;
        // stoll throws for values beyond 64 bits; the failure becomes a message naming the file
        // and the line.
        try {
            v = std::stoll(b_.substr(start, pos_ - start));
        } catch (const std::exception&) {
            Fail("number out of range");
        }
        // Anything after the number on its line is ignored, so "12 attack" reads as 12.
        SkipLine();
        return v;
    }
    // Unlike Int, this reads the current line as it stands, keeping blanks, and an empty line
    // gives an empty string. A carriage return before the line break is dropped.
    std::string String() {
        if (AtEnd()) Fail("expected a line of text, found the end of the file");
        size_t end = b_.find('\n', pos_);
        if (end == std::string::npos) end = b_.size();
        std::string s = b_.substr(pos_, end - pos_);
        if (!s.empty() && s.back() == '\r') s.pop_back();
        pos_ = end;
        SkipLine();
        return s;
    }

private:
    // The reader stops just after the line break, so the next read starts on the following line.
    // At the end of the file pos_ stays at the size, so AtEnd becomes true.
    void SkipLine() {
        while (pos_ < b_.size() && b_[pos_] != '\n') ++pos_;
        if (pos_ < b_.size()) {
            ++pos_;
            ++line_;
        }
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(path_ + ", line " + std::to_string(line_) + ": " + what);
    }
    std::string path_, b_;
    size_t pos_ = 0;
    int line_ = 1;
};

bool ReadFile(const std::string& path, std::string& out) {
    // Binary mode passes carriage returns and accented bytes through unchanged to String and
    // FoldName. The function returns false when the file cannot be opened.
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream s;
    s << f.rdbuf();
    out = s.str();
    return true;
}

UnitTypeInfo Unit(const char* name, std::initializer_list<uint8_t> specials, uint8_t field, uint16_t level,
                  uint16_t attack = 4, uint16_t defence = 4, uint16_t moves = 1) {
    UnitTypeInfo u;
    u.Name = name;
    u.Attack = attack;
    u.Defence = defence;
    u.Moves = moves;
    // Specials are filled from index 1, as ReadRuleNames does, so {1, 3} sets Specials[1] = 1 and
    // Specials[2] = 3.
    int i = 1;
    for (uint8_t s : specials) u.Specials[i++] = s;
    u.ReqField1 = field;
    u.ReqLevel1 = level;
    return u;
}

}  // namespace

// ASCII bytes are lowercased and listed accented bytes become their bare letter. Every other byte
// is dropped, so names compare regardless of case and accents.
std::string FoldName(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        // Windows-1250 letters of Czech and Slovak, mapped to their bare ASCII letter.
        static const std::pair<unsigned char, char> accents[] = {
            {0xE1, 'a'}, {0xC1, 'a'}, {0xE4, 'a'}, {0xC4, 'a'}, {0xE8, 'c'}, {0xC8, 'c'}, {0xEF, 'd'},
            {0xCF, 'd'}, {0xE9, 'e'}, {0xC9, 'e'}, {0xEC, 'e'}, {0xCC, 'e'}, {0xED, 'i'}, {0xCD, 'i'},
            {0xF2, 'n'}, {0xD2, 'n'}, {0xF3, 'o'}, {0xD3, 'o'}, {0xF4, 'o'}, {0xD4, 'o'}, {0xF8, 'r'},
            {0xD8, 'r'}, {0x9A, 's'}, {0x8A, 's'}, {0x9D, 't'}, {0x8D, 't'}, {0xFA, 'u'}, {0xDA, 'u'},
            {0xF9, 'u'}, {0xD9, 'u'}, {0xFD, 'y'}, {0xDD, 'y'}, {0x9E, 'z'}, {0x8E, 'z'}, {0xE5, 'l'},
            {0xC5, 'l'}, {0xBE, 'l'}, {0xBC, 'l'}};
        char mapped = 0;
        if (c < 0x80) mapped = char(std::tolower(c));
        for (auto [from, to] : accents)
            if (c == from) mapped = to;
        if (mapped) out.push_back(mapped);
    }
    return out;
}

RuleNames BuiltInRuleNames() {
    RuleNames r;
    // Index 0 is an empty entry so that a unit type's number equals its index, matching the tables
    // read from files.
    r.Units = {UnitTypeInfo{},
               Unit("stavitel", {1, 3}, 0, 0),
               Unit("domobrana", {3}, 0, 0, 2, 5),
               Unit("pruzkumnik", {3}, 0, 0, 1, 2, 2),
               Unit("lehky pesak", {3}, 0, 0, 4, 2),
               Unit("pechota", {3}, 1, 0),
               Unit("strelec", {3}, 1, 2),
               Unit("granatnik", {3}, 1, 4),
               Unit("vysadkar", {3}, 1, 7),
               Unit("lehky tank", {3}, 2, 1),
               Unit("stredni tank", {3}, 2, 3),
               Unit("tezky tank", {3}, 2, 6),
               Unit("stihacka", {4}, 3, 1),
               Unit("bombarder", {4}, 3, 4),
               Unit("clun", {7}, 4, 0),
               Unit("torpedoborec", {7}, 4, 3),
               Unit("bitevni lod", {7}, 4, 7),
               Unit("inzenyr", {1, 3}, 6, 3),
               Unit("druzice", {5}, 5, 2),
               Unit("vesmirny kriznik", {5}, 5, 6),
               Unit("atomova bomba", {6, 3}, 8, 3)};
    r.BuildingNames = {"", "mesto", "pole", "cesta", "pole s cestou", "dul", "tovarna", "pevnost",
                       "elektrarna", "laborator", "pristav", "farma", "radar"};
    return r;
}

RuleNames ReadRuleNames(const std::string& folder) {
    std::string unitsPath = folder + "/jednotky.vlk", namesPath = folder + "/jmena.vlk";
    std::string unitBytes, nameBytes;
    bool haveUnits = ReadFile(unitsPath, unitBytes), haveNames = ReadFile(namesPath, nameBytes);
    // With neither file present the built-in names are used. With only one present, the function
    // throws rather than mix the file's names with the built-in ones.
    if (!haveUnits && !haveNames) return BuiltInRuleNames();
    if (!haveUnits) throw std::runtime_error(unitsPath + ": File not found (the rule set is incomplete)");
    if (!haveNames) throw std::runtime_error(namesPath + ": File not found (the rule set is incomplete)");

    RuleNames r;
    r.FromFiles = true;
    r.Units.emplace_back();
    LineReader units(unitsPath, unitBytes);
    // Every field of a record is read in a fixed order, including unused ones, so the reader stays
    // aligned with the next record. A record cut short throws, naming the line.
    while (!units.AtEnd()) {
        UnitTypeInfo u;
        u.Name = FoldName(units.String());
        units.Int();  // price
        u.Attack = uint16_t(units.Int());
        u.Defence = uint16_t(units.Int());
        units.Int();  // health
        u.Moves = uint16_t(units.Int());
        for (int i = 0; i < 6; ++i) units.Int();  // costs
        units.Int();                              // spare
        u.ReqField1 = uint8_t(units.Int());
        u.ReqLevel1 = uint16_t(units.Int());
        u.ReqField2 = uint8_t(units.Int());
        u.ReqLevel2 = uint16_t(units.Int());
        // The description is a whole line of text, so it is read with String and its spaces do not
        // disturb the numbers.
        units.String();  // description
        for (int i = 1; i <= 10; ++i) u.Specials[i] = uint8_t(units.Int());
        r.Units.push_back(std::move(u));
    }
    // This is the same empty entry at index 0 as for units, so building numbers equal their
    // indices.
    r.BuildingNames.emplace_back();
    LineReader names(namesPath, nameBytes);
    while (!names.AtEnd()) r.BuildingNames.push_back(FoldName(names.String()));
    return r;
}

}  // namespace art
