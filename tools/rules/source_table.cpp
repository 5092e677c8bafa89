// Reading the rule source tables and checking each value where it stands.
#include "source_table.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "world/text_file.h"

namespace skyring::rules {

// Research field keys by field number. Index 0 holds "-", which is also the spelling Field accepts
// for no field.
const char* const FieldKeys[9] = {"-",      "pechota", "tanky",  "letectvo", "namornictvo",
                                  "vesmir", "budovy",  "skyring", "zbrane"};

namespace {

// Counts characters by skipping UTF-8 continuation bytes (10xxxxxx). For example, "čas" is 4 bytes
// but 3 characters, so reported columns match what an editor shows.
int CountCharacters(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Splits at every tab and keeps empty cells, so "a\t\tb" gives three cells at columns 1, 3 and 4.
// A line without a tab gives a single cell.
std::vector<SourceCell> SplitLine(std::string_view line, int lineNumber) {
    std::vector<SourceCell> cells;
    size_t start = 0;
    int column = 1;
    while (true) {
        const size_t tab = line.find('\t', start);
        const std::string_view text = line.substr(start, tab == std::string_view::npos ? line.npos : tab - start);
        cells.push_back(SourceCell{std::string(text), lineNumber, column});
        if (tab == std::string_view::npos) break;
        column += CountCharacters(text) + 1;
        start = tab + 1;
    }
    return cells;
}

// Well-formed UTF-8: lead bytes followed by their continuation bytes, no overlong forms.
bool IsUtf8(std::string_view text) {
    // Sequence length from the lead byte: below 0x80 gives 1, 0xC2..0xDF gives 2 (0xC0 and 0xC1
    // would only be overlong), 0xE0..0xEF gives 3, and 0xF0..0xF4 gives 4. Any other lead byte,
    // including a stray continuation byte, yields 0 and fails. So does a sequence cut off by the
    // end of the text.
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = text[i];
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 && c >= 0xC2 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E && c <= 0xF4 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

// Spaces and tabs only; an empty line counts as blank.
bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

const char* const NoteColumn = "poznamka";

}  // namespace

// Reads the whole file in binary so that the bytes reach Parse unchanged; Parse strips the CR
// itself. A file that cannot be opened throws at once.
SourceTable SourceTable::Load(const std::string& path, const std::vector<std::string>& columns,
                              const std::vector<std::string>& optionalColumns) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SourceError(path + ": cannot open the file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(path, text.str(), columns, optionalColumns);
}

SourceTable SourceTable::Parse(const std::string& fileName, std::string_view text,
                               const std::vector<std::string>& columns,
                               const std::vector<std::string>& optionalColumns) {
    SourceTable table;
    table.file_ = fileName;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a BOM some editors add

    // The header is the first line that is neither blank nor a comment. lineNumber counts every
    // line, skipped ones included, so messages point at the line as the editor numbers it.
    bool haveHeader = false;
    int lineNumber = 0;
    int noteIndex = -1;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Dropping the CR makes CR LF files split like LF files. IsBlank runs before front(), so
        // front() never sees an empty line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsBlank(line) || line.front() == '#') continue;

        std::vector<SourceCell> cells = SplitLine(line, lineNumber);
        if (!haveHeader) {
            haveHeader = true;
            for (int i = 0; i < int(cells.size()); ++i) {
                const std::string& name = cells[i].Text;
                // The note column is kept apart from the declared columns and needs no
                // declaration.
                if (name == NoteColumn) {
                    noteIndex = i;
                    continue;
                }
                bool known = false;
                for (const auto& c : columns) known = known || c == name;
                for (const auto& c : optionalColumns) known = known || c == name;
                if (!known)
                    table.FailAt(cells[i], name, "unknown column \"" + name + "\" in the header");
                // emplace returns false when the name is already in the index, which catches a
                // column given twice.
                if (!table.columnIndex_.emplace(name, i).second)
                    table.FailAt(cells[i], name, "column \"" + name + "\" appears twice in the header");
            }
            // A missing required column has no cell of its own, so it is reported at the header's
            // first cell.
            for (const auto& c : columns)
                if (!table.columnIndex_.count(c))
                    table.FailAt(cells.front(), c, "the header has no column \"" + c + "\"");
            // The note column is always entered, with -1 when the header lacks it. Has and Cell
            // treat -1 as not declared.
            table.columnIndex_.emplace(NoteColumn, noteIndex);
            continue;
        }
        // The cell count a row must have. With three declared columns and no note, the index has 4
        // entries, so 3 values are expected; with a note, 4 are expected.
        const size_t expected = table.columnIndex_.size() - (noteIndex < 0 ? 1 : 0);
        if (cells.size() != expected) {
            // Too many cells points at the first extra one; too few points at the last one
            // present.
            const SourceCell& at = cells.size() > expected ? cells[expected] : cells.back();
            table.FailAt(at, "", "expected " + std::to_string(expected) + " tab-separated values, found " +
                                     std::to_string(cells.size()));
        }
        table.rows_.push_back(std::move(cells));
    }
    // A file of only comments and blank lines fails here. A header with no rows is accepted and
    // gives zero rows.
    if (!haveHeader) throw SourceError(fileName + ": the file has no header row");
    return table;
}

bool SourceTable::Has(std::string_view column) const {
    const auto it = columnIndex_.find(column);
    return it != columnIndex_.end() && it->second >= 0;
}

// A column missing from the header is the calling code's mistake, not the source's, hence
// logic_error instead of SourceError.
const SourceCell& SourceTable::Cell(int row, std::string_view column) const {
    const auto it = columnIndex_.find(column);
    if (it == columnIndex_.end() || it->second < 0)
        throw std::logic_error("rule source column \"" + std::string(column) + "\" was never declared");
    return rows_[row][it->second];
}

// Builds "file:line:column: column: message", leaving out the column part when `column` is empty.
void SourceTable::FailAt(const SourceCell& cell, std::string_view column, const std::string& message) const {
    std::string text = file_ + ":" + std::to_string(cell.Line) + ":" + std::to_string(cell.Column) + ": ";
    if (!column.empty()) text += std::string(column) + ": ";
    throw SourceError(text + message);
}

void SourceTable::Fail(int row, std::string_view column, const std::string& message) const {
    FailAt(Cell(row, column), column, message);
}

// from_chars skips no blanks and stops at the first non-digit. "12x" leaves end short and fails,
// and a value beyond int64_t fails with an error code. "-5" parses but fails the range check when
// min is 0.
int64_t SourceTable::Int(int row, std::string_view column, int64_t min, int64_t max) const {
    const SourceCell& cell = Cell(row, column);
    const std::string& s = cell.Text;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    const std::string range = " from " + std::to_string(min) + " to " + std::to_string(max);
    if (s.empty() || error != std::errc() || end != s.data() + s.size() || s.front() == '+')
        FailAt(cell, column, "expected a whole number" + range + ", found \"" + s + "\"");
    if (value < min || value > max)
        FailAt(cell, column, "the value " + s + " is out of range: expected a whole number" + range);
    return value;
}

// Checks by round trip: converting to Windows-1250 and back must give the same text.
std::string SourceTable::Text(int row, std::string_view column, bool allowEmpty) const {
    const SourceCell& cell = Cell(row, column);
    if (cell.Text.empty() && !allowEmpty) FailAt(cell, column, "the text must not be empty");
    for (unsigned char c : cell.Text)
        if (c < 0x20) FailAt(cell, column, "the text holds a control character");
    // The rule files are Windows-1250: a character it cannot hold would turn into '?'.
    if (Cp1250ToUtf8(Utf8ToCp1250(cell.Text)) != cell.Text)
        FailAt(cell, column, "\"" + cell.Text + "\" holds a character that Windows-1250 cannot hold");
    return cell.Text;
}

// Unlike Text, this needs only valid UTF-8, so any script passes, and it also refuses DEL (0x7F).
// Tabs cannot occur, since SplitLine cuts at them.
std::string SourceTable::FreeText(int row, std::string_view column) const {
    const SourceCell& cell = Cell(row, column);
    const std::string& s = cell.Text;
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) FailAt(cell, column, "the text holds a control character");
    if (!IsUtf8(s)) FailAt(cell, column, "the text is not UTF-8");
    if (!s.empty() && (s.front() == ' ' || s.back() == ' ')) FailAt(cell, column, "the text starts or ends with a blank");
    return s;
}

// "tanky" and "2" both give 2. Anything else fails with the list of keys.
int SourceTable::Field(int row, std::string_view column) const {
    const SourceCell& cell = Cell(row, column);
    if (cell.Text == "-" || cell.Text == "0") return 0;
    for (int f = 1; f <= 8; ++f)
        if (cell.Text == FieldKeys[f] || cell.Text == std::to_string(f)) return f;
    std::string keys;
    for (int f = 1; f <= 8; ++f) keys += std::string(f > 1 ? ", " : "") + FieldKeys[f];
    FailAt(cell, column, "unknown research field \"" + cell.Text + "\": expected -, 1..8 or one of " + keys);
}

// Row r must hold first + r; with first = 1, row 2 must hold 3. Int runs first, so a non-number or
// a value outside 0..2^30 fails with its own message.
void SourceTable::CheckNumbering(std::string_view column, int first) const {
    for (int row = 0; row < Rows(); ++row) {
        const int64_t expected = first + row;
        if (Int(row, column, 0, 1 << 30) != expected)
            Fail(row, column, "entries are numbered in file order: expected " + std::to_string(expected) +
                                  ", found " + Cell(row, column).Text);
    }
}

}  // namespace skyring::rules
