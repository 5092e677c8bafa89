// The information window. See information_window.h.
#include "screen/information_window.h"

#include "screen/main_window.h"
#include "screen/picture_widgets.h"
#include "screen/research_choice_window.h"
#include "world/language.h"

namespace skyring::screen {

InformationWindow::InformationWindow(MainWindow& mainWindow, int picture, std::string text)
    : ModalWindow(Say("Informace")), main_(mainWindow), picture_(picture), text_(std::move(text)) {}

void InformationWindow::Draw(Screen& screen) {
    // The picture area is 497 x 393 with the illustration centred; picture 0 leaves it empty.
    if (picture_ != 0) PictureInBox(screen, main_.Assets().Illustrations.Get(size_t(picture_)), ImVec2(497, 393));
    // The text field: read-only, the stored text as its only line (wrapped to the field).
    ImGui::BeginChild("##text", ImVec2(497, 89), true);
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(text_.c_str());
    ImGui::PopTextWrapPos();
    ImGui::EndChild();

    const bool keyClose = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                          ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false);
    if (screen.Button(Tr("OK"), ImVec2(90, 0)) || keyClose) Close();
    // Why: the announcement of a new level asks the player to look at research; the way there
    // is offered at once rather than leaving them to find the menu.
    if (picture_ == IllustrationNewResearch && main_.World().InProgress()) {
        ImGui::SameLine();
        if (screen.Button(Tr("Změnit cíl výzkumu"))) {
            wantsResearch_ = true;
            Close();
        }
    }
}

void ShowInformationWindow(MainWindow& mainWindow, int picture, const std::string& text) {
    InformationWindow window(mainWindow, picture, text);
    mainWindow.GetScreen().RunModal(window);
    if (window.WantsResearch()) OpenResearchChoice(mainWindow);
}


}  // namespace skyring::screen
