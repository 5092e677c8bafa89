// The English names of the rule set as a GNU gettext catalogue (names-en.po, compiled into the
// domain skyring-names that TrName reads). Its keys are the Czech names exactly as the game holds
// them, so a name the catalogue lacks, or a rule set without English names, shows in Czech.
#pragma once

#include <string>
#include <vector>

#include "rule_sources.h"

namespace skyring::rules {

// The catalogue's text: one entry per distinct Czech name that has an English form, in the order
// the names first appear, each with the source lines that give it. gettext keeps one translation
// per key, so a Czech name given two different English forms is refused (SourceError naming both
// lines).
std::string NameCatalogueText(const std::vector<NameTranslation>& names);

// Writes the text to `path`, making its folder when missing.
void WriteNameCatalogue(const std::string& text, const std::string& path);

}  // namespace skyring::rules
