// The one atomic file writer: a new temporary file of its own per write (so two saves to one
// file never mix and a planted link is never followed), the old file untouched until the rename,
// nothing left behind by a failure, and what a killed writer left removed by the next write.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "world/atomic_file.h"
#include "support/english.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace skyring {
namespace {

namespace fs = std::filesystem;
using testing::ErrorOf;
using testing::TemporaryFilesIn;
using testing::TempFolder;

TEST(AtomicFile, TheTargetChangesOnlyAtCommitAndNothingIsLeftBeside) {
    TempFolder folder;
    const std::string path = folder.Write("hra.sav", "old");
    {
        AtomicFile file(path);
        file.Write("new ");
        EXPECT_EQ(folder.Read("hra.sav"), "old");
        ASSERT_EQ(TemporaryFilesIn(folder.Path()).size(), 1u);
        file.Write("content");
        file.Commit();
    }
    EXPECT_EQ(folder.Read("hra.sav"), "new content");
    EXPECT_TRUE(TemporaryFilesIn(folder.Path()).empty());

    // Dropped without a commit (an exception on the way): the old file stays, the temporary goes.
    {
        AtomicFile file(path);
        file.Write("half");
    }
    EXPECT_EQ(folder.Read("hra.sav"), "new content");
    EXPECT_TRUE(TemporaryFilesIn(folder.Path()).empty());
}

TEST(AtomicFile, TwoSavesToOneFileAtOnceBothWriteWholeFiles) {
    TempFolder folder;
    const std::string path = folder / "hra.sav";
    const std::string first(100000, 'a');
    const std::string second(70000, 'b');
    AtomicFile a(path);
    AtomicFile b(path);
    EXPECT_NE(a.TemporaryPath(), b.TemporaryPath());
    a.Write(first.substr(0, 50000));
    b.Write(second);
    a.Write(first.substr(50000));
    b.Commit();
    EXPECT_EQ(folder.Read("hra.sav"), second);
    a.Commit();  // the later save wins, whole
    EXPECT_EQ(folder.Read("hra.sav"), first);
    EXPECT_TRUE(TemporaryFilesIn(folder.Path()).empty());
}

TEST(AtomicFile, NoSymbolicLinkIsFollowed) {
    TempFolder folder;
    const std::string victim = folder.Write("victim.txt", "precious");
    // A link where the old fixed temporary name was, and the target itself a link.
    fs::create_symlink(victim, folder / "hra.sav.tmp");
    fs::create_symlink(victim, folder / "odkaz.sav");
    WriteFileAtomically(folder / "hra.sav", "game");
    WriteFileAtomically(folder / "odkaz.sav", "other game");
    EXPECT_EQ(folder.Read("victim.txt"), "precious");
    EXPECT_EQ(folder.Read("hra.sav"), "game");
    EXPECT_FALSE(fs::is_symlink(folder / "odkaz.sav")) << "the link is replaced, not written through";
    EXPECT_EQ(folder.Read("odkaz.sav"), "other game");
    EXPECT_TRUE(fs::is_symlink(folder / "hra.sav.tmp"));  // not ours: left alone
}

TEST(AtomicFile, WhatAKilledWriterLeftIsRemovedByTheNextWriteThere) {
    TempFolder folder;
    const std::string path = folder.Write("hra.sav", "old");
    // A writer killed half way: its process ends without a commit or a clean-up.
    ASSERT_EQ(testing::RunInChild([&] {
                  auto* file = new AtomicFile(path);
                  file->Write("half a game");
                  ::_exit(0);
                  return 1;
              }),
              0);
    ASSERT_EQ(TemporaryFilesIn(folder.Path()).size(), 1u);
    EXPECT_EQ(folder.Read("hra.sav"), "old");

    // A writer still at work in this folder keeps its file.
    AtomicFile working(folder / "jina.sav");
    const std::string workingTemporary = fs::path(working.TemporaryPath()).filename().string();
    working.Write("in progress");

    WriteFileAtomically(folder / "nastaveni.vlk", "1\r\n");
    EXPECT_EQ(TemporaryFilesIn(folder.Path()), std::vector<std::string>{workingTemporary});
    working.Commit();
    EXPECT_EQ(folder.Read("jina.sav"), "in progress");
    EXPECT_TRUE(TemporaryFilesIn(folder.Path()).empty());
}

TEST(AtomicFile, FailuresNameTheFileKeepTheOldOneAndLeaveNothing) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    TempFolder folder;
    // A folder where the file should be.
    folder.Write("hra.sav/keep.txt", "precious");
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(folder / "hra.sav", "game"); }), folder / "hra.sav" + ": is a folder");
    EXPECT_EQ(folder.Read("hra.sav/keep.txt"), "precious");

    // No folder to write into.
    const std::string missing = folder / "no such folder/hra.sav";
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomically(missing, "game"); }), missing + ": cannot be written: No such file or directory");

    // The disk fills up half way through.
    const std::string path = folder.Write("plna.sav", "the previous save");
    const int status = testing::RunInChild(
        [&] {
            try {
                WriteFileAtomically(path, std::string(5000, 'x'));
            } catch (const FileError& e) {
                return std::string(e.what()) == path + ": cannot be written: File too large" ? 0 : 2;
            }
            return 1;
        },
        1000);
    EXPECT_EQ(status, 0) << "1: the write succeeded, 2: another message";
    EXPECT_EQ(folder.Read("plna.sav"), "the previous save");
    EXPECT_TRUE(TemporaryFilesIn(folder.Path()).empty());
}

TEST(AtomicFile, TemporaryNamesAreRecognisedOnlyAsTheWritersOwn) {
    struct Case {
        const char* name;
        bool temporary;
    };
    const Case cases[] = {
        {".hra.sav.skyring-0123456789abcdef.tmp", true},
        {".x.skyring-ffffffffffffffff.tmp", true},
        {"hra.sav.tmp", false},                            // another program's (or an old version's)
        {".hra.sav.skyring-0123456789abcdeg.tmp", false},  // not hexadecimal
        {".hra.sav.skyring-0123456789abcde.tmp", false},   // too short
        {"hra.sav.skyring-0123456789abcdef.tmp", false},   // no leading dot
        {".skyring-0123456789abcdef.tmp", false},          // no name
    };
    for (const Case& c : cases) EXPECT_EQ(IsTemporaryFileName(c.name), c.temporary) << c.name;
}

}  // namespace
}  // namespace skyring
