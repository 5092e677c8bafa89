// Reading files as they are parsed: values and lines that straddle the reader's pieces, line
// numbers deep in a large file, inputs that are no regular file or are too large, and file bytes
// in messages (control bytes, lines that end in CR alone).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <random>

#include "support/english.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"
#include "world/text_file.h"

namespace skyring {
namespace {

using testing::ErrorOf;
using testing::TempFolder;

TEST(TextFileStream, ValuesAcrossThePiecesReadAsFromMemory) {
    // Several megabytes of values of every shape (long and short numbers, blank lines, comments
    // after a number, strings, reals, bare LF), so that each kind lands on a piece boundary.
    std::mt19937_64 random(12);
    std::string bytes;
    int lines = 0;
    while (bytes.size() < (size_t(5) << 20)) {
        switch (random() % 6) {
            case 0: bytes += std::to_string(int64_t(random())) + "\r\n"; break;
            case 1: bytes += std::to_string(random() % 10) + "\r\n"; break;
            case 2: bytes += "\r\n  -" + std::to_string(random() % 100000) + " and a comment\r\n"; ++lines; break;
            case 3: bytes += "T\xec\x9ek\xfd " + std::string(random() % 300, 'x') + "\r\n"; break;
            case 4: bytes += FormatReal((long double)(random() % 1000000) / 7) + "\r\n"; break;
            case 5: bytes += std::to_string(random() % 1000) + "\n"; break;
        }
        ++lines;
    }
    TempFolder folder;
    const std::string path = folder.Write("velky.sav", bytes);
    TextReader fromMemory("velky.sav", bytes);
    TextReader fromFile = TextReader::Open(path);
    EXPECT_EQ(fromFile.RemainingBytes(), bytes.size());
    // Both readers are driven by what the memory reader finds next.
    int values = 0;
    while (!fromMemory.AtEnd()) {
        ASSERT_FALSE(fromFile.AtEnd());
        const uint64_t left = fromMemory.RemainingBytes();
        ASSERT_EQ(fromFile.RemainingBytes(), left);
        const char next = bytes[bytes.size() - left];
        if (next == 'T') {
            ASSERT_EQ(fromFile.ReadString("s"), fromMemory.ReadString("s"));
        } else if (bytes.find('E', bytes.size() - left) < bytes.find('\n', bytes.size() - left)) {
            ASSERT_EQ(fromFile.ReadReal("r"), fromMemory.ReadReal("r"));
        } else {
            ASSERT_EQ(fromFile.ReadInt("n"), fromMemory.ReadInt("n"));
        }
        ASSERT_EQ(fromFile.LastValueLine(), fromMemory.LastValueLine());
        ++values;
    }
    EXPECT_TRUE(fromFile.AtEnd());
    EXPECT_EQ(fromFile.Line(), lines + 1);
    EXPECT_GT(values, 100000);
}

TEST(TextFileStream, MessagesDeepInALargeFileNameTheirLine) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    std::string bytes;
    for (int i = 0; i < 900000; ++i) bytes += "12\r\n";
    bytes += "  12x\r\n";
    TempFolder folder;
    const std::string path = folder.Write("velky.sav", bytes);
    TextReader reader = TextReader::Open(path);
    for (int i = 0; i < 900000; ++i) ASSERT_EQ(reader.ReadInt("n"), 12);
    EXPECT_EQ(ErrorOf([&] { reader.ReadInt("Units[5].X"); }),
              path + ", line 900001: expected a whole number for Units[5].X, found \"12x\"");
}

TEST(TextFileInput, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    TempFolder folder;
    const std::string fifo = folder / "roura";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {"/dev/zero", "/dev/zero: is not a regular file (a device, a pipe or a socket)"},
        {fifo, fifo + ": is not a regular file (a device, a pipe or a socket)"},  // nobody writes: must not block
        {folder.Path().string(), folder.Path().string() + ": is a folder, not a file"},
        {folder / "zadny.sav", folder / "zadny.sav" + ": File not found"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] { TextReader::Open(c.path); }), c.message);
        EXPECT_EQ(ErrorOf([&] { ReadFileBytes(c.path); }), c.message);
    }
}

