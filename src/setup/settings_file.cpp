// Reading and writing "nastaveni.vlk": thirty switch lines (1 on, 2 off) and five numbers.
#include "setup/settings_file.h"

#include "world/text_file.h"

namespace skyring {

namespace {
constexpr int SwitchLines = LastSwitch;
constexpr int NumberLines = LastNumber;
}  // namespace

Settings LoadSettings(const std::string& path) {
    TextReader file = TextReader::Open(path);
    Settings settings;
    // A switch is on exactly when its line holds 1; any other value is off.
    for (int n = 1; n <= SwitchLines; ++n)
        settings.Switches[n] = file.ReadInt("Switches[" + std::to_string(n) + "]") == 1 ? 1 : 0;
    for (int n = 1; n <= NumberLines; ++n) settings.Numbers[n] = file.Read<uint16_t>("Numbers[" + std::to_string(n) + "]");
    return settings;
}

void SaveSettings(const Settings& settings, const std::string& path) {
    TextWriter file;
    for (int n = 1; n <= SwitchLines; ++n) file.Int(settings.Switches[n] == 1 ? 1 : 2);
    for (int n = 1; n <= NumberLines; ++n) file.Int(settings.Numbers[n]);
    file.Commit(path);
}

}  // namespace skyring
