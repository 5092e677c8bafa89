// The file names of the game's pictures and music, relative to the game folder, as the game
// loads them.
#pragma once

#include <string>

namespace art::names {

// Every picture under Data/Bmp gets its path here: Bmp("Teren3") gives "Data/Bmp/Teren3.bmp". The
// numbered helpers below append their number to a fixed stem.
inline std::string Bmp(const std::string& stem) { return "Data/Bmp/" + stem + ".bmp"; }
inline std::string Terrain(int k) { return Bmp("Teren" + std::to_string(k)); }
inline std::string Building(int k) { return Bmp("Budova" + std::to_string(k)); }
inline std::string Player(int k) { return Bmp("Hrac" + std::to_string(k)); }
inline std::string Unit(int k) { return Bmp("Jednotka" + std::to_string(k)); }
// The variant becomes one letter counted from 'a', so Label(3, 1) is "Data/Bmp/Stitek3_b.bmp".
inline std::string Label(int k, int variant) { return Bmp("Stitek" + std::to_string(k) + "_" + char('a' + variant)); }
// NoLabel(0) is "Data/Bmp/NoStitek_a.bmp".
inline std::string NoLabel(int variant) { return Bmp(std::string("NoStitek_") + char('a' + variant)); }
inline std::string Explosion(int frame) { return Bmp("Vybuch" + std::to_string(frame)); }
inline std::string Specialist(int k) { return Bmp("Specialista" + std::to_string(k)); }
inline std::string YieldIcon(int k) { return Bmp("Ikona" + std::to_string(k)); }
inline std::string ProgressIcon(int k) { return Bmp("Postup" + std::to_string(k)); }
inline const std::string RememberedWash = "Data/Bmp/Noname.bmp";
inline const std::string Unexplored = "Data/Bmp/Mlha.bmp";
inline std::string WorldEdge(int side) { return Bmp("Okraj" + std::to_string(side)); }
inline const std::string Highlight = "Data/Bmp/Aktivace.bmp";
inline const std::string Gate = "Data/Bmp/Brana.bmp";
// Illustrations and the fixed screens are JPEG files under Data/Picture: Illustration(5) is
// "Data/Picture/5.jpg".
inline std::string Illustration(int k) { return "Data/Picture/" + std::to_string(k) + ".jpg"; }
inline const std::string Title = "Data/Picture/Titul.jpg";
inline const std::string Research = "Data/Picture/Vyzkum.jpg";
inline const std::string About = "Data/Picture/Oprogramu.jpg";
inline const std::string Bugs = "Data/Picture/Chyby.jpg";
inline const std::string DialPad = "Data/Picture/Telefon.jpg";
// The desktop icons, in the freedesktop icon theme's layout under the game folder, so that
// installing is copying Ikony/hicolor to share/icons/hicolor.
inline const std::string IconName = "skyring-dominion";
// The size serves as both width and height: DesktopIcon(48) gives
// "Ikony/hicolor/48x48/apps/skyring-dominion.png".
inline std::string DesktopIcon(int size) {
    const std::string s = std::to_string(size);
    return "Ikony/hicolor/" + s + "x" + s + "/apps/" + IconName + ".png";
}
// The file name spells out the same text as IconName.
inline const std::string ScalableIcon = "Ikony/hicolor/scalable/apps/skyring-dominion.svg";
// Music(2) is "Data/Hudba/2.mp3".
inline std::string Music(int k) { return "Data/Hudba/" + std::to_string(k) + ".mp3"; }

}  // namespace art::names
