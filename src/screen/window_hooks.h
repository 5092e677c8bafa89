// Where the game's windows plug into the main window. A window file registers itself here
// with a static WindowRegistration; the menu bar shows an entry only when a window has
// registered it, and the main window calls the square, combat and information windows through
// these hooks (with plain stand-ins while none is registered). See README.md.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace skyring::screen {

class MainWindow;

struct WindowHooks {
    // Enter on the map, or a left click on a square in play: the square and city window on
    // world.SelectedX/Y. Stand-in: a message describing the square.
    std::function<void(MainWindow&)> OpenCityWindow;
    // The engine's OpenCombat: world.Combat holds attacker and defender; the fight must be
    // fought to its end before the call returns. Stand-in: fought at once, result in a message.
    std::function<void(MainWindow&)> OpenCombatWindow;
    // ShowInformation(picture, text). Stand-in: a box with the illustration and the text.
    std::function<void(MainWindow&, int, const std::string&)> ShowInformation;
    // The engine's RefreshCityWindow (after a builder action in an open city window).
    std::function<void(MainWindow&)> RefreshCityWindow;
    // Menu entries by their place: "Výzkum", "Přehled/Znečištění", "Přehled/Ostatni",
    // "Skyring", "O programu", "Menu/Chyby v programu", "Menu/O programu".
    std::map<std::string, std::function<void(MainWindow&)>> MenuEntries;
    // Extra drawing on the map after the cells (the explosion frames), given the map surface.
    std::function<void(MainWindow&)> AfterMapCells;
};

WindowHooks& Hooks();

// In a window's own .cpp file:
//   static WindowRegistration registration([](WindowHooks& hooks) { hooks.MenuEntries["Výzkum"] = ...; });
struct WindowRegistration {
    explicit WindowRegistration(const std::function<void(WindowHooks&)>& registerWindow) { registerWindow(Hooks()); }
};

}  // namespace skyring::screen
