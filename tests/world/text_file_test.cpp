// The value-per-line reader and writer: numbers, strings, widths, reals, line ends, the
// Windows-1250 boundary, error messages and the atomic commit.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <filesystem>

#include "support/english.h"
#include "support/temp_folder.h"
#include "support/file_faults.h"
#include "world/text_file.h"

using skyring::testing::ErrorOf;
using skyring::FileError;
using skyring::FormatReal;
using skyring::TextReader;
using skyring::TextWriter;
using skyring::testing::TempFolder;

// The reader skips spaces, tabs and empty lines before a number. It drops whatever follows the
// number on the same line, accepts a leading plus sign, takes both CR LF and a bare LF as a line
// end, and still reads a last line that has no line end.
TEST(TextReaderNumbers, SkipBlanksAndLineBreaksThenTheRestOfTheLine) {
    TextReader reader("t.vlk", "12\r\n  -7 and a comment\r\n\r\n\r\n   \t42\r\n+5\nlast");
    EXPECT_EQ(reader.ReadInt("a"), 12);
    EXPECT_EQ(reader.ReadInt("b"), -7);
    EXPECT_EQ(reader.ReadInt("c"), 42);
    EXPECT_EQ(reader.Line(), 6);
    EXPECT_EQ(reader.ReadInt("d"), 5);
    EXPECT_EQ(reader.ReadString("e"), "last");
    EXPECT_TRUE(reader.AtEnd());
}

// Both ends of the signed 64-bit range are read exactly, and "-0" reads as plain 0.
TEST(TextReaderNumbers, FullSixtyFourBitRange) {
    TextReader reader("t.vlk", "9223372036854775807\r\n-9223372036854775808\r\n0\r\n-0\r\n");
    EXPECT_EQ(reader.ReadInt("max"), INT64_MAX);
    EXPECT_EQ(reader.ReadInt("min"), INT64_MIN);
    EXPECT_EQ(reader.ReadInt("zero"), 0);
    EXPECT_EQ(reader.ReadInt("minus zero"), 0);
    EXPECT_TRUE(reader.AtEnd());
}

// Read<T> keeps only the low bits of the 64-bit value and raises no range error for the narrower
// field. So 70000 - 65536 = 4464, 300 - 256 = 44, -1 is 0xFF = 255, 4294967297 = 2^32 + 1 gives 1,
// -2 gives 65534, and 65536 in 16 signed bits gives 0.
TEST(TextReaderNumbers, ValuesAreCutToTheFieldWidthByKeepingTheLowBits) {
    TextReader reader("t.vlk", "70000\r\n300\r\n-1\r\n4294967297\r\n-2\r\n65536\r\n");
    EXPECT_EQ(reader.Read<uint16_t>("Attack"), 4464);
    EXPECT_EQ(reader.Read<uint8_t>("GenerationWeight"), 44);
    EXPECT_EQ(reader.Read<uint8_t>("Flag"), 255);
    EXPECT_EQ(reader.Read<uint32_t>("Price"), 1u);
    EXPECT_EQ(reader.Read<uint16_t>("Moves"), 65534);
    EXPECT_EQ(reader.Read<int16_t>("Signed"), 0);
}

// ReadString returns the line as it stands, with leading and trailing spaces kept and only CR LF
// or LF removed, and turns its Windows-1250 bytes into UTF-8. An empty line yields an empty
// string; it is not skipped the way a number read skips it.
TEST(TextReaderStrings, WholeLineWithoutItsLineEnd) {
    // The file holds Windows-1250: "Těžký" is T, 0xec, 0x9e, k, 0xfd.
    TextReader cp("t.vlk", std::string("  T\xec\x9ek\xfd tank  \r\n\r\nLF only\nno line end"));
    EXPECT_EQ(cp.ReadString("Name"), "  Těžký tank  ");
    EXPECT_EQ(cp.ReadString("Empty"), "");
    EXPECT_EQ(cp.ReadString("Lf"), "LF only");
    EXPECT_EQ(cp.ReadString("Last"), "no line end");
    EXPECT_TRUE(cp.AtEnd());
}

TEST(TextReaderStrings, NumberThenStringReadsTheNextLine) {
    TextReader reader("t.vlk", "3 ignored\r\nJm\xe9no\r\n4\r\n");
    EXPECT_EQ(reader.ReadInt("n"), 3);
    EXPECT_EQ(reader.Line(), 2);
    EXPECT_EQ(reader.ReadString("s"), "Jméno");
    EXPECT_EQ(reader.ReadInt("m"), 4);
}

