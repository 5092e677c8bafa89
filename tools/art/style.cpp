// Player colours of the generator's palette.
#include "style.h"

namespace art {

Colour PlayerColour(int player) {
    // 1..8: red-orange, blue, yellow, bluish green, reddish purple, sky blue, orange and charcoal;
    // picked so that simulated protanopia and deuteranopia still tell them apart.
    static const Colour first[] = {Rgb(222, 64, 30),  Rgb(20, 90, 220),  Rgb(250, 232, 40),
                                   Rgb(0, 150, 110),  Rgb(206, 110, 190), Rgb(120, 200, 250),
                                   Rgb(236, 150, 0),  Rgb(44, 40, 52)};
    if (player >= 1 && player <= 8) return first[player - 1];
    // Further players: hues around the wheel at alternating lightness.
    int k = player - 9;
    float hue = float((k * 137) % 360);
    float light = (k % 3 == 0) ? 0.45f : (k % 3 == 1 ? 0.62f : 0.78f);
    float sat = 0.75f;
    auto f = [&](float n) {
        float kk = std::fmod(n + hue / 30.0f, 12.0f);
        float a = sat * std::min(light, 1 - light);
        return 255 * (light - a * std::max(-1.0f, std::min({kk - 3, 9 - kk, 1.0f})));
    };
    return {f(0), f(8), f(4)};
}

}  // namespace art
