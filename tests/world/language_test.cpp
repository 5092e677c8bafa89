// The player's language: which one the environment asks for, how forms take their parts, and
// that a phrase is recorded in Czech while it is shown in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "support/english.h"
#include "world/language.h"
#include "world/phrase.h"

using namespace skyring;

namespace {

TEST(Language, TheEnvironmentDecidesByTheFirstVariableThatIsSet) {
    struct Case {
        std::map<std::string, std::string> Variables;
        Language Expected;
    };
    const Case cases[] = {
        {{}, Language::Czech},
        {{{"LANG", "en_US.UTF-8"}}, Language::English},
        {{{"LANG", "cs_CZ.UTF-8"}}, Language::Czech},
        {{{"LANG", "de_DE.UTF-8"}}, Language::Czech},
        {{{"LANGUAGE", "en_GB:cs"}, {"LANG", "cs_CZ.UTF-8"}}, Language::English},
        {{{"LANGUAGE", ""}, {"LC_ALL", "cs_CZ.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::Czech},
        {{{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "cs_CZ.UTF-8"}}, Language::English},
        {{{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, Language::Czech},
    };
    for (const Case& c : cases) {
        auto environment = [&](const char* name) -> const char* {
            const auto found = c.Variables.find(name);
            return found == c.Variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(LanguageFromEnvironment(environment), c.Expected) << ::testing::PrintToString(c.Variables);
    }
    EXPECT_EQ(ParseLanguage("en"), Language::English);
    EXPECT_EQ(ParseLanguage("cs"), Language::Czech);
    EXPECT_FALSE(ParseLanguage("EN"));
    EXPECT_FALSE(ParseLanguage(""));
}

TEST(Language, GapsAreFilledInTheFormsOrderAndOtherBracesStay) {
    EXPECT_EQ(FillGaps("{2} before {1}", {"a", "b"}), "b before a");
    EXPECT_EQ(FillGaps("{1}{1}", {"x"}), "xx");
    EXPECT_EQ(FillGaps("no part {3} and {0} and {x} and {", {"a"}), "no part {3} and {0} and {x} and {");
    EXPECT_EQ(FillGaps("{1}", {"{2}", "not again"}), "{2}");  // a part is never read as a form
    EXPECT_EQ(Format("Město {1} má {2} obyvatel", "Lhota", 12), "Město Lhota má 12 obyvatel");
}

TEST(Language, APhraseIsRecordedInCzech) {
    const Phrase inner = Say("na {1}", Name("Horní Lhota"));
    const Phrase phrase = Say("Jednotka {1} padla {2} ({3}).", Name("Pěchota"), inner, 7);
    EXPECT_EQ(phrase.Czech(), "Jednotka Pěchota padla na Horní Lhota (7).");
    EXPECT_EQ(SayN("{1} jednotka", "{1} jednotek", 1, 1).Czech(), "1 jednotka");
    EXPECT_EQ(SayN("{1} jednotka", "{1} jednotek", 5, 5).Czech(), "5 jednotek");
    // A sentence written as it stands is a phrase of its own.
    const Phrase fixed = "Tato jednotka nemuze utocit.";
    EXPECT_EQ(fixed.Czech(), "Tato jednotka nemuze utocit.");
}

// Switches to English for one test, with the catalogue the build compiled, and back.
class InEnglish : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(english.Active()); }
    skyring::testing::EnglishTexts english;
};

TEST_F(InEnglish, ShownTextsAreEnglishAndRecordedOnesStayCzech) {
    EXPECT_STREQ(Tr("Jazyk :"), "Language:");
    const Phrase phrase = Say("{1}, řádek {2}: {3}", "predvolby.txt", 4, Say("neznámá předvolba „{1}“; nevšímám si jí.", "x"));
    EXPECT_EQ(phrase.Shown(), "predvolby.txt, line 4: unknown preference “x”; ignored.");
    EXPECT_EQ(phrase.Czech(), "predvolby.txt, řádek 4: neznámá předvolba „x“; nevšímám si jí.");
    // A text the catalogue does not know, and a name it does not know, are shown as they are.
    EXPECT_STREQ(Tr("žádný takový text"), "žádný takový text");
    EXPECT_EQ(TrName("Žádné takové jméno"), "Žádné takové jméno");

    UseLanguage(Language::Czech, {});
    EXPECT_STREQ(Tr("Jazyk :"), "Jazyk :");
    EXPECT_EQ(phrase.Shown(), phrase.Czech());
}

TEST(Language, EnglishWithoutItsCatalogueStaysCzech) {
    EXPECT_FALSE(UseLanguage(Language::English, {}));
    EXPECT_EQ(CurrentLanguage(), Language::Czech);
    EXPECT_STREQ(Tr("Jazyk :"), "Jazyk :");
}

}  // namespace
