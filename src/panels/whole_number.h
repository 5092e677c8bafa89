// Money and research points as the windows show them: rounded, halves to even, written in full
// without a fraction. An extended real reaches far beyond any 64-bit integer, so it is never
// converted to one on the way.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace skyring {

inline std::string WholeNumberText(long double value) {
    char text[64];
    // Adding 0 turns a rounded -0 into 0. Beyond 10^60 the text is cut; no game gets there.
    std::snprintf(text, sizeof text, "%.0Lf", std::nearbyint(value) + 0.0L);
    return text;
}

}  // namespace skyring
