// The committed rule files and city names are exactly what the generator makes from data/rules,
// so the game's data never drifts from its sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "rules/rules_test_support.h"

namespace skyring::rules_test {
namespace {

// Also while the generator writes the catalogue of English names: it changes no Czech byte.
TEST(CommittedRuleFiles, AreWhatTheSourcesMakeByteForByte) {
    TempFolder out;
    const GeneratorRun run = RunGenerator(SourceFolder, out.Path().string(), (out / "names/names-en.po"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_TRUE(std::filesystem::is_regular_file((out / "names/names-en.po")));
    for (const char* name : GeneratedFiles) {
        SCOPED_TRACE(name);
        const std::string made = ReadBytes((out / name));
        const std::string committed = ReadBytes(RuleFolder + "/" + name);
        EXPECT_TRUE(made == committed)
            << "game/Data/Game data/" << name << " differs from what data/rules makes; run the make-rules target";
    }
}

TEST(CommittedRuleFiles, AreWindows1250WithCrLfAndNothingElseLiesBesideThem) {
    std::set<std::string> expected(std::begin(GeneratedFiles), std::end(GeneratedFiles));
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(RuleFolder))
        found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expected);

    for (const char* name : GeneratedFiles) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadBytes(RuleFolder + "/" + name);
        ASSERT_GE(bytes.size(), 2u);
        // Every line ends in CR LF, the last one too: a trailing empty line would start one more entry.
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        EXPECT_EQ(bytes.find("\r\n\r\n"), std::string::npos) << "an empty line";
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
            }
        }
        // UTF-8 lead bytes of Czech letters (0xC3, 0xC4, 0xC5 followed by a continuation byte) would
        // mean the texts were not converted; Windows-1250 has single-byte letters.
        EXPECT_EQ(bytes.find("\xC5\x99"), std::string::npos) << "UTF-8 \"ř\" found";
        EXPECT_EQ(bytes.find("\xC3\xA1"), std::string::npos) << "UTF-8 \"á\" found";
    }
    // "Pláň" in Windows-1250.
    EXPECT_EQ(ReadBytes(RuleFolder + "/povrch.vlk").substr(0, 6), "Pl\xE1\xF2\r\n");
    // The city names: one a line, at least 500 of them, the Czech letters in Windows-1250.
    const std::string cities = ReadBytes(RuleFolder + "/mesta.vlk");
    size_t lines = 0;
    for (char c : cities) lines += c == '\n';
    EXPECT_GE(lines, 500u);
    EXPECT_NE(cities.find("\r\nHorn\xED "), std::string::npos) << "no \"Horní ...\" in Windows-1250";
}

}  // namespace
}  // namespace skyring::rules_test
