// skyring-make-rules: turns the human-editable rule sources (data/rules/*.tsv) into the twelve
// rule files the game reads and its list of city names ("Data/Game data/*.vlk").
#include <cstdio>
#include <exception>
#include <string>

#include "rule_sources.h"
#include "world/text_file.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: skyring-make-rules SOURCE_FOLDER OUTPUT_FOLDER\n"
                             "  e.g. skyring-make-rules data/rules \"game/Data/Game data\"\n");
        return 2;
    }
    try {
        const skyring::rules::RuleSources sources = skyring::rules::ReadRuleSources(argv[1]);
        skyring::rules::CheckRuleSources(sources);
        skyring::rules::WriteRuleFiles(sources.Rules, argv[2]);
        skyring::rules::WriteCityNames(sources.CityNames, argv[2]);
    } catch (const skyring::rules::SourceError& e) {
        std::fprintf(stderr, "skyring-make-rules: %s\n", e.what());
        return 1;
    } catch (const skyring::FileError& e) {
        std::fprintf(stderr, "skyring-make-rules: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skyring-make-rules: %s\n", e.what());
        return 1;
    }
    return 0;
}
