// The English catalogue's translations keep their Czech texts' gaps: a translation that drops
// {2} would lose a name from the sentence, one that adds {3} would print the brace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/po_catalogue.h"

using namespace skyring::testing;

namespace {

std::vector<std::string> Gaps(const std::string& text) {
    std::vector<std::string> gaps;
    for (size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}') gaps.push_back(text.substr(i, 3));
    std::sort(gaps.begin(), gaps.end());
    gaps.erase(std::unique(gaps.begin(), gaps.end()), gaps.end());
    return gaps;
}

TEST(EnglishCatalogue, EveryTranslationHasTheGapsOfItsCzechText) {
    size_t read = 0;
    for (const auto& file : std::filesystem::directory_iterator("po")) {
        const std::string name = file.path().filename().string();
        if (name.rfind("en", 0) != 0 || file.path().extension() != ".po") continue;
        for (const PoEntry& entry : ReadPoCatalogue(file.path().string())) {
            ++read;
            for (const std::string& translation : entry.Translations) {
                if (translation.empty()) continue;  // untranslated: the completeness test says so
                // A plural's singular may say "one" instead of showing the number.
                std::vector<std::string> wanted = Gaps(entry.Id), got = Gaps(translation);
                if (!entry.PluralId.empty()) {
                    wanted = Gaps(entry.PluralId);
                    std::erase(wanted, std::string("{1}"));
                    std::erase(got, std::string("{1}"));
                }
                EXPECT_EQ(got, wanted) << name << ": \"" << entry.Id << "\" -> \"" << translation << "\"";
            }
        }
    }
    EXPECT_GT(read, 0u) << "no English catalogue under po/";
}

}  // namespace
