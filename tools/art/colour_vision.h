// How far apart two colours look, to people with normal colour vision and to those with one of
// the three dichromacies: the measure the nation colours are chosen by and checked against.
#pragma once

#include <array>
#include <cstdint>

namespace art {

struct LabColour {
    double L = 0, a = 0, b = 0;
};

// Normal vision, then protanopia, deuteranopia and tritanopia at full severity, simulated with
// the matrices of Machado, Oliveira and Fernandes (2009) on linear sRGB.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
constexpr std::array<Vision, 4> EveryVision = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                               Vision::Tritanopia};
const char* VisionName(Vision v);

// CIELAB (D65) of an 8-bit sRGB colour as a viewer with vision v sees it.
LabColour SeenAs(uint8_t r, uint8_t g, uint8_t b, Vision v);

// The CIEDE2000 colour difference (kL = kC = kH = 1).
double DeltaE2000(const LabColour& x, const LabColour& y);

}  // namespace art
