// Reading and writing the settings file "nastaveni.vlk" (35 lines: 30 switches, 5 numbers).
#pragma once

#include <string>

#include "world/settings.h"

namespace skyring {

// Throws FileError naming the file and line when the file is missing or malformed.
Settings LoadSettings(const std::string& path);
// Written atomically; throws FileError when it cannot be written.
void SaveSettings(const Settings& settings, const std::string& path);

}  // namespace skyring
