// What the picture generator needs to know of the rule set: the unit types (name, special codes,
// research requirement, attack, defence and moves) and the square-building names, read from the rule files, or a small
// built-in list while a game folder has no rule files yet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct UnitTypeInfo {
    std::string Name;                 // lower-case ASCII, Czech accents folded ("tezky tank")
    std::array<uint8_t, 11> Specials{};  // [1..10]
    uint8_t ReqField1 = 0, ReqField2 = 0;
    uint16_t ReqLevel1 = 0, ReqLevel2 = 0;
    uint16_t Attack = 0, Defence = 0, Moves = 1;
    bool Has(uint8_t code) const {
        for (int i = 1; i <= 10; ++i)
            if (Specials[i] == code) return true;
        return false;
    }
};

struct RuleNames {
    std::vector<UnitTypeInfo> Units;         // [1..n], entry 0 empty
    std::vector<std::string> BuildingNames;  // [1..n], entry 0 empty; folded like unit names
    bool FromFiles = false;
};

// Reads "jednotky.vlk" and "jmena.vlk" from folder (the rule files' own layouts). When neither
// exists, returns the built-in list. A file that exists but is malformed throws
// std::runtime_error naming the file and line.
RuleNames ReadRuleNames(const std::string& folder);
RuleNames BuiltInRuleNames();

// Windows-1250 text to lower-case ASCII with the Czech accents dropped, for keyword matching.
std::string FoldName(const std::string& cp1250);

}  // namespace art
