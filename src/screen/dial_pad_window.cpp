// The dial-pad window. See dial_pad_window.h.
#include "screen/dial_pad_window.h"

#include <string>

#include "screen/main_window.h"
#include "screen/picture_widgets.h"
#include "world/language.h"

namespace skyring::screen {

// Draws the phone picture in a 640 x 420 box, or an empty box of that size when the picture did
// not load, then nine numbered buttons whose clicks are ignored.
void DialPadWindow::Draw(Screen& screen) {
    const Picture& picture = main_.Assets().Phone;
    PictureInBox(screen, picture.Loaded() ? &picture : nullptr, ImVec2(640, 420));
    // The gate's dial: its buttons connect nowhere yet.
    for (int key = 1; key <= 9; ++key) {
        // Every key but the first follows its neighbour on the same line, so keys 1 to 9 form one
        // row.
        if (key > 1) ImGui::SameLine();
        const std::string label = std::to_string(key);
        screen.Button(label.c_str(), ImVec2(60, 40));
    }
    ImGui::Spacing();
    if (screen.Button(Tr("Zavřít okno"), ImVec2(150, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
        Close();
}

// Blocks until the window closes; the window lives in this frame for the whole modal run.
void OpenDialPad(MainWindow& mainWindow) {
    DialPadWindow window(mainWindow);
    mainWindow.GetScreen().RunModal(window);
}


}  // namespace skyring::screen
