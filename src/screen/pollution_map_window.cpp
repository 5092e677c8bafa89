// The pollution map window. See pollution_map_window.h.
#include "screen/pollution_map_window.h"

#include "screen/main_window.h"
#include "world/language.h"

namespace skyring::screen {

// The picture is small; shown three times its size so that a polluted square can be found.
constexpr float PollutionMapZoom = 3.0f;

PollutionMapWindow::PollutionMapWindow(MainWindow& mainWindow) : ModalWindow(Say("Znecisteni")), main_(mainWindow) {
    map_.RedrawPollution(mainWindow.World(), mainWindow.Assets());
}

PollutionMapWindow::~PollutionMapWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
}

void PollutionMapWindow::Draw(Screen& screen) {
    if (!texture_ && map_.Surface()) texture_ = SDL_CreateTextureFromSurface(screen.Renderer(), map_.Surface());
    ImGui::TextUnformatted(Tr("Mapa znecisteni : "));
    ImGui::TextUnformatted(Tr(" Čím větší odstín šedi, tím větší zamoření daného území : "));
    ImGui::Spacing();
    const float side = 120 * PollutionMapZoom;
    if (texture_) {
        ImGui::Image(texture_, ImVec2(side, side));
    } else {
        ImGui::Dummy(ImVec2(side, side));
    }
    screen.RememberItem("PollutionMap");
    ImGui::Spacing();
    if (screen.Button(Tr("Zavřít okno"), ImVec2(150, 0))) Close();
}

void OpenPollutionMap(MainWindow& mainWindow) {
    PollutionMapWindow window(mainWindow);
    mainWindow.GetScreen().RunModal(window);
}


}  // namespace skyring::screen
