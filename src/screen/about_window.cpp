// The about window. See about_window.h.
#include "screen/about_window.h"

#include "screen/main_window.h"
#include "screen/picture_widgets.h"
#include "world/language.h"

namespace skyring::screen {

// Shows the about picture, or an empty box when it did not load, then the fixed lines. Closes on
// OK or on a fresh Escape press; the false argument ignores key repeat.
void AboutWindow::Draw(Screen& screen) {
    const Picture& picture = main_.Assets().About;
    PictureInBox(screen, picture.Loaded() ? &picture : nullptr, ImVec2(480, 320));
    ImGui::TextUnformatted("SKYRING DOMINION");
    ImGui::TextUnformatted(Tr(" Rok výroby : 2008"));
    ImGui::TextUnformatted(Tr(" Verze : 1.00 "));
    ImGui::Spacing();
    if (screen.Button("OK", ImVec2(90, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) Close();
}

void OpenAboutWindow(MainWindow& mainWindow) {
    // The window is a local, so it exists only for the RunModal call.
    AboutWindow window(mainWindow);
    mainWindow.GetScreen().RunModal(window);
}


}  // namespace skyring::screen
