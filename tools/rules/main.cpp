// skyring-make-rules: turns the human-editable rule sources (data/rules/*.tsv) into the twelve
// rule files the game reads and its list of city names ("Data/Game data/*.vlk"), and, when asked,
// the catalogue of their English names (names-en.po), which the build compiles for TrName.
#include <cstdio>
#include <exception>
#include <string>

#include "name_catalogue.h"
#include "rule_sources.h"
#include "world/text_file.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: skyring-make-rules SOURCE_FOLDER OUTPUT_FOLDER [NAMES_CATALOGUE]\n"
                             "  e.g. skyring-make-rules data/rules \"game/Data/Game data\" build/po/names-en.po\n");
        return 2;
    }
    try {
        const skyring::rules::RuleSources sources = skyring::rules::ReadRuleSources(argv[1]);
        skyring::rules::CheckRuleSources(sources);
        // Made before anything is written: a source it refuses leaves no files behind.
        const std::string catalogue = skyring::rules::NameCatalogueText(sources.Names);
        skyring::rules::WriteRuleFiles(sources.Rules, argv[2]);
        skyring::rules::WriteCityNames(sources.CityNames, argv[2]);
        if (argc == 4) skyring::rules::WriteNameCatalogue(catalogue, argv[3]);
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
