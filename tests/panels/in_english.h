// English for the length of one test: the panels' texts are checked in the language a player
// chose, against the catalogue the build compiles, and Czech is back when the test ends.
#pragma once

#include <gtest/gtest.h>

#include "support/english.h"
#include "world/phrase.h"
#include "world/user_interface.h"

namespace skyring::testing {

using InEnglish = EnglishTexts;

// A recorder that also keeps what the screen would show: the Czech lines as every recorder
// has them, and the sentences in the player's language.
class ShowingUserInterface : public RecordingUserInterface {
public:
    void Message(const Phrase& text) override {
        RecordingUserInterface::Message(text);
        Shown.push_back(text.Shown());
    }
    void Warning(const Phrase& text) override {
        RecordingUserInterface::Warning(text);
        Shown.push_back(text.Shown());
    }
    std::vector<std::string> Shown;
};

}  // namespace skyring::testing
