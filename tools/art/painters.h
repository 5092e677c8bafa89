// Every picture of the game, one painter per kind. Each returns a finished 24-bit picture;
// map pictures are 128 x 64 on the magenta key.
#pragma once

#include <string>

#include "raster.h"
#include "rule_names.h"

namespace art {

constexpr int TileW = 128, TileH = 64;

Image PaintTerrain(int terrain);                                 // 1..7; others reuse the look of (t-1)%7+1
Image PaintBuilding(int code, const std::string& foldedName);    // 1 city, 2 field, 3 road, 4 both, 5.. others
Image PaintGate();                                               // the Skyring gate (special objects)
Image PaintPlayerMark(int player);                               // Hrac<k>: territory wash and city tint
Image PaintRememberedWash();                                     // Noname: the wash of remembered land
Image PaintUnexplored();                                         // Mlha: fog over squares never seen
Image PaintWorldEdge(int side);                                  // Okraj1..4: the map's rim on one side
Image PaintLabel(int player, int variant);                       // Stitek<k>_a..d; player 0 = NoStitek
Image PaintUnit(int type, const RuleNames& rules);               // Jednotka<k>
// Where the map pictures of a square meet: every unit stands on the ground point (64, 47) of
// its 128 x 64 picture; the owner chevron of the labels (Stitek<k>_a under the unit, _b alone,
// to be drawn over it) is centred 10 pixels below that point. Unit pictures carry a one-pixel
// dark outline of UnitOutline.
constexpr int UnitGroundX = 64, UnitGroundY = 47;
constexpr int OwnerChevronX = 64, OwnerChevronY = 57;
constexpr Colour UnitOutline{22, 20, 18};
Image PaintHighlight();                                          // Aktivace

constexpr int ExplosionFrames = 24, ExplosionW = 704, ExplosionH = 576;
// Ground zero of the explosion pictures: they are drawn at (100, -100) with the bomb's square
// at (388, 270) of the map surface, so the blast centre lands on that square's middle.
constexpr int ExplosionCentreX = 352, ExplosionCentreY = 402;
Image PaintExplosion(int frame);

constexpr int IllustrationW = 496, IllustrationH = 392;
Image PaintIllustration(int n);  // 1..10
Image PaintTitle();              // 1024 x 768
Image PaintResearch();           // 400 x 300
Image PaintAbout();              // 400 x 300
Image PaintBugs();               // 400 x 300
Image PaintDialPad();            // 640 x 480

// The game's desktop icon: a square canvas of `size` pixels with transparent corners, and the
// same drawing as an SVG document of 256 x 256 units.
Canvas PaintDesktopIcon(int size);
std::string DesktopIconSvg();
constexpr int DesktopIconSizes[] = {16, 32, 48, 64, 128, 256};

Image PaintSpecialist(int group);  // 1 money, 2 science, 3 happiness; 64 x 64 keyed
Image PaintYieldIcon(int kind);    // 1 food, 2 work, 3 plutonium, 4 Vardium, 5 money, 6 research, 7 happiness; 24 x 24 keyed
Image PaintProgressIcon(int kind); // 1 food, 2 work, 3 plutonium, 4 Vardium; 25 x 25 keyed

}  // namespace art
