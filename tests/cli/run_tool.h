// Runs the built skyring-cli, which sits beside the test program, or any command line, and keeps
// its exit status and everything it printed (stdout and stderr together).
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

// Runs a shell command line as it stands (add "2>&1" to keep stderr too).
inline ToolRun RunCommand(const std::string& command) {
    ToolRun result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, got);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

inline ToolRun RunTool(const std::string& arguments) { return RunCommand("'" + ToolPath() + "' " + arguments + " 2>&1"); }

}  // namespace skyring::testing
