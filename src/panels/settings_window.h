// The settings window ("NASTAVENÍ"): what its check boxes, number fields and resolution choice
// show when it opens, and what closing it stores. Closing checks the number fields: one that
// is not a whole number 0 .. 65535 keeps the window open, the switches already stored, as the
// window always did.
#pragma once

#include <array>
#include <string>

#include "world/phrase.h"
#include "world/settings.h"

namespace skyring {

struct SettingsWindowFields {
    std::array<bool, LastWindowSwitch + 1> Switches{};  // [1..25] by switch number
    std::string TimerInterval;                          // "Časovač mapy tikne každých (ms)  : "
    std::string Second;                                 // number 2 of the file; the window hides it
    int Resolution = 0;                                 // 1 "800x600", 2 "1280x1024", 0 neither
};

// The check box of switch n (1..25) as the player reads it, and its one-sentence tooltip, in
// the player's language.
const char* SettingsCheckBoxCaption(int n);
const char* SettingsCheckBoxTooltip(int n);
// Whether the window shows switch n: not 19 and 20 (reserved, never read) nor 21 (never read);
// their values stay in the file.
bool SettingsCheckBoxShown(int n);
// The tooltips of the other controls.
inline constexpr const char* TimerTooltip = TrLater(
    "Jak často se mapa překresluje, v milisekundách; menší číslo je plynulejší, ale víc zatěžuje procesor.");
inline constexpr const char* ResolutionTooltip = TrLater(
    "Velikost mapy na obrazovce: 800x600 ukáže menší výřez, 1280x1024 větší (okno se přizpůsobí).");

// Opening: every field shows the settings as they are.
SettingsWindowFields OpenSettingsWindow(const Settings& settings);

// Closing: the settings the window stores. Number 2 is raised to its minimum of 2; number 3 is
// kept when neither resolution is chosen. When a number field is not a whole number 0 .. 65535,
// `problem` says which (the window stays open) and only the switches are taken.
Settings CloseSettingsWindow(const Settings& current, const SettingsWindowFields& fields, Phrase& problem);

}  // namespace skyring
