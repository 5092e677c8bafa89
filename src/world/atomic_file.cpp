// The atomic file writer. See atomic_file.h.
//
// Each temporary file is locked (flock) by its writer for as long as it exists under its name.
// A lock that can be taken therefore belongs to a writer that has died, and only such files are
// removed as stale; a writer that finds its new file was removed before it could lock it starts
// over with another name.
#include "world/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skyring {

namespace {

constexpr std::string_view Marker = ".skyring-";
constexpr std::string_view Extension = ".tmp";
constexpr size_t UniqueDigits = 16;
// Temporary names carry the target's name for whoever looks into the folder; a long one is cut
// so that the temporary name stays within the file system's limit.
constexpr size_t LongestNamePart = 160;
// Writing out to the disk is started every so many bytes, so that the final flush finds most of
// a large file already on its way.
constexpr size_t StartWritingEvery = size_t(8) << 20;
constexpr int CreateAttempts = 16;

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

std::string UniqueDigitsText() {
    static const uint64_t processSeed = [] {
        std::random_device device;
        return (uint64_t(device()) << 32) ^ device() ^ uint64_t(::getpid());
    }();
    static std::atomic<uint64_t> counter{0};
    uint64_t value = Mix(processSeed + counter.fetch_add(1));
    std::string text(UniqueDigits, '0');
    for (size_t i = 0; i < UniqueDigits; ++i, value >>= 4) text[i] = "0123456789abcdef"[value & 15];
    return text;
}

std::string TemporaryName(const std::string& targetName) {
    return "." + targetName.substr(0, LongestNamePart) + std::string(Marker) + UniqueDigitsText() + std::string(Extension);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the file `name` in the folder is still the one open as `fd`.
bool StillNamed(int folderFd, const std::string& name, int fd) {
    struct stat byName {}, open {};
    return ::fstatat(folderFd, name.c_str(), &byName, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
           SameFile(byName, open);
}

// Removes the temporary files of writers that died in this folder. Best effort: whatever
// cannot be removed now is tried again at the next write.
void RemoveStaleTemporaries(int folderFd) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0) return;
    DIR* folder = ::fdopendir(listFd);
    if (!folder) {
        ::close(listFd);
        return;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryFileName(name)) continue;
        const int fd = ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            StillNamed(folderFd, name, fd))
            ::unlinkat(folderFd, name.c_str(), 0);
        ::close(fd);
    }
    ::closedir(folder);
}

}  // namespace

bool IsTemporaryFileName(std::string_view name) {
    const size_t tail = Marker.size() + UniqueDigits + Extension.size();
    if (name.size() <= tail + 1 || name[0] != '.') return false;
    if (name.substr(name.size() - Extension.size()) != Extension) return false;
    const std::string_view marked = name.substr(name.size() - tail);
    if (marked.substr(0, Marker.size()) != Marker) return false;
    for (char c : marked.substr(Marker.size(), UniqueDigits))
        if (!IsHexDigit(c)) return false;
    return true;
}

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {
    const size_t slash = target_.find_last_of('/');
    folder_ = slash == std::string::npos ? "." : slash == 0 ? "/" : target_.substr(0, slash);
    name_ = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (name_.empty() || name_ == "." || name_ == "..") throw FileError(target_, 0, Say("je to složka"));

    folderFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd_ < 0) {
        const int error = errno;
        throw FileError(target_, 0, Say("soubor nelze zapsat ({1})", SystemErrorPhrase(error)));
    }
    struct stat existing {};
    if (::fstatat(folderFd_, name_.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(existing.st_mode)) {
        ::close(folderFd_);
        throw FileError(target_, 0, Say("je to složka"));
    }
    RemoveStaleTemporaries(folderFd_);

    int error = EEXIST;
    for (int attempt = 0; attempt < CreateAttempts && fd_ < 0; ++attempt) {
        temporary_ = TemporaryName(name_);
        // O_EXCL: a new file or nothing; a link planted under this name is not followed.
        const int fd = ::openat(folderFd_, temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = errno;
            if (error == EEXIST || error == EINTR) continue;
            break;
        }
        // Held until the file is renamed; a cleaner may have taken the file in between.
        while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
        }
        if (StillNamed(folderFd_, temporary_, fd)) {
            fd_ = fd;
        } else {
            ::close(fd);
            error = ENOENT;
        }
    }
    if (fd_ < 0) {
        ::close(folderFd_);
        throw FileError(target_, 0, Say("soubor nelze zapsat ({1})", SystemErrorPhrase(error)));
    }
}

AtomicFile::~AtomicFile() {
    if (!committed_) Discard();
    if (folderFd_ >= 0) ::close(folderFd_);
}

std::string AtomicFile::TemporaryPath() const { return fd_ >= 0 ? folder_ + "/" + temporary_ : std::string(); }

void AtomicFile::Discard() {
    if (fd_ < 0) return;
    ::unlinkat(folderFd_, temporary_.c_str(), 0);
    ::close(fd_);
    fd_ = -1;
}

void AtomicFile::Fail(const Phrase& message) {
    Discard();
    throw FileError(target_, 0, message);
}

void AtomicFile::Write(std::string_view bytes) {
    if (fd_ < 0) throw FileError(target_, 0, Say("soubor nelze zapsat: byl už zavřen"));
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(Say("soubor nelze zapsat ({1})", SystemErrorPhrase(errno)));
        }
        if (n == 0) Fail(Say("soubor nelze zapsat ({1})", SystemErrorPhrase(EIO)));
        data += n;
        left -= size_t(n);
    }
    written_ += bytes.size();
    unstarted_ += bytes.size();
    if (unstarted_ >= StartWritingEvery) {
        // Only a hint to the kernel; a file system that ignores it loses nothing.
        ::sync_file_range(fd_, off_t(written_ - unstarted_), off_t(unstarted_), SYNC_FILE_RANGE_WRITE);
        unstarted_ = 0;
    }
}

void AtomicFile::Commit() {
    if (fd_ < 0) throw FileError(target_, 0, Say("soubor nelze zapsat: byl už zavřen"));
    // File systems that cannot flush (EINVAL) have nothing to flush.
    if (::fsync(fd_) != 0 && errno != EINVAL) Fail(Say("soubor nelze zapsat ({1})", SystemErrorPhrase(errno)));
    if (::renameat(folderFd_, temporary_.c_str(), folderFd_, name_.c_str()) != 0) {
        const int error = errno;
        if (error == EISDIR || error == ENOTEMPTY || error == EEXIST) {
            Discard();
            throw FileError(target_, 0, Say("je to složka"));
        }
        Fail(Say("starý soubor nelze nahradit novým ({1})", SystemErrorPhrase(error)));
    }
    committed_ = true;
    // The bytes are already on the disk: closing can lose nothing more.
    ::close(fd_);
    fd_ = -1;
    // The rename itself is on the disk only once the folder is.
    if (::fsync(folderFd_) != 0 && errno != EINVAL) {
        const int error = errno;
        throw FileError(target_, 0, Say("soubor byl zapsán, ale jeho složku nelze zapsat na disk ({1})", SystemErrorPhrase(error)));
    }
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

}  // namespace skyring
