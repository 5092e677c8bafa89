// Reading the twelve rule files of "Data/Game data/" into the rule tables.
#pragma once

#include <string>

#include "world/phrase.h"
#include "world/records.h"

namespace skyring {

struct RuleLoadResult {
    bool Complete = false;     // all twelve files were read
    std::string FailedFile;    // the file that stopped the loading, when not complete
    std::string Error;         // the message naming file and line, in the player's language
    Phrase ErrorPhrase;        // the same as a phrase, for the user-interface port
    // A problem that did not stop the loading: the special-building file could not be
    // rewritten (a read-only game folder). Empty when there was none.
    std::string Warning;
    Phrase WarningPhrase;
};

// Reads the files in their fixed order from root + "/Data/Game data/", appending to `rules`
// (which should be empty), and rewrites the special-building file as the game always has.
// Stops at the first failing file: the tables read so far stay.
RuleLoadResult LoadRuleTables(RuleSet& rules, const std::string& root);

// The rule file names, in reading order.
extern const char* const RuleFileNames[12];

}  // namespace skyring
