// Runs the built skyring-cli, which sits beside the test program, and keeps its exit status and
// everything it printed (stdout and stderr together).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace skyring::testing {

struct ToolRun {
    int status = -1;
    std::string output;
};

inline std::string ToolPath() {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "skyring-cli").string();
}

inline ToolRun RunTool(const std::string& arguments) {
    ToolRun result;
    const std::string command = "'" + ToolPath() + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace skyring::testing
