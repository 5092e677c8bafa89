// Faults for the file tests: the message a refused file gives, a disk that is full for one piece
// of work, and the temporary files the atomic writer may have left in a folder.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "world/atomic_file.h"

namespace skyring::testing {

// Runs `action` and returns the message of the FileError it throws; fails the test when it
// throws none.
template <typename F>
std::string ErrorOf(F action) {
    try {
        action();
    } catch (const FileError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no FileError was thrown";
    return {};
}

// Runs `work` in a child process and returns its exit status (what `work` returned), or -1 when
// it did not end normally. With a limit, the child cannot make any file longer than that many
// bytes, as if the disk filled up there; the limit stays in the child.
inline int RunInChild(const std::function<int()>& work, rlim_t limit = RLIM_INFINITY) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        const rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        int status = 99;
        try {
            status = work();
        } catch (...) {
            status = 98;
        }
        ::_exit(status);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The atomic writer's temporary files in `folder`.
inline std::vector<std::string> TemporaryFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (IsTemporaryFileName(entry.path().filename().string())) found.push_back(entry.path().filename().string());
    return found;
}

}  // namespace skyring::testing
