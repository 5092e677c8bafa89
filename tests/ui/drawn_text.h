// Every text ImGui draws, collected while a recorder is on: the test program is linked with the
// two ImDrawList::AddText calls wrapped (see src/screen/CMakeLists.txt), and every label,
// button, menu, tooltip and map label of the front end reaches the screen through them.
#pragma once

#include <set>
#include <string>

namespace skyring::uitest {

class DrawnTexts {
public:
    DrawnTexts();   // starts collecting
    ~DrawnTexts();  // stops
    const std::set<std::string>& Texts() const { return texts_; }

private:
    std::set<std::string> texts_;
};

}  // namespace skyring::uitest
