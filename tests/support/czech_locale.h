// The Czech locale, whose decimal separator is a comma, made for one test with localedef into a
// scratch folder (point LOCPATH at it): test machines seldom have it generated.
#pragma once

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace skyring::testing {

inline constexpr const char* CzechLocaleName = "cs_CZ.UTF-8";

// Returns false when the machine has no definition to make it from (the locales package).
inline bool MakeCzechLocale(const std::filesystem::path& folder) {
    const std::filesystem::path made = folder / CzechLocaleName;
    const std::string command = "localedef -i cs_CZ -f UTF-8 '" + made.string() + "' >/dev/null 2>&1";
    std::system(command.c_str());  // warnings make localedef exit non-zero with a usable locale
    return std::filesystem::exists(made / "LC_NUMERIC");
}

}  // namespace skyring::testing