// Each message names the file, the line where the failing read stopped, and the field name passed
// in. Text that is not a whole number in full (letters after digits, a lone minus sign, a decimal)
// is quoted as found. The end of the file is reported on the line after the last line end, and
// values beyond the 64-bit range are called out of range instead of being cut down.
TEST(TextReaderErrors, NameTheFileTheLineAndWhatWasExpected) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    struct Case {
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {"abc\r\n", "d.vlk, line 1: expected a whole number for UnitTypes[3].Attack, found \"abc\""},
        {"1\r\n2\r\n12abc\r\n", "d.vlk, line 3: expected a whole number for UnitTypes[3].Attack, found \"12abc\""},
        {"-\r\n", "d.vlk, line 1: expected a whole number for UnitTypes[3].Attack, found \"-\""},
        {"1.5\r\n", "d.vlk, line 1: expected a whole number for UnitTypes[3].Attack, found \"1.5\""},
        {"", "d.vlk, line 1: expected a whole number for UnitTypes[3].Attack, found the end of the file"},
        {"1\r\n2\r\n\r\n", "d.vlk, line 4: expected a whole number for UnitTypes[3].Attack, found the end of the file"},
        {"9223372036854775808\r\n",
         "d.vlk, line 1: the number \"9223372036854775808\" for UnitTypes[3].Attack is out of range"},
        {"-9223372036854775809\r\n",
         "d.vlk, line 1: the number \"-9223372036854775809\" for UnitTypes[3].Attack is out of range"},
        {"123456789012345678901234567890\r\n",
         "d.vlk, line 1: the number \"123456789012345678901234567890\" for UnitTypes[3].Attack is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const std::string message = ErrorOf([&] {
            TextReader reader("d.vlk", c.bytes);
            for (;;) reader.ReadInt("UnitTypes[3].Attack");
        });
        EXPECT_EQ(message, c.expected);
    }
}

TEST(TextReaderErrors, FileErrorCarriesFileAndLine) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    TextReader reader("Data/Game data/povrch.vlk", "Pláň\r\nx\r\n");
    reader.ReadString("TerrainTypes[1].Name");
    try {
        reader.ReadInt("TerrainTypes[1].Spare1");
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.File(), "Data/Game data/povrch.vlk");
        EXPECT_EQ(e.Line(), 2);
    }
    EXPECT_EQ(ErrorOf([] { TextReader("s.sav", "").ReadString("Players[1].Name"); }),
              "s.sav, line 1: expected a line of text for Players[1].Name, found the end of the file");
    EXPECT_EQ(ErrorOf([] { TextReader("s.sav", "\r\n\r\n1,5\r\n").ReadReal("Players[1].Money"); }),
              "s.sav, line 3: expected a number for Players[1].Money, found \"1,5\"");
    EXPECT_EQ(ErrorOf([] { TextReader("s.sav", "1E+9999\r\n").ReadReal("Players[1].Money"); }),
              "s.sav, line 1: the number \"1E+9999\" for Players[1].Money is out of range");
    EXPECT_EQ(ErrorOf([] { TextReader("s.sav", "0x10\r\n").ReadReal("Players[1].Money"); }),
              "s.sav, line 1: expected a number for Players[1].Money, found \"0x10\"");
}

// Open gives different messages for a missing path and for a path that is a folder, and each
// message starts with the path.
TEST(TextReaderErrors, MissingFileIsFileNotFound) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    TempFolder folder;
    const std::string path = folder / "missing.vlk";
    EXPECT_EQ(ErrorOf([&] { TextReader::Open(path); }), path + ": File not found");
    EXPECT_EQ(ErrorOf([&] { TextReader::Open(folder.Path().string()); }), folder.Path().string() + ": is a folder, not a file");
}

// FormatReal writes a sign column (a space for positive values and for -0.0), one digit, a point,
// 14 more rounded digits, E, the exponent sign and four exponent digits: 1 + 2 + 14 + 1 + 1 + 4 =
// 23 characters. Rounding can carry into the exponent: 99999999999999999 is 9.99...E+16 and
// becomes 1.00000000000000E+0017. Exponents near ±4000 need the extended long double range.
TEST(Reals, WrittenAsTwentyThreeCharactersWithFourDigitExponent) {
    struct Case {
        long double value;
        const char* text;
    };
    const Case cases[] = {
        {10000.0L, " 1.00000000000000E+0004"},
        {-2.5L, "-2.50000000000000E+0000"},
        {0.0L, " 0.00000000000000E+0000"},
        {-0.0L, " 0.00000000000000E+0000"},
        {0.001L, " 1.00000000000000E-0003"},
        {1234.5L, " 1.23450000000000E+0003"},
        {123456789012345678.0L, " 1.23456789012346E+0017"},
        {-1e-4000L, "-1.00000000000000E-4000"},
        {1.5e4000L, " 1.50000000000000E+4000"},
        {99999999999999999.0L, " 1.00000000000000E+0017"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatReal(c.value), c.text);
        EXPECT_EQ(FormatReal(c.value).size(), 23u);
    }
}

