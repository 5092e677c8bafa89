// The wrapped ImDrawList::AddText calls. See drawn_text.h. The linker sends every call made
// from outside ImGui's drawing file, and ImGui's widgets' calls, to the __wrap_ functions
// below; they note the text and go on to the real function.
#include "ui/drawn_text.h"

#include <imgui.h>

#include <cstring>

namespace {
std::set<std::string>* collecting = nullptr;

void Note(const char* begin, const char* end) {
    if (collecting == nullptr || begin == nullptr) return;
    collecting->insert(end ? std::string(begin, end) : std::string(begin));
}
}  // namespace

// The mangled names of ImDrawList::AddText(const ImFont*, float, const ImVec2&, ImU32, const
// char*, const char*, float, const ImVec4*) and ImDrawList::AddText(const ImVec2&, ImU32,
// const char*, const char*); a member function takes its object as the first argument.
extern "C" {
void __real__ZN10ImDrawList7AddTextEPK6ImFontfRK6ImVec2jPKcS7_fPK6ImVec4(ImDrawList*, const ImFont*, float, const ImVec2&,
                                                                         ImU32, const char*, const char*, float,
                                                                         const ImVec4*);
void __real__ZN10ImDrawList7AddTextERK6ImVec2jPKcS4_(ImDrawList*, const ImVec2&, ImU32, const char*, const char*);

void __wrap__ZN10ImDrawList7AddTextEPK6ImFontfRK6ImVec2jPKcS7_fPK6ImVec4(ImDrawList* list, const ImFont* font, float size,
                                                                         const ImVec2& pos, ImU32 colour,
                                                                         const char* begin, const char* end,
                                                                         float wrapWidth, const ImVec4* clip) {
    Note(begin, end);
    __real__ZN10ImDrawList7AddTextEPK6ImFontfRK6ImVec2jPKcS7_fPK6ImVec4(list, font, size, pos, colour, begin, end,
                                                                        wrapWidth, clip);
}

void __wrap__ZN10ImDrawList7AddTextERK6ImVec2jPKcS4_(ImDrawList* list, const ImVec2& pos, ImU32 colour, const char* begin,
                                                     const char* end) {
    Note(begin, end);
    __real__ZN10ImDrawList7AddTextERK6ImVec2jPKcS4_(list, pos, colour, begin, end);
}
}

namespace skyring::uitest {

DrawnTexts::DrawnTexts() { collecting = &texts_; }
DrawnTexts::~DrawnTexts() { collecting = nullptr; }

}  // namespace skyring::uitest
