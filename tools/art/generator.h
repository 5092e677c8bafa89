// Writes every picture and music file of the game under a game folder's Data/.
#pragma once

#include <string>
#include <vector>

namespace art {

struct GenerateOptions {
    std::string GameDir;    // the folder that holds Data/
    std::string RulesDir;   // default: GameDir + "/Data/Game data"
    bool Music = true;      // skipped anyway, with a note, when the encoder is missing
    int Players = 24;       // player pictures and label sets
};

struct GenerateReport {
    std::vector<std::string> Files;  // every file written, relative to GameDir
    std::vector<std::string> Notes;  // things the person building should know
};

// Throws std::runtime_error naming the file for a malformed rule file or a failed write.
GenerateReport GenerateAll(const GenerateOptions& options);

}  // namespace art
