// Small drawing helpers the game's windows share: a picture fitted into a box, a picture that
// can be clicked, and the coloured percentage gauges of the city and combat windows.
#pragma once

#include <string>

#include "imgui.h"
#include "screen/pictures.h"
#include "screen/screen.h"

namespace skyring::screen {

// Draws the picture scaled (never enlarged beyond `enlarge`) and centred in a box of `box`
// pixels at the cursor, and moves the cursor below the box. A missing picture leaves the box
// in the window colour, framed, so that the layout does not jump.
void PictureInBox(Screen& screen, const Picture* picture, ImVec2 box, float enlarge = 1.0f);

// A picture the player clicks (unit pictures, the specialist groups): drawn stretched into
// `size`, remembered under `label` for the tests; returns true on a left click.
bool PictureButton(Screen& screen, const std::string& label, const Picture* picture, ImVec2 size, bool framed = true);

// A percentage gauge (0..100) filled in the given colour, with the percentage written on it.
void Gauge(int percent, ImU32 colour, ImVec2 size);

}  // namespace skyring::screen
