// Helpers of the rule set tests: temporary folders, whole-file reads and running the generator.
#pragma once

#include <map>
#include <string>

#include "support/temp_folder.h"

namespace skyring::rules_test {

// The committed rule files and their sources, relative to the repository root.
inline const std::string SourceFolder = "data/rules";
inline const std::string GameFolder = "game";
inline const std::string RuleFolder = "game/Data/Game data";

// The twelve rule files in the order the game reads them.
inline const char* const RuleFiles[12] = {
    "jednotky.vlk",      "jmena.vlk",    "ceny.vlk",          "stavba.vlk",
    "specialbud.vlk",    "vyroba.vlk",   "povrch.vlk",        "maxznecisteni.vlk",
    "prodznec.vlk",      "mestskebudovy.vlk", "vojenskeskupiny.vlk", "vyzkum.vlk",
};
// Everything the generator writes: the rule files and the list of city names.
inline const char* const GeneratedFiles[13] = {
    "jednotky.vlk",      "jmena.vlk",    "ceny.vlk",          "stavba.vlk",
    "specialbud.vlk",    "vyroba.vlk",   "povrch.vlk",        "maxznecisteni.vlk",
    "prodznec.vlk",      "mestskebudovy.vlk", "vojenskeskupiny.vlk", "vyzkum.vlk",
    "mesta.vlk",
};

using testing::TempFolder;

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
void CopyFolder(const std::string& from, const std::string& to);

struct GeneratorRun {
    int ExitCode = -1;
    std::string Errors;  // what it wrote to stderr
};
// Runs skyring-make-rules on `sources`, writing into `output` and, when given, the names
// catalogue to `namesCatalogue`.
GeneratorRun RunGenerator(const std::string& sources, const std::string& output,
                          const std::string& namesCatalogue = "");

// The entries of a names catalogue the generator wrote: Czech name -> English name (the header
// left out). Fails the test on a line it does not expect.
std::map<std::string, std::string> ReadNameCatalogue(const std::string& path);

}  // namespace skyring::rules_test
