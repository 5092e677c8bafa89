// A rule source table: a UTF-8, tab-separated text with a header row, one entry per line.
// Lines starting with '#' and blank lines are comments. Every bad value is reported with its
// file, line and column, so whoever edits the rule set finds the mistake at once.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skyring::rules {

// "data/rules/jednotky.tsv:17:42: utok: expected a whole number from 0 to 65535, found "x""
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SourceCell {
    std::string Text;
    int Line = 0;
    int Column = 0;  // 1-based, counted in characters
};

class SourceTable {
public:
    // Reads the table; the header must hold every column of `columns` exactly once, may hold
    // those of `optionalColumns` once, and no other column except "poznamka" (a free note for
    // the editor, ignored).
    static SourceTable Load(const std::string& path, const std::vector<std::string>& columns,
                            const std::vector<std::string>& optionalColumns = {});
    // The same over text already in memory (for tests and error messages).
    static SourceTable Parse(const std::string& fileName, std::string_view text,
                             const std::vector<std::string>& columns,
                             const std::vector<std::string>& optionalColumns = {});

    const std::string& File() const { return file_; }
    int Rows() const { return int(rows_.size()); }
    int Line(int row) const { return rows_[row].front().Line; }
    // Whether the header holds `column` (always true for the required ones).
    bool Has(std::string_view column) const;

    const SourceCell& Cell(int row, std::string_view column) const;
    // A whole number in [min, max].
    int64_t Int(int row, std::string_view column, int64_t min, int64_t max) const;
    // Text that Windows-1250 can hold; empty only when allowed.
    std::string Text(int row, std::string_view column, bool allowEmpty = false) const;
    // Text for a player to read in any script: UTF-8 without control characters, no blank at
    // either end; empty allowed.
    std::string FreeText(int row, std::string_view column) const;
    // A research field: 1..8, its key (pechota, tanky, ...), or 0 / "-" for none.
    int Field(int row, std::string_view column) const;
    // The entry-number column: must count 1, 2, 3, ... in file order.
    void CheckNumbering(std::string_view column, int first = 1) const;

    [[noreturn]] void Fail(int row, std::string_view column, const std::string& message) const;
    [[noreturn]] void FailAt(const SourceCell& cell, std::string_view column, const std::string& message) const;

private:
    std::string file_;
    std::map<std::string, int, std::less<>> columnIndex_;
    std::vector<std::vector<SourceCell>> rows_;
};

// The research field keys of the sources, index = field number (entry 0 unused).
extern const char* const FieldKeys[9];

}  // namespace skyring::rules
