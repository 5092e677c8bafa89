// Helpers of the rule set tests.
#include "rules/rules_test_support.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef SKYRING_MAKE_RULES
#error "rules-tests needs the path of skyring-make-rules (tools/rules/CMakeLists.txt defines it)"
#endif

namespace skyring::rules_test {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so tests can compare rule files byte for byte. It throws
// when the file cannot be opened.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncates any existing file. The stream is checked after writing, so a failed write also throws,
// not only a failed open.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Creates the destination first. The copy is recursive and replaces files already there, so
// copying onto an earlier copy works.
void CopyFolder(const std::string& from, const std::string& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

namespace {
// Wraps the text in single quotes for the shell and turns each inner quote into '\'' (close,
// escaped quote, reopen), so a'b becomes 'a'\''b'.
std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
}  // namespace

GeneratorRun RunGenerator(const std::string& sources, const std::string& output, const std::string& namesCatalogue) {
    TempFolder scratch;
    // The generator's stderr goes to a file in a scratch folder that exists only for this call; it
    // is read back before the folder goes.
    const std::string errors = (scratch / "stderr.txt");
    const std::string command = Quoted(SKYRING_MAKE_RULES) + " " + Quoted(sources) + " " + Quoted(output) +
                                (namesCatalogue.empty() ? "" : " " + Quoted(namesCatalogue)) + " 2> " +
                                Quoted(errors);
    const int status = std::system(command.c_str());
    GeneratorRun run;
    // An exit code of -1 means the process did not end normally, for example when a signal killed
    // it.
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Errors = fs::exists(errors) ? ReadBytes(errors) : std::string();
    return run;
}

namespace {
// The text of a one-line .po string: "..." with \" and \\ escaped.
std::string Unquoted(const std::string& line, size_t start) {
    // `start` is the length of the keyword prefix: 6 for "msgid ", 7 for "msgstr ". The rest must
    // be at least an opening and a closing quote.
    if (line.size() < start + 2 || line[start] != '"' || line.back() != '"')
        throw std::runtime_error("not a quoted string: " + line);
    std::string text;
    for (size_t i = start + 1; i + 1 < line.size(); ++i) {
        if (line[i] == '\\') ++i;
        text += line[i];
    }
    return text;
}
}  // namespace

std::map<std::string, std::string> ReadNameCatalogue(const std::string& path) {
    std::istringstream in(ReadBytes(path));
    std::map<std::string, std::string> entries;
    std::string msgid;
    // An empty msgid starts the header. Its msgstr and its continuation lines are skipped, and a
    // continuation line anywhere else throws.
    bool inHeader = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("msgid ", 0) == 0) {
            msgid = Unquoted(line, 6);
            inHeader = msgid.empty();
        } else if (line.rfind("msgstr ", 0) == 0) {
            // A msgid that appears a second time throws, instead of one English name silently
            // replacing another.
            if (!inHeader && !entries.emplace(msgid, Unquoted(line, 7)).second)
                throw std::runtime_error(path + ": \"" + msgid + "\" twice");
        } else if (!(inHeader && line[0] == '"')) {
            throw std::runtime_error(path + ": unexpected line " + line);
        }
    }
    return entries;
}

}  // namespace skyring::rules_test
