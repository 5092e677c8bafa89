// The research-choice window. See research_choice_window.h.
#include "screen/research_choice_window.h"

#include <string>

#include "screen/main_window.h"
#include "screen/picture_widgets.h"
#include "session/perform_action.h"
#include "world/language.h"

namespace skyring::screen {

ResearchChoiceWindow::ResearchChoiceWindow(MainWindow& mainWindow)
    : ModalWindow(Say("Nový výzkum")), main_(mainWindow), text_(DescribeResearchChoice(mainWindow.World())) {
    selected_ = text_.SelectedField;
}

void ResearchChoiceWindow::Draw(Screen& screen) {
    const ImVec2 top = ImGui::GetCursorPos();
    // The picture of the research windows stands on the right, the choice on the left.
    ImGui::SetCursorPos(ImVec2(top.x + 500, top.y));
    PictureInBox(screen, main_.Assets().Research.Loaded() ? &main_.Assets().Research : nullptr, ImVec2(230, 460));
    ImGui::SetCursorPos(top);

    ImGui::TextUnformatted(Tr("Zvolte obor, ve kterém se bude provádět výzkum :"));
    ImGui::Spacing();
    for (int field = 1; field <= 8; ++field) {
        ImGui::PushID(field);
        const std::string control = "Field" + std::to_string(field);
        if (ImGui::RadioButton("##field", selected_ == field)) selected_ = field;
        screen.RememberItem(control);
        ImGui::SameLine();
        ImGui::TextUnformatted(text_.FieldLabels[field].c_str());
        // The edit box: the name of the level to be researched; empty past the table.
        ImGui::SetCursorPosX(ImGui::GetCursorPosX() + 28);
        ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(250, 250, 245, 255));
        ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(20, 20, 20, 255));
        // A box one line high: the padding must fit inside it, or the text's lower half is cut.
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(4, 3));
        ImGui::BeginChild("##edit", ImVec2(440, ImGui::GetTextLineHeight() + 6), true, ImGuiWindowFlags_NoScrollbar);
        ImGui::TextUnformatted(text_.LevelNames[field].c_str());
        ImGui::EndChild();
        ImGui::PopStyleVar();
        ImGui::PopStyleColor(2);
        ImGui::PopID();
    }
    ImGui::Spacing();
    if (screen.Button("OK", ImVec2(120, 0))) {
        confirmed_ = true;
        Close();
    }
}

void OpenResearchChoice(MainWindow& mainWindow) {
    ResearchChoiceWindow window(mainWindow);
    mainWindow.GetScreen().RunModal(window);
    // After the window has gone, so that the message about a missing target stands alone.
    if (window.Confirmed()) PerformAction(mainWindow.World(), action::Research{window.SelectedField()});
}

}  // namespace skyring::screen