// ReadReal accepts the written 23-character form with its leading space, and also plain integers
// and short decimals such as "7" and "-3.25".
TEST(Reals, ReadBackAsTheValueTheTextDenotes) {
    TextReader reader("r.sav",
                      " 1.00000000000000E+0004\r\n-2.50000000000000E+0000\r\n 0.00000000000000E+0000\r\n"
                      " 1.23456789012346E+0017\r\n 1.00000000000000E-0001\r\n7\r\n-3.25\r\n");
    EXPECT_EQ(reader.ReadReal("a"), 10000.0L);
    EXPECT_EQ(reader.ReadReal("b"), -2.5L);
    EXPECT_EQ(reader.ReadReal("c"), 0.0L);
    // The value read is exactly what the 15 written digits say, not the larger value that was
    // rounded when it was written.
    EXPECT_EQ(reader.ReadReal("d"), 123456789012346000.0L);
    EXPECT_EQ(reader.ReadReal("e"), 0.1L);  // the nearest extended real to 0.1
    EXPECT_EQ(reader.ReadReal("f"), 7.0L);
    EXPECT_EQ(reader.ReadReal("g"), -3.25L);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(Reals, WriterAndReaderAgreeOnEveryWrittenValue) {
    // Values with at most 15 significant digits survive a save exactly.
    const long double values[] = {1.0L, -1.0L, 0.5L, 1000000.25L, 123456789.123456L, -987654321012345.0L, 1e-300L, 3e300L};
    TextWriter writer;
    for (long double v : values) writer.Real(v);
    TextReader reader("r.sav", writer.Bytes());
    for (long double v : values) {
        const long double back = reader.ReadReal("v");
        // Equal formatted text shows that all 15 written digits survive the round trip, and the
        // ratio check keeps the relative error within 1e-15.
        EXPECT_EQ(FormatReal(back), FormatReal(v));
        EXPECT_NEAR(double(back / v), 1.0, 1e-15);
    }
    EXPECT_TRUE(reader.AtEnd());
}

// Values that are not finite are right-aligned in the same 23 columns, with 19 spaces before
// "+Inf" or "-Inf" and 20 before "Nan". They read back as the two infinities and a NaN.
TEST(Reals, NotANumberAndInfinitySurviveASave) {
    TextWriter writer;
    writer.Real(std::numeric_limits<long double>::infinity());
    writer.Real(-std::numeric_limits<long double>::infinity());
    writer.Real(std::numeric_limits<long double>::quiet_NaN());
    EXPECT_EQ(writer.Bytes(), "                   +Inf\r\n                   -Inf\r\n                    Nan\r\n");
    TextReader reader("r.sav", writer.Bytes());
    EXPECT_EQ(reader.ReadReal("a"), std::numeric_limits<long double>::infinity());
    EXPECT_EQ(reader.ReadReal("b"), -std::numeric_limits<long double>::infinity());
    EXPECT_TRUE(std::isnan(reader.ReadReal("c")));
}

// Every value is followed by CR LF. Strings are converted to Windows-1250 (á is 0xe1, ň is 0xf2),
// and each CR or LF inside a string becomes a space so the value stays on one line. Real writes
// the FormatReal text.
TEST(TextWriter, OneValuePerLineWithCrLf) {
    TextWriter writer;
    writer.Int(-12);
    writer.Int(INT64_MAX);
    writer.String("Pláň");
    writer.String("");
    writer.String("two\r\nlines");
    writer.Real(10000);
    EXPECT_EQ(writer.Bytes(),
              "-12\r\n9223372036854775807\r\nPl\xe1\xf2\r\n\r\ntwo  lines\r\n 1.00000000000000E+0004\r\n");
}

// The Czech letters, lower and upper case, map both ways between UTF-8 and Windows-1250. A string
// written and then read comes back as the same UTF-8.
TEST(Windows1250, CzechLettersBothWays) {
    const std::string utf8 = "Příliš žluťoučký kůň úpěl ďábelské ódy ČŘŠŽŤĎŇÚŮ";
    const std::string cp =
        "P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9\xf2 \xfap\xecl \xef\xe1\x62\x65lsk\xe9 \xf3\x64y "
        "\xc8\xd8\x8a\x8e\x8d\xcf\xd2\xda\xd9";
    EXPECT_EQ(skyring::Utf8ToCp1250(utf8), cp);
    EXPECT_EQ(skyring::Cp1250ToUtf8(cp), utf8);

    TextWriter writer;
    writer.String(utf8);
    EXPECT_EQ(writer.Bytes(), cp + "\r\n");
    TextReader reader("cz.vlk", writer.Bytes());
    EXPECT_EQ(reader.ReadString("Name"), utf8);
}

// Each character or broken byte that cannot be mapped becomes one question mark. In "a\xff"
// "b\xc3", the stray 0xff and the lead byte 0xc3 with nothing after it each give "?".
TEST(Windows1250, WhatCannotBeConvertedBecomesAQuestionMark) {
    EXPECT_EQ(skyring::Utf8ToCp1250("a\xe2\x86\x92" "b"), "a?b");        // an arrow is not in Windows-1250
    EXPECT_EQ(skyring::Utf8ToCp1250("a\xff" "b\xc3"), "a?b?");           // broken UTF-8
    EXPECT_EQ(skyring::Cp1250ToUtf8("a\x81" "b"), "a?b");                // 0x81 is unassigned
    EXPECT_EQ(skyring::Cp1250ToUtf8("\x80"), "\xe2\x82\xac");            // the euro sign
}

// Commit replaces whatever the file held before and leaves no temporary file in the folder.
// TextReader::Open then reads back both the number and the Windows-1250 string, the string as
// UTF-8.
TEST(TextWriterCommit, WritesTheFileAndLeavesNoTemporary) {
    TempFolder folder;
    const std::string path = folder.Write("nastaveni.vlk", "old\r\n");
    TextWriter writer;
    writer.Int(1);
    writer.String("nový");
    writer.Commit(path);
    EXPECT_EQ(folder.Read("nastaveni.vlk"), "1\r\nnov\xfd\r\n");
    EXPECT_TRUE(skyring::testing::TemporaryFilesIn(folder.Path()).empty());

    TextReader reader = TextReader::Open(path);
    EXPECT_EQ(reader.ReadInt("n"), 1);
    EXPECT_EQ(reader.ReadString("s"), "nový");
}

// A TextWriter built on an AtomicFile passes its bytes on to that file. After Commit() the file
// must equal the bytes the in-memory writer holds.
TEST(TextWriterCommit, StreamedIntoTheFileAsInMemory) {
    // More than the writer's buffer, so that it is handed on in several pieces.
    TempFolder folder;
    TextWriter inMemory;
    skyring::AtomicFile file(folder / "velka.sav");
    TextWriter streamed(file);
    for (int64_t i = 0; i < 400000; ++i) {
        // The values run from -50000 to 50002. The condition i % 99991 == 0 holds for i = 0,
        // 99991, 199982, 299973 and 399964, so five strings and five reals are mixed in.
        const int64_t value = (i * 7919) % 100003 - 50000;
        inMemory.Int(value);
        streamed.Int(value);
        if (i % 99991 == 0) {
            inMemory.String("Město č. " + std::to_string(i));
            streamed.String("Město č. " + std::to_string(i));
            inMemory.Real(i / 7.0L);
            streamed.Real(i / 7.0L);
        }
    }
    streamed.String(std::string(3 << 20, 'x'));  // longer than the whole buffer
    inMemory.String(std::string(3 << 20, 'x'));
    // Commit without a path finishes the AtomicFile given at construction.
    streamed.Commit();
    EXPECT_GT(inMemory.Bytes().size(), size_t(4) << 20);
    // Comparing with == inside EXPECT_TRUE means a failure does not print the multi-megabyte
    // strings.
    EXPECT_TRUE(folder.Read("velka.sav") == inMemory.Bytes());
}

// A failed Commit throws with the path in its message and leaves in place whatever was already at
// that path.
TEST(TextWriterCommit, FailureNamesTheFileAndKeepsWhatWasThere) {
    skyring::testing::EnglishTexts english;  // the messages as an English player reads them
    TempFolder folder;
    TextWriter writer;
    writer.Int(5);

    const std::string inMissingFolder = folder / "no such folder/game.sav";
    const std::string message = ErrorOf([&] { writer.Commit(inMissingFolder); });
    // rfind from position 0 only checks that the message starts with the path and ": cannot be
    // written"; any text after that is not compared.
    EXPECT_EQ(message.rfind(inMissingFolder + ": cannot be written", 0), 0u) << message;

    // A folder where the file should be: said as such, and the folder and its content stay.
    folder.Write("game.sav/keep.txt", "precious");
    const std::string blocked = folder / "game.sav";
    // When the target is a folder, the message is exactly the path followed by ": is a folder".
    EXPECT_EQ(ErrorOf([&] { writer.Commit(blocked); }), blocked + ": is a folder");
    EXPECT_EQ(folder.Read("game.sav/keep.txt"), "precious");
    EXPECT_TRUE(skyring::testing::TemporaryFilesIn(folder.Path()).empty());
}
