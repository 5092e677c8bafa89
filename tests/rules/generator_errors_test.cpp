// skyring-make-rules refuses a bad rule source and names the file, line and column of the value.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "rules/rules_test_support.h"

namespace skyring::rules_test {
namespace {

// Both values count from 1, as the generator's messages report them.
struct Location {
    int Line = 0;
    int Column = 0;
};

// getline yields no empty last cell after a trailing tab, so one is added. For example, "a\tb\t"
// gives {"a", "b", ""}, and an empty line gives no cells.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
    if (!line.empty() && line.back() == '\t') cells.push_back("");
    return cells;
}

// UTF-8 continuation bytes (10xxxxxx) are skipped, so each character counts once: "Moře" is 5
// bytes but 4 characters.
int Characters(const std::string& utf8) {
    int n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// Replaces one cell of a source table: the row whose first cells read `rowKey` (tab-separated),
// or the header row when `rowKey` is empty. Returns where the cell stands.
Location EditCell(const std::string& path, const std::string& rowKey, const std::string& column,
                  const std::string& value) {
    // The first line that is neither empty nor starts with '#' is the header. The target is the
    // first later line that begins with rowKey and a tab, or the header itself when rowKey is
    // empty.
    std::stringstream in(ReadBytes(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    int header = -1, target = -1;
    for (int i = 0; i < int(lines.size()); ++i) {
        if (lines[i].empty() || lines[i][0] == '#') continue;
        if (header < 0) {
            header = i;
            if (rowKey.empty()) target = i;
        } else if (target < 0 && lines[i].rfind(rowKey + "\t", 0) == 0) {
            target = i;
        }
    }
    if (target < 0) throw std::runtime_error("no row " + rowKey + " in " + path);
    const std::vector<std::string> names = SplitTabs(lines[header]);
    std::vector<std::string> cells = SplitTabs(lines[target]);
    // Each cell before the named column adds its character count plus one for the tab. For
    // example, cells "5" and "Puškař" before it give 1 + 2 + 7 = column 10.
    Location at{target + 1, 1};
    size_t index = 0;
    while (index < names.size() && names[index] != column) at.Column += Characters(cells[index++]) + 1;
    if (index == names.size()) throw std::runtime_error("no column " + column + " in " + path);
    // Only that one cell changes. Every line is written back ending in LF, so a file without a
    // final newline gains one.
    cells[index] = value;
    std::string edited;
    for (size_t i = 0; i < cells.size(); ++i) edited += (i ? "\t" : "") + cells[i];
    lines[target] = edited;
    std::string text;
    for (const auto& l : lines) text += l + "\n";
    WriteBytes(path, text);
    return at;
}

struct BadValue {
    const char* File;
    const char* RowKey;  // "" for the header
    const char* Column;
    const char* Value;
    // Reason is the part of the message after "file:line:column: ".
    const char* Reason;  // part of the message after "file:line:column: "
};

// Each entry is a single edit made to a fresh copy of the sources.
const BadValue BadValues[] = {
    {"jednotky.tsv", "5", "utok", "abc", "utok: expected a whole number from 0 to 65535, found \"abc\""},
    {"jednotky.tsv", "5", "utok", "70000", "utok: the value 70000 is out of range"},
    {"jednotky.tsv", "7", "uroven1", "21", "uroven1: the field pechota has levels 1..20"},
    {"jednotky.tsv", "20", "obor1", "kavalerie", "obor1: unknown research field \"kavalerie\""},
    {"jednotky.tsv", "139", "uroven1", "0", "uroven1: a builder numbered above 14 must need a research level"},
    {"jednotky.tsv", "14", "schopnosti", "pozemni", "schopnosti: unit type 14 is the builder of every new game: it needs stavitel"},
    {"jednotky.tsv", "14", "obor1", "pechota", "obor1: unit type 14 is the builder of every new game: it needs no research"},
    {"jednotky.tsv", "173", "obor1", "tanky", "obor1: a nuclear bomb needs research of weapons of mass destruction"},
    {"jednotky.tsv", "2", "schopnosti", "9", "schopnosti: the unit cannot stand anywhere"},
    {"jednotky.tsv", "2", "schopnosti", "letadlo", "schopnosti: unknown ability \"letadlo\""},
    {"jednotky.tsv", "", "utok", "utk", "utk: unknown column \"utk\" in the header"},
    {"povrch.tsv", "3", "jmeno", "Moře\xE4\xB8\xAD", "jmeno: \"Moře\xE4\xB8\xAD\" holds a character that Windows-1250 cannot hold"},
    {"povrch.tsv", "1", "souse", "2", "souse: the value 2 is out of range"},
    {"vyzkum.tsv", "pechota\t5", "cena", "10", "cena: level 5 must cost more than level 4 of the same field"},
    {"vyzkum.tsv", "tanky\t3", "uroven", "4", "uroven: levels of a field count 1, 2, 3, ...: expected 3, found 4"},
    {"specialbud.tsv", "5", "hodnota", "0", "hodnota: the value 0 is out of range"},
    {"stavba.tsv", "2", "povrch", "9", "povrch: no terrain type has number 9"},
    {"mestskebudovy.tsv", "3", "efekt", "17", "efekt: the value 17 is out of range"},
    {"mestskebudovy.tsv", "5", "uroven1", "26", "uroven1: the field budovy has levels 1..25"},
    {"vojenskeskupiny.tsv", "1", "jednotky", "1-182 300", "jednotky: no unit type has number 300"},
    {"vojenskeskupiny.tsv", "3", "jednotky", "32-1", "jednotky: expected unit type numbers or ranges a-b"},
    {"jmena.tsv", "6", "kod", "7", "kod: entries are numbered in file order: expected 6, found 7"},
    // gettext keeps one English name per Czech name: "Elektrárna" is a square and a city building.
    {"mestskebudovy.tsv", "14", "anglicky", "Power station",
     "anglicky: \"Elektrárna\" is \"Power station\" here but \"Power plant\" on jmena.tsv:14"},
    {"jednotky.tsv", "5", "anglicky", "Rifle\x01man", "anglicky: the text holds a control character"},
    {"povrch.tsv", "2", "anglicky", "For\xFFst", "anglicky: the text is not UTF-8"},
    {"vyzkum.tsv", "pechota\t2", "anglicky", "Firearms ", "anglicky: the text starts or ends with a blank"},
};

// For each entry, the sources are copied to a temporary folder and one cell is edited. The
// generator must then exit with 1, report the location followed by the reason, and create neither
// the output folder nor the catalogue.
TEST(RuleGenerator, NamesFileLineAndColumnOfABadValueAndWritesNothing) {
    for (const BadValue& bad : BadValues) {
        SCOPED_TRACE(std::string(bad.File) + " row " + bad.RowKey + " column " + bad.Column + " = " + bad.Value);
        TempFolder work;
        const std::string sources = (work / "rules");
        CopyFolder(SourceFolder, sources);
        const std::string path = sources + "/" + bad.File;
        const Location at = EditCell(path, bad.RowKey, bad.Column, bad.Value);

        const GeneratorRun run = RunGenerator(sources, (work / "out"), (work / "names-en.po"));
        EXPECT_EQ(run.ExitCode, 1);
        // The location names the edited copy by the path the generator was given.
        const std::string where = path + ":" + std::to_string(at.Line) + ":" + std::to_string(at.Column) + ": ";
        EXPECT_NE(run.Errors.find(where + bad.Reason), std::string::npos) << "expected: " << where << bad.Reason
                                                                           << "\ngot: " << run.Errors;
        EXPECT_FALSE(std::filesystem::exists((work / "out"))) << "files written from a bad source";
        EXPECT_FALSE(std::filesystem::exists((work / "names-en.po"))) << "a catalogue written from a bad source";
    }
}

// The city-name list has no numbered rows: its bad lines are written in as they would be typed.
TEST(RuleGenerator, RefusesABadCityNameNamingItsLine) {
    struct Case {
        const char* Added;   // the line added at the end of the list
        const char* Reason;
    };
    const Case cases[] = {
        {"Dubov\tMoorham", "jmeno: \"Dubov\" is already on line"},
        {"Horní Dolní Přední Zadní Lhota\tLongthorpe", "jmeno: a city name has at most 24 characters"},
        {"Lhota\tFreeton\tnavíc", "expected 2 tab-separated values, found 3"},
        {"Město中\tTown", "holds a character that Windows-1250 cannot hold"},
        // The English names are as distinct and as short: the windows show them in the same place.
        {"Nová Lhotka u Brodu\tOakham", "anglicky: \"Oakham\" is already on line"},
        {"Nová Lhotka u Brodu\tNew Freeby by the Old Ford", "anglicky: a city name has at most 24 characters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Added);
        TempFolder work;
        const std::string sources = (work / "rules");
        CopyFolder(SourceFolder, sources);
        const std::string path = sources + "/city_names.tsv";
        std::string text = ReadBytes(path);
        // Starting at 1 and adding one per newline gives the number of the appended line. For
        // example, a file with three lines ending in '\n' gives 4.
        int line = 1;
        for (char ch : text) line += ch == '\n';
        WriteBytes(path, text + c.Added + "\n");
        // No catalogue path is passed here, and only the output folder is checked.
        const GeneratorRun run = RunGenerator(sources, (work / "out"));
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_NE(run.Errors.find(path + ":" + std::to_string(line) + ":"), std::string::npos) << run.Errors;
        EXPECT_NE(run.Errors.find(c.Reason), std::string::npos) << run.Errors;
        EXPECT_FALSE(std::filesystem::exists((work / "out"))) << "files written from a bad source";
    }
}

// Each case either deletes a source file or drops the last line of one. Only the reason is
// checked.
TEST(RuleGenerator, RefusesMissingFilesAndTablesThatDisagree) {
    struct Case {
        const char* Remove;        // a source file to delete, or null
        const char* DropLastLine;  // a source file whose last line to drop, or null
        const char* Reason;
    };
    const Case cases[] = {
        {"ceny.tsv", nullptr, "ceny.tsv: cannot open the file"},
        {"city_names.tsv", nullptr, "city_names.tsv: cannot open the file"},
        {nullptr, "prodznec.tsv", "prodznec.tsv: lists codes 1..15, but"},
        {nullptr, "povrch.tsv", "povrch.tsv: the map needs terrain types 1..7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Reason);
        TempFolder work;
        const std::string sources = (work / "rules");
        CopyFolder(SourceFolder, sources);
        if (c.Remove) std::filesystem::remove(sources + "/" + c.Remove);
        if (c.DropLastLine) {
            std::string text = ReadBytes(sources + "/" + c.DropLastLine);
            // "a\nb\n" loses its final newline to become "a\nb". Cutting after the last '\n' then
            // leaves "a\n", so the whole last line is gone.
            text.pop_back();
            WriteBytes(sources + "/" + c.DropLastLine, text.substr(0, text.rfind('\n') + 1));
        }
        const GeneratorRun run = RunGenerator(sources, (work / "out"));
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_NE(run.Errors.find(c.Reason), std::string::npos) << run.Errors;
    }
}

}  // namespace
}  // namespace skyring::rules_test
