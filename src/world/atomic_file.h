// The one way the game and the tool write a file (saved games, autosaves, LOG.txt, the settings,
// bug reports, the special-building rule file). The bytes go to a new temporary file of a unique
// name beside the target, made exclusively so that no planted link is followed and no two
// writers share it; it is flushed to the disk and renamed over the target, and the folder is
// flushed too. Until then the target is untouched: a failure, an exception or a kill leaves the
// old file as it was. A temporary file that a killed writer left behind is removed by the next
// write into that folder.
#pragma once

#include <string>
#include <string_view>

#include "world/file_error.h"

namespace skyring {

class AtomicFile {
public:
    // Makes the temporary file beside `target` (removing stale ones of this program first).
    // Throws FileError naming the target when it is a folder or cannot be written, and why.
    explicit AtomicFile(std::string target);
    // Without Commit the temporary file is removed and the target stays as it was.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Throws FileError (after removing the temporary file) when the bytes cannot be written.
    void Write(std::string_view bytes);
    // Flushes the file to the disk, renames it over the target and flushes the folder. Throws
    // FileError (after removing the temporary file) when any step fails.
    void Commit();

    const std::string& Target() const { return target_; }
    // The temporary file's path while it exists (for tests).
    std::string TemporaryPath() const;

private:
    // Removes the temporary file and throws `message`.
    [[noreturn]] void Fail(const Phrase& message);
    void Discard();

    std::string target_;
    std::string folder_;     // the target's folder, as given ("." when none)
    std::string name_;       // the target's name inside its folder
    std::string temporary_;  // the temporary file's name inside the folder
    int folderFd_ = -1;
    int fd_ = -1;
    bool committed_ = false;
    // Bytes written since the disk was last asked to start writing them out.
    size_t unstarted_ = 0;
    size_t written_ = 0;
};

// Writes `bytes` as the whole content of `path` through an AtomicFile.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Whether `name` (a file name without folder) is a temporary file of this program.
bool IsTemporaryFileName(std::string_view name);

}  // namespace skyring
