// The research window. See research_window.h.
#include "screen/research_window.h"

#include <algorithm>

#include "screen/main_form.h"
#include "screen/picture_widgets.h"
#include "screen/research_choice_window.h"
#include "screen/window_hooks.h"

namespace skyring::screen {

TVyzkum::TVyzkum(MainForm& form) : ModalWindow("Vyzkum"), form_(form), text_(DescribeResearch(form.World())) {}

void TVyzkum::Draw(Screen& screen) {
    // Label1, centred on the window (FormResize).
    const char* heading = "VÝZKUM ";
    float width = ImGui::GetWindowContentRegionMax().x - ImGui::GetWindowContentRegionMin().x;
    ImGui::SetCursorPosX(ImGui::GetWindowContentRegionMin().x + width / 2 - ImGui::CalcTextSize(heading).x / 2);
    ImGui::TextUnformatted(heading);
    ImGui::Separator();

    const ImVec2 top = ImGui::GetCursorPos();
    // The picture shows only while a game is in progress.
    if (form_.World().InProgress()) {
        ImGui::SetCursorPos(ImVec2(top.x + 560, top.y));
        PictureInBox(screen, form_.Assets().Research.Loaded() ? &form_.Assets().Research : nullptr, ImVec2(230, 230));
        ImGui::SetCursorPos(top);
    }
    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 540);
    ImGui::TextUnformatted(text_.Topic.c_str());
    ImGui::TextUnformatted(text_.Level.c_str());
    ImGui::Spacing();
    ImGui::TextUnformatted(text_.SavedPoints.c_str());
    ImGui::TextUnformatted(text_.NeededPoints.c_str());
    Gauge(text_.ProgressPercent, IM_COL32(60, 110, 200, 255), ImVec2(400, 0));
    ImGui::Spacing();
    if (!text_.Description.empty()) ImGui::TextUnformatted(text_.Description.c_str());
    ImGui::PopTextWrapPos();
    ImGui::Spacing();
    ImGui::Separator();
    ImGui::TextUnformatted("Dosažené úrovně :");
    for (int field = 1; field <= 8; ++field) ImGui::BulletText("%s", text_.FieldLevels[field].c_str());
    ImGui::EndGroup();

    ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), top.y + 300));
    if (screen.Button("Změnit cíl výzkumu", ImVec2(200, 0))) {
        // The choice opens above this window; this window closes behind it afterwards.
        screen.Defer([this] {
            OpenResearchChoice(form_);
            Close();
        });
    }
    ImGui::SameLine();
    if (screen.Button("OK", ImVec2(120, 0))) Close();
}

void OpenResearchWindow(MainForm& form) {
    TVyzkum window(form);
    form.GetScreen().RunModal(window);
}

namespace {
const WindowRegistration registration([](WindowHooks& hooks) { hooks.MenuEntries["Výzkum"] = OpenResearchWindow; });
}  // namespace

}  // namespace skyring::screen
