// The one transform between the logical surface (1024 x 768, or 1280 x 1024 for the large map
// view) and the window: the whole frame — map, side panel, minimap and every ImGui window — is
// drawn on the logical surface and scaled into the window as one picture, keeping its shape,
// with black bars at the sides or at top and bottom. Mouse positions come back through the same
// transform, so a click lands on what is drawn under it.
#pragma once

#include <SDL.h>

namespace skyring::screen {

struct Letterbox {
    int LogicalWidth = 1024, LogicalHeight = 768;
    // Where the logical surface lies in the output, in output pixels.
    SDL_Rect Target{0, 0, 1024, 768};
    // Output pixels per window coordinate (2 on a high-density display, else 1).
    float PixelsPerPointX = 1, PixelsPerPointY = 1;

    // The transform for a logical surface shown in an output of outputWidth x outputHeight
    // pixels, of a window windowWidth x windowHeight in window coordinates.
    static Letterbox Fit(int logicalWidth, int logicalHeight, int outputWidth, int outputHeight, int windowWidth,
                         int windowHeight);

    // A point of the window (as mouse events give it) on the logical surface; outside the
    // surface (on a bar) the point is clamped to its edge and false is returned.
    bool WindowToLogical(int windowX, int windowY, int& x, int& y) const;
    // A point of the logical surface in window coordinates (tests put their clicks there).
    void LogicalToWindow(int x, int y, int& windowX, int& windowY) const;
};

}  // namespace skyring::screen
