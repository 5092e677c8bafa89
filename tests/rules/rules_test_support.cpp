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

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

void CopyFolder(const std::string& from, const std::string& to) {
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

namespace {
std::string Quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
}  // namespace

GeneratorRun RunGenerator(const std::string& sources, const std::string& output) {
    TempFolder scratch;
    const std::string errors = (scratch / "stderr.txt");
    const std::string command = Quoted(SKYRING_MAKE_RULES) + " " + Quoted(sources) + " " + Quoted(output) +
                                " 2> " + Quoted(errors);
    const int status = std::system(command.c_str());
    GeneratorRun run;
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Errors = fs::exists(errors) ? ReadBytes(errors) : std::string();
    return run;
}

}  // namespace skyring::rules_test
