// The month's report window. See month_report_window.h.
#include "screen/month_report_window.h"

#include "screen/screen.h"

namespace skyring::screen {

void MonthReportWindow::Draw(Screen& screen) {
    // Put into words every frame: a change of the language shows at once.
    ImGui::TextColored(ImVec4(0.95f, 0.80f, 0.45f, 1), "%s", report_.Title.Shown().c_str());
    ImGui::Separator();
    // Height -34 leaves the bottom strip for the close button and its hint; the groups scroll
    // inside this child.
    ImGui::BeginChild("obsah", ImVec2(0, -34), false);
    for (const MonthReportGroup& group : report_.Groups) {
        ImGui::Spacing();
        ImGui::TextColored(ImVec4(0.75f, 0.85f, 1.0f, 1), "%s", ShownCaption(group));
        // Wrap position 0 wraps each line at the child's right edge.
        ImGui::PushTextWrapPos(0);
        for (const Phrase& line : group.Lines) ImGui::BulletText("%s", line.Shown().c_str());
        ImGui::PopTextWrapPos();
    }
    ImGui::EndChild();
    // Repeat is off, so a held key closes the window once rather than on every frame; keypad Enter
    // and the space bar count as well.
    const bool key = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                     ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false) ||
                     ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Space), false);
    if (screen.Button(Tr("Zavřít (Enter)"), ImVec2(160, 0)) || key) Close();
    ImGui::SameLine();
    ImGui::TextDisabled("%s", Tr("Přehled lze vypnout v Nastavení (Předvolby)."));
}

}  // namespace skyring::screen
