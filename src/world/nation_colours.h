// The nations' colours, by flag number: one table for the picture generator, which paints the
// territory marks, city tints and unit labels with them (Hrac<k>, Stitek<k>_*), and for any
// part of the front end that shows a nation's colour without a picture.
//
// Chosen by tools/palette (skyring-palette --restarts 10 --min-lightness 40 --max-lightness 92
// --min-chroma 30 --seed 7), the first eight then ordered by hand. Measured in CIEDE2000 for
// normal vision and for protanopia, deuteranopia and tritanopia (Machado, Oliveira and
// Fernandes 2009, full severity): the first eight are at least 21.0 apart for every viewer (23.2
// for normal vision), all 24 at least 9.0 (11.2). Every colour has a CIELAB lightness of 40 to 92,
// so a city's name reads in it on a dark band; the first eight are colours, not greys. The
// picture generator's tests hold the table to these bounds.
#pragma once

#include <cstdint>

namespace skyring {

struct NationColour {
    uint8_t R, G, B;
};

inline constexpr int NationColourCount = 24;

// Entry 0 is no nation (the grey of remembered land and of "NoStitek"); 1 .. 24 the flags.
inline constexpr NationColour NationColours[NationColourCount + 1] = {
    {150, 150, 150},
    {155, 110, 245},  // 1 violet
    {220, 245, 20},   // 2 lime yellow
    {20, 165, 140},   // 3 teal
    {255, 195, 255},  // 4 pale pink
    {165, 150, 20},   // 5 mustard
    {20, 110, 55},    // 6 forest green
    {130, 75, 125},   // 7 plum
    {175, 245, 205},  // 8 mint
    {235, 0, 75},     // 9
    {95, 55, 255},    // 10
    {65, 200, 210},   // 11
    {190, 200, 155},  // 12
    {145, 185, 180},  // 13
    {145, 110, 140},  // 14
    {195, 105, 180},  // 15
    {230, 115, 140},  // 16
    {95, 120, 15},    // 17
    {220, 230, 235},  // 18
    {170, 210, 80},   // 19
    {0, 135, 100},    // 20
    {95, 95, 100},    // 21
    {205, 155, 105},  // 22
    {240, 230, 150},  // 23
    {185, 10, 175},   // 24
};

// The colour of flag k; flags above 24 (a game folder with more flag pictures) repeat the table.
constexpr NationColour NationColourOf(int flag) {
    if (flag <= 0) return NationColours[0];
    return NationColours[(flag - 1) % NationColourCount + 1];
}

}  // namespace skyring
