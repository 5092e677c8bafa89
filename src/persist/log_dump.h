// The diagnostic dump LOG.txt that saving writes when switch 11 is on: every square's unit
// list, every unit with its task entries, every city's place, owner and size. Never read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/records.h"
#include "world/text_file.h"

namespace skyring {

// Lines are added in the order the saved game writes its data: squares, then units, then cities.
// They go straight to `out` (in memory or streamed into the file).
class LogDump {
public:
    explicit LogDump(TextWriter& out) : out_(out) {}

    void Square(int x, int y, const std::vector<uint32_t>& unitsHere);
    // `lastNumber` is the highest unit number of the world's array (its length - 1).
    void Unit(int64_t number, int64_t lastNumber, const jednotka& unit);
    // `lastNumber` is the number of the last city (the city count without the empty entry 0).
    void City(int64_t number, int64_t lastNumber, const mesto& city);

private:
    template <typename... Parts>
    void Line(const Parts&... parts);

    TextWriter& out_;
    std::string line_;  // reused for every line, so a big map costs no allocation per line
};

}  // namespace skyring
