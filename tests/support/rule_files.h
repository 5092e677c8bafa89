// A complete small rule set written by hand, as the twelve files' bytes, for tests that need
// rule files on disk. Every value is distinct enough to show a field read from the wrong line.
#pragma once

#include <initializer_list>
#include <map>
#include <string>

#include "world/text_file.h"

namespace skyring::testing {

// Lines joined with CR LF, each line ending with one; UTF-8 strings become Windows-1250.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& line : lines) out += Utf8ToCp1250(line) + "\r\n";
    return out;
}

inline std::string ThreeLevelLadders() {
    std::string out;
    for (int f = 1; f <= 8; ++f)
        out += Lines({"3", "Obor " + std::to_string(f) + " úroveň 1", std::to_string(10 * f), "Úroveň 2", std::to_string(10 * f + 5)});
    return out;
}

// A complete small rule set; a test replaces or removes single files.
inline std::map<std::string, std::string> SmallRuleSet() {
    return {
        {"jednotky.vlk",
         Lines({"Pěšák", "11", "12", "13", "14", "15", "21", "22", "23", "24", "25", "26", "31",
                "1", "41", "2", "42",  // field, level, field, level
                "Pěchota první linie", "3", "0", "0", "0", "0", "0", "0", "0", "0", "1",
                "Loď", "-1", "70000", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "",
                "7", "0", "0", "0", "0", "0", "0", "0", "0", "0"})},
        {"jmena.vlk", Lines({"Město", "Pole"})},
        {"ceny.vlk", Lines({"100", "4294967396"})},
        {"stavba.vlk", Lines({"2", "1", "3", "7"})},
        {"specialbud.vlk", Lines({"12", "3", "9", "9"})},
        {"vyroba.vlk", Lines({"1", "2", "-300", "4"})},
        {"povrch.vlk", Lines({"Pláň", "-9", "300", "2", "1", "0", "-1", "1", "0", "0", "0", "1", "2", "3", "4", "5", "6", "7"})},
        {"maxznecisteni.vlk", Lines({"70000", "5"})},
        {"prodznec.vlk", Lines({"-5"})},
        {"mestskebudovy.vlk", Lines({"7", "Sýpka", "1", "4", "2", "8589934594", "-3", "6", "9", "1", "65537"})},
        {"vojenskeskupiny.vlk",
         Lines({"Lidé", "1", "2", "3", "4", "5", "6", "7", "8", "3", "14", "15",
                "Nájezdníci", "0", "0", "0", "0", "0", "0", "0", "0", "1",
                "Prázdní", "0", "0", "0", "0", "0", "0", "0", "0", "0"})},
        {"vyzkum.vlk", ThreeLevelLadders()},
    };
}

}  // namespace skyring::testing
