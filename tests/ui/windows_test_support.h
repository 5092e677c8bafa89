// What the tests of the game's windows share: a small game started through the title screen,
// a city founded by the first builder, clicks inside a window's pictures, and typed waits for
// a window of a given class.
#pragma once

#include <functional>
#include <string>

#include "screen/new_map_window.h"
#include "screen/screen.h"
#include "ui/ui_harness.h"

namespace skyring::uitest {

// The opening the scenarios share. ClickTitle clicks a title-screen entry where the title screen
// drew it; OpenNewMapWindow clicks "Nová hra" and waits for the new-map window; ConfirmNewMap
// clicks its "OK" and waits for the game screen; StartNewGame does all three, with `edit` run on
// the window (sizes, computer players) before "OK".
void ClickTitle(UiHarness& ui, screen::TitleEntry entry);
void OpenNewMapWindow(UiHarness& ui);
void ConfirmNewMap(UiHarness& ui);
void StartNewGame(UiHarness& ui, const std::function<void(screen::NewMapWindow&)>& edit = {});
// Starts a small new game (30 x 40, few seas, computer players of aggression 0) from the title
// screen through the new-map window.
void StartSmallGame(UiHarness& ui, int computers = 2);
// The first builder of player 1 founds a city with "b"; returns the city (0 when it failed).
int FoundCityWithFirstBuilder(UiHarness& ui);
// Selects the current unit's square and presses Enter: the city window opens there.
void OpenCityWindowWithEnter(UiHarness& ui);
// Centres the view on square (x, y) (as a click on the minimap does) and left-clicks the
// square on the map: the city window opens there.
void ClickSquareOnMap(UiHarness& ui, int x, int y);
// A click at (x, y) inside the item remembered under `label` (a picture of a window).
void ClickInside(UiHarness& ui, const std::string& label, int x, int y);
// The top window as the class the test expects; nullptr otherwise.
template <class Window>
Window* Top(UiHarness& ui) {
    return dynamic_cast<Window*>(ui.Window.TopModal());
}
// Runs the steps `trigger` adds, then waits for the information window with illustration
// `picture`; other boxes captioned "Informace" that come first are closed. The
// test answers the awaited window itself, then calls ResumeAutoOk.
void WaitForInformation(UiHarness& ui, int picture, const std::function<void()>& trigger);
// The harness answers "Informace" boxes again (after WaitForInformation).
void ResumeAutoOk(UiHarness& ui);
// Waits until no window is open.
void WaitForMap(UiHarness& ui);
// Saves a picture of the next frame when SKYRING_SCREENSHOTS names a folder.
void Picture(UiHarness& ui, const std::string& name);

}  // namespace skyring::uitest
