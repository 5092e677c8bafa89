// The research window. See research_window.h.
#include "screen/research_window.h"

#include <algorithm>

#include "screen/main_window.h"
#include "screen/picture_widgets.h"
#include "screen/research_choice_window.h"
#include "world/language.h"

namespace skyring::screen {

// DescribeResearch runs only here, and Draw never rebuilds text_, so the window shows the research
// as it stood when it was opened.
ResearchWindow::ResearchWindow(MainWindow& mainWindow) : ModalWindow(Say("Vyzkum")), main_(mainWindow), text_(DescribeResearch(mainWindow.World())) {}

void ResearchWindow::Draw(Screen& screen) {
    // The heading, centred on the window.
    const char* heading = Tr("VÝZKUM ");
    // The heading starts half the content width minus half its own width from the left edge: with
    // 760 wide content and a 80 wide heading, it starts 340 in.
    float width = ImGui::GetWindowContentRegionMax().x - ImGui::GetWindowContentRegionMin().x;
    ImGui::SetCursorPosX(ImGui::GetWindowContentRegionMin().x + width / 2 - ImGui::CalcTextSize(heading).x / 2);
    ImGui::TextUnformatted(heading);
    ImGui::Separator();

    const ImVec2 top = ImGui::GetCursorPos();
    // The picture shows only while a game is in progress.
    if (main_.World().InProgress()) {
        // The picture sits 560 to the right; the cursor then returns to the top so the text column
        // starts on the same row.
        ImGui::SetCursorPos(ImVec2(top.x + 560, top.y));
        PictureInBox(screen, main_.Assets().Research.Loaded() ? &main_.Assets().Research : nullptr, ImVec2(230, 230));
        ImGui::SetCursorPos(top);
    }
    ImGui::BeginGroup();
    // Wrapping at 540 keeps the text clear of the picture at 560.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 540);
    ImGui::TextUnformatted(text_.Topic.c_str());
    ImGui::TextUnformatted(text_.Level.c_str());
    ImGui::Spacing();
    ImGui::TextUnformatted(text_.SavedPoints.c_str());
    ImGui::TextUnformatted(text_.NeededPoints.c_str());
    Gauge(text_.ProgressPercent, IM_COL32(60, 110, 200, 255), ImVec2(400, 0));
    ImGui::Spacing();
    if (!text_.Description.empty()) ImGui::TextUnformatted(text_.Description.c_str());
    if (!text_.NoSource.empty()) {
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 480);
        ImGui::TextColored(ImVec4(1.0f, 0.8f, 0.35f, 1), "%s", text_.NoSource.c_str());
        ImGui::PopTextWrapPos();
    }
    ImGui::PopTextWrapPos();
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::TextUnformatted(Tr("Dosažené úrovně :"));
    // Fields are numbered 1 to 8, so FieldLevels needs at least nine entries.
    for (int field = 1; field <= 8; ++field) ImGui::BulletText("%s", text_.FieldLevels[field].c_str());
    ImGui::EndGroup();

    // The buttons go at least 300 below the top, under the 230 tall picture even when the text is
    // shorter.
    ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), top.y + 300));
    if (screen.Button(Tr("Změnit cíl výzkumu"), ImVec2(200, 0))) {
        // The choice opens above this window; this window closes behind it afterwards.
        screen.Defer([this] {
            OpenResearchChoice(main_);
            Close();
        });
    }
    ImGui::SameLine();
    if (screen.Button("OK", ImVec2(120, 0))) Close();
}

void OpenResearchWindow(MainWindow& mainWindow) {
    // The window lives on this stack frame; the deferred work of its buttons runs in RunModal's
    // frames before RunModal returns.
    ResearchWindow window(mainWindow);
    mainWindow.GetScreen().RunModal(window);
}


}  // namespace skyring::screen
