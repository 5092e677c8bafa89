// The window's one transform. See letterbox.h.
#include "screen/letterbox.h"

#include <algorithm>
#include <cmath>

namespace skyring::screen {

Letterbox Letterbox::Fit(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight, int windowWidth,
                         int windowHeight) {
    Letterbox box;
    box.LogicalWidth = std::max(1, logicalWidth);
    box.LogicalHeight = std::max(1, logicalHeight);
    outputWidth = std::max(1, outputWidth);
    outputHeight = std::max(1, outputHeight);
    box.PixelsPerPointX = windowWidth > 0 ? float(outputWidth) / float(windowWidth) : 1.0f;
    box.PixelsPerPointY = windowHeight > 0 ? float(outputHeight) / float(windowHeight) : 1.0f;
    // The largest scale at which the whole surface fits; any scale, not only whole numbers, so
    // that a window of any size is filled in one direction.
    const double scale = std::min(double(outputWidth) / box.LogicalWidth, double(outputHeight) / box.LogicalHeight);
    const int w = std::max(1, int(std::lround(box.LogicalWidth * scale)));
    const int h = std::max(1, int(std::lround(box.LogicalHeight * scale)));
    box.Target = SDL_Rect{(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
    return box;
}

bool Letterbox::WindowToLogical(int windowX, int windowY, int& x, int& y) const {
    // The middle of the output pixel under the point, then the logical pixel it shows.
    const double px = (windowX + 0.5) * PixelsPerPointX - Target.x;
    const double py = (windowY + 0.5) * PixelsPerPointY - Target.y;
    const int lx = int(std::floor(px * LogicalWidth / Target.w));
    const int ly = int(std::floor(py * LogicalHeight / Target.h));
    x = std::clamp(lx, 0, LogicalWidth - 1);
    y = std::clamp(ly, 0, LogicalHeight - 1);
    return x == lx && y == ly;
}

void Letterbox::LogicalToWindow(int x, int y, int& windowX, int& windowY) const {
    // The middle of the logical pixel, so that the way back lands on the same pixel.
    const double px = Target.x + (x + 0.5) * Target.w / LogicalWidth;
    const double py = Target.y + (y + 0.5) * Target.h / LogicalHeight;
    windowX = int(std::floor(px / PixelsPerPointX));
    windowY = int(std::floor(py / PixelsPerPointY));
}

}  // namespace skyring::screen
