// The LOG.txt lines, word for word as the game has always written them (including the missing
// blank before "je", which people grep for).
#include "persist/log_dump.h"

#include <charconv>
#include <type_traits>

namespace skyring {

namespace {

void Append(std::string& line, const char* text) { line += text; }

// Only integral types match this overload, so a string part goes to the const char* one; 24
// characters hold any 64-bit value with its sign.
template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
void Append(std::string& line, Number value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    line.append(buffer, result.ptr);
}

}  // namespace

// Parts are appended left to right into the reused buffer, cleared first, and the finished line is
// written out as one string.
template <typename... Parts>
void LogDump::Line(const Parts&... parts) {
    line_.clear();
    (Append(line_, parts), ...);
    out_.String(line_);
}

void LogDump::Square(int x, int y, const std::vector<uint32_t>& unitsHere) {
    // The count is the size of the square's unit list, entries that name no live unit included.
    Line("Na povrchu X:", x, " Y:", y, "je ", unitsHere.size(), " jednotek");
    // One indented line per entry, in list order.
    for (uint32_t entry : unitsHere) Line("  Odkaz do pole jednotek na pozici ", entry);
}

void LogDump::Unit(int64_t number, int64_t lastNumber, const jednotka& unit) {
    Line("POCATEK JEDNOTKY cislo: ", number, "/", lastNumber);
    Line("X: ", unit.X);
    Line("Y: ", unit.Y);
    Line("Cislo typu jednotky: ", unit.Type);
    // The task count comes first; each task then takes four lines in the fixed order Kind,
    // Sequence, ParamA, ParamB.
    Line("Delka promenne informacniho pole jednotky je:", unit.Tasks.size());
    for (const TaskEntry& task : unit.Tasks) {
        Line("Informace: ", task.Kind);
        Line("Informace: ", task.Sequence);
        Line("Informace: ", task.ParamA);
        Line("Informace: ", task.ParamB);
    }
    Line("KONECJEDNOTKY");
}

void LogDump::City(int64_t number, int64_t lastNumber, const mesto& city) {
    // The number and the last number are written as given, separated by "/".
    Line("POCATEK MESTA cislo: ", number, "/", lastNumber);
    Line("X: ", city.X);
    Line("Y: ", city.Y);
    Line("Majitel: ", city.Owner);
    Line("Velikost: ", city.Size);
    Line("KONEC MESTA");
}

}  // namespace skyring
