// Fuzz target: the rule-file reader. The input is the twelve rule files one after another,
// separated by a byte 0x01; they are written into a scratch game folder and read as at
// start-up. Any input must either load or stop with the name of the failing file.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "world/rule_tables.h"

using namespace skyring;

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        const auto path = base / ("skyring-fuzz-rules-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "Data" / "Game data");
        return path.string();
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int file = 0; file < 12; ++file) {
        size_t end = input.find('\x01', start);
        if (end == std::string::npos) end = input.size();
        std::ofstream out(Folder() + "/Data/Game data/" + RuleFileNames[file], std::ios::binary | std::ios::trunc);
        out << input.substr(std::min(start, input.size()), end - std::min(start, input.size()));
        start = std::min(end + 1, input.size());
    }
    RuleSet rules;
    const RuleLoadResult result = LoadRuleTables(rules, Folder());
    if (!result.Complete && result.FailedFile.empty()) std::abort();
    return 0;
}
