// Putting phrases into words. See phrase.h.
#include "world/phrase.h"

namespace skyring {
namespace {

std::string Words(const Phrase& phrase, bool shown) {
    const char* form;
    // Recording never touches a catalogue: Count alone picks the Czech singular or plural form.
    // Showing a plural phrase asks TrN, which applies the English catalogue's own plural rules.
    if (phrase.PluralForm.empty())
        form = shown ? Tr(phrase.Form.c_str()) : phrase.Form.c_str();
    else if (shown)
        form = TrN(phrase.Form.c_str(), phrase.PluralForm.c_str(), phrase.Count);
    else
        form = phrase.Count == 1 ? phrase.Form.c_str() : phrase.PluralForm.c_str();
    std::vector<std::string> parts;
    parts.reserve(phrase.Parts.size());
    for (const PhrasePart& part : phrase.Parts) {
        switch (part.Of) {
            // Parts are put into words in the same mode as the form, and inner phrases recurse. A
            // null inner becomes an empty string, so its gap is emptied rather than left as "{n}".
            case PhrasePart::Kind::Verbatim: parts.push_back(part.Text); break;
            case PhrasePart::Kind::Name: parts.push_back(shown ? TrName(part.Text) : part.Text); break;
            case PhrasePart::Kind::Inner: parts.push_back(part.Inner ? Words(*part.Inner, shown) : std::string()); break;
        }
    }
    // Only the gaps {1} to {9} can be filled; parts beyond nine are ignored.
    return FillGaps(form, parts);
}

}  // namespace

std::string Phrase::Czech() const { return Words(*this, false); }
std::string Phrase::Shown() const { return Words(*this, true); }

}  // namespace skyring
