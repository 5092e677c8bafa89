// The English texts for the length of a test: the tests run in Czech, and a test that checks
// what an English player reads switches over with this guard (the build's catalogue) and back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "world/language.h"

namespace skyring::testing {

class EnglishTexts {
public:
    EnglishTexts() {
        const auto folder = FindCatalogueFolder(CatalogueCandidates(std::filesystem::canonical("/proc/self/exe")));
        EXPECT_TRUE(UseLanguage(Language::English, folder)) << "the English catalogue was not found";
    }
    ~EnglishTexts() { UseLanguage(Language::Czech, {}); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;
};

}  // namespace skyring::testing
