// The game's icon for the desktop: the Skyring gate, a glowing ring standing over a diamond of
// land, on a night-blue tile. Few, bold shapes, so that it still reads at 16 pixels; the same
// shapes make the PNGs of every size and the scalable SVG.
#include <cstdio>

#include "painters.h"
#include "style.h"

namespace art {

namespace {

// The shapes on a 256-unit square.
constexpr float Corner = 44;                  // radius of the tile's rounded corners
constexpr float RingX = 128, RingY = 112;     // the gate
constexpr float RingOuter = 86, RingInner = 56;
constexpr Point Land[4] = {{128, 156}, {236, 206}, {128, 250}, {20, 206}};  // top, right, bottom, left

Colour TileTop() { return Rgb(28, 40, 84); }
Colour TileBottom() { return Rgb(10, 14, 34); }
Colour LandColour() { return TerrainColour(1); }
Colour RingColour() { return GateGlow(); }
Colour CoreColour() { return Rgb(230, 244, 255); }
Colour InsideColour() { return Mix(TileTop(), CoreColour(), 0.35f); }

Polygon RoundedSquare(float size, float radius) {
    Polygon p;
    const float c[4][2] = {{size - radius, radius}, {size - radius, size - radius}, {radius, size - radius}, {radius, radius}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i <= 8; ++i) {
            float a = (k - 1) * 1.5707963f + i * 1.5707963f / 8;
            p.push_back({c[k][0] + std::cos(a) * radius, c[k][1] + std::sin(a) * radius});
        }
    return p;
}

std::string Hex(Colour c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(std::lround(c.r)), int(std::lround(c.g)), int(std::lround(c.b)));
    return buf;
}

}  // namespace

Canvas PaintDesktopIcon(int size) {
    Canvas c(size, size);
    const float k = size / 256.0f;
    auto at = [k](Point p) { return Point{p.x * k, p.y * k}; };
    c.FillPolygon(RoundedSquare(float(size), Corner * k), [&](int, int y) {
        return Paint{Mix(TileTop(), TileBottom(), (y + 0.5f) / float(size)), 1};
    });
    c.FillPolygon({at(Land[0]), at(Land[1]), at(Land[2]), at(Land[3])}, LandColour());
    // The ring, the light that fills it, and its bright heart.
    c.FillEllipse(RingX * k, RingY * k, RingOuter * k, RingOuter * k, RingColour());
    c.FillEllipse(RingX * k, RingY * k, RingInner * k, RingInner * k, InsideColour());
    c.FillEllipse(RingX * k, RingY * k, RingInner * 0.45f * k, RingInner * 0.45f * k, CoreColour());
    return c;
}

std::string DesktopIconSvg() {
    auto pt = [](Point p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); };
    std::string s;
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    s += "  <defs><linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">";
    s += "<stop offset=\"0\" stop-color=\"" + Hex(TileTop()) + "\"/><stop offset=\"1\" stop-color=\"" + Hex(TileBottom()) + "\"/>";
    s += "</linearGradient></defs>\n";
    s += "  <rect width=\"256\" height=\"256\" rx=\"" + std::to_string(int(Corner)) + "\" fill=\"url(#tile)\"/>\n";
    s += "  <polygon points=\"" + pt(Land[0]) + " " + pt(Land[1]) + " " + pt(Land[2]) + " " + pt(Land[3]) + "\" fill=\"" +
         Hex(LandColour()) + "\"/>\n";
    const std::string centre = "cx=\"" + std::to_string(int(RingX)) + "\" cy=\"" + std::to_string(int(RingY)) + "\"";
    s += "  <circle " + centre + " r=\"" + std::to_string(int(RingOuter)) + "\" fill=\"" + Hex(RingColour()) + "\"/>\n";
    s += "  <circle " + centre + " r=\"" + std::to_string(int(RingInner)) + "\" fill=\"" + Hex(InsideColour()) + "\"/>\n";
    s += "  <circle " + centre + " r=\"" + std::to_string(int(RingInner * 0.45f)) + "\" fill=\"" + Hex(CoreColour()) + "\"/>\n";
    s += "</svg>\n";
    return s;
}

}  // namespace art
