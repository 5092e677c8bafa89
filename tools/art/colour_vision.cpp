// CIEDE2000 and the simulation of dichromatic vision.
#include "colour_vision.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Inverts the sRGB transfer curve, taking an 8-bit channel to linear light with a straight segment
// near black; 255 gives 1.0, and 10 gives 0.0392 / 12.92 ≈ 0.00304.
double Linear(uint8_t c) {
    double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Rows of the 3 x 3 matrices, applied to linear RGB; severity 1.0.
constexpr double Machado[4][9] = {
    {1, 0, 0, 0, 1, 0, 0, 0, 1},
    {0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998},
    {0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881},
    {1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900},
};

// Goes from linear sRGB to XYZ, then to CIELAB against the D65 white, which is why X and Z are
// divided by 0.95047 and 1.08883; white (1, 1, 1) comes out near L 100, a 0, b 0.
LabColour LabOfLinear(double r, double g, double b) {
    double X = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    double Y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    double Z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Degrees(double radians) { return radians * 180 / Pi; }
double Radians(double degrees) { return degrees * Pi / 180; }

}  // namespace

// The names are indexed by the enum's value, so their order must match Vision.
const char* VisionName(Vision v) {
    static const char* const names[] = {"normal", "protanopia", "deuteranopia", "tritanopia"};
    return names[int(v)];
}

LabColour SeenAs(uint8_t r8, uint8_t g8, uint8_t b8, Vision v) {
    const double r = Linear(r8), g = Linear(g8), b = Linear(b8);
    // Picks the matrix row by the enum's value; Normal's row is the identity, so normal vision
    // yields the colour's plain Lab.
    const double* m = Machado[int(v)];
    // A simulated colour can leave the sRGB gamut, so each channel is clamped before the
    // conversion.
    auto clamp01 = [](double x) { return std::clamp(x, 0.0, 1.0); };
    return LabOfLinear(clamp01(m[0] * r + m[1] * g + m[2] * b), clamp01(m[3] * r + m[4] * g + m[5] * b),
                       clamp01(m[6] * r + m[7] * g + m[8] * b));
}

// Sharma, Wu and Dalal's formulation, step by step.
double DeltaE2000(const LabColour& x, const LabColour& y) {
    const double c1 = std::hypot(x.a, x.b), c2 = std::hypot(y.a, y.b);
    // Near zero mean chroma g is 0.5, stretching a by 1.5; at high chroma g falls towards 0.
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * x.a, a2 = (1 + g) * y.a;
    const double cp1 = std::hypot(a1, x.b), cp2 = std::hypot(a2, y.b);
    auto hue = [](double b, double a) {
        // A colour with no chroma is given hue 0.
        if (a == 0 && b == 0) return 0.0;
        double h = Degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(x.b, a1), h2 = hue(y.b, a2);

    const double dL = y.L - x.L, dC = cp2 - cp1;
    double dh = 0;
    // With either chroma zero the hue difference stays 0.
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        // Takes the shorter arc: with h1 350 and h2 10, dh is -340, which becomes 20.
        if (dh > 180) dh -= 360;
        else if (dh < -180) dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    const double lMean = (x.L + y.L) / 2, cpMean = (cp1 + cp2) / 2;
    double hMean = h1 + h2;
    if (cp1 * cp2 != 0) {
        // With h1 350 and h2 10 the gap exceeds 180 and the sum is not under 360, so the mean is
        // 0.
        if (std::fabs(h1 - h2) <= 180) hMean /= 2;
        else hMean = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hMean - 30)) + 0.24 * std::cos(Radians(2 * hMean)) +
                     0.32 * std::cos(Radians(3 * hMean + 6)) - 0.20 * std::cos(Radians(4 * hMean - 63));
    // The hue rotation peaks at 30 degrees around a mean hue of 275.
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sc = 1 + 0.045 * cpMean, sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

}  // namespace art