TEST(TextFileInput, AFileLargerThanAnyGameIsRefusedBeforeItIsRead) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    TempFolder folder;
    const std::string path = folder / "obri.sav";
    // Sparse: it takes no room on the disk.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(MaxFileBytes) + 1), 0);
    ::close(fd);
    const std::string expected =
        path + ": is 2147483648 bytes, more than the largest file the game reads (2147483647 bytes)";
    EXPECT_EQ(ErrorOf([&] { TextReader::Open(path); }), expected);
    EXPECT_EQ(ErrorOf([&] { ReadFileBytes(path); }), expected);
}

TEST(TextFileMessages, ControlBytesAreShownAsHexAndLongTokensCut) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    struct Case {
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"\x1b[2J\r\n", "m.sav, line 1: expected a whole number for X, found \"\\x1B[2J\""},
        {std::string("12\0x\r\n", 6), "m.sav, line 1: expected a whole number for X, found \"12\\x00x\""},
        {"a\x7f\x01\xe8\r\n", "m.sav, line 1: expected a whole number for X, found \"a\\x7F\\x01č\""},
        {std::string(100, '7') + "\r\n", "m.sav, line 1: the number \"" + std::string(40, '7') + "...\" for X is out of range"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] { TextReader("m.sav", c.bytes).ReadInt("X"); }), c.message);
    }
    EXPECT_EQ(QuoteFileBytes("\x1b]0;title\x07"), "\"\\x1B]0;title\\x07\"");
}

TEST(TextFileMessages, LinesThatEndInCarriageReturnAloneAreNamed) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    const std::string cr = ", but the file's lines end in CR alone (the game's files end them in CR LF)";
    struct Case {
        std::string bytes;
        int ints;  // whole numbers read before the one that fails
        std::string message;
    };
    const Case cases[] = {
        {"1\r2\r3\r", 1, "c.vlk, line 1: expected a whole number for X" + cr},
        {"1\r\n2\r\n", 2, "c.vlk, line 3: expected a whole number for X, found the end of the file"},
    };
    for (const Case& c : cases) {
        TextReader reader("c.vlk", c.bytes);
        for (int i = 0; i < c.ints; ++i) reader.ReadInt("X");
        EXPECT_EQ(ErrorOf([&] { reader.ReadInt("X"); }), c.message);
    }
    // A line of text swallows the rest of such a file.
    TextReader strings("c.vlk", "Name\r5\r");
    strings.ReadString("Name");
    EXPECT_EQ(ErrorOf([&] { strings.ReadInt("Price"); }), "c.vlk, line 1: expected a whole number for Price" + cr);
}

TEST(Reals, WrittenAsTheCLibraryWritesThemInEveryLocale) {
    // The old writer used printf; the new one must give the same 23 characters for every value.
    std::mt19937_64 random(4);
    std::uniform_int_distribution<int> exponent(-4000, 4000);
    for (int i = 0; i < 20000; ++i) {
        const long double mantissa = (long double)(random() >> 11) / (long double)(uint64_t(1) << 53);
        const long double value = (i % 2 ? -1 : 1) * std::ldexp(mantissa, i % 3 ? exponent(random) : int(random() % 60));
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.14Le", value);
        std::string expected = printed;
        const bool negative = expected[0] == '-';
        const size_t e = expected.find('e');
        const int power = std::atoi(expected.c_str() + e + 1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%04d", power < 0 ? '-' : '+', power < 0 ? -power : power);
        expected = (negative ? "-" : " ") + expected.substr(negative ? 1 : 0, e - (negative ? 1 : 0)) + tail;
        if (value == 0) expected = " 0.00000000000000E+0000";
        ASSERT_EQ(FormatReal(value), expected) << i;
    }
}

}  // namespace
}  // namespace skyring
