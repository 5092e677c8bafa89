// The English texts for the length of a test: the tests run in Czech, and a test that checks
// what an English player reads switches over with this guard (the build's catalogue) and back.
#pragma once

#include <gtest/gtest.h>

#include "world/language.h"

namespace skyring::testing {

class EnglishTexts {
public:
    EnglishTexts() : active_(UseLanguageOfThisProgram(Language::English)) {
        EXPECT_TRUE(active_) << "the English catalogue was not found";
    }
    ~EnglishTexts() { UseLanguage(Language::Czech, {}); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

    // Whether the English catalogue was found: a test without it would compare Czech.
    bool Active() const { return active_; }

private:
    bool active_;
};

}  // namespace skyring::testing
