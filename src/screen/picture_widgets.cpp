// The windows' shared drawing helpers. See picture_widgets.h.
#include "screen/picture_widgets.h"

#include <algorithm>

namespace skyring::screen {

void PictureInBox(Screen& screen, const Picture* picture, ImVec2 box, float enlarge) {
    ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    if (picture && picture->Width() > 0 && picture->Height() > 0) {
        // The smaller ratio keeps the whole picture inside the box, and `enlarge` caps growth: a
        // 256 x 128 picture in a 128 x 64 box gets 0.5, and a 64 x 32 picture stays at 1 rather
        // than 2.
        float scale = std::min(box.x / float(picture->Width()), box.y / float(picture->Height()));
        scale = std::min(scale, enlarge);
        ImVec2 size(float(picture->Width()) * scale, float(picture->Height()) * scale);
        // The space left over is split evenly on both sides, which centres the picture.
        ImVec2 min(origin.x + (box.x - size.x) * 0.5f, origin.y + (box.y - size.y) * 0.5f);
        draw->AddImage(picture->Texture(screen.Renderer()), min, ImVec2(min.x + size.x, min.y + size.y));
    } else {
        draw->AddRect(origin, ImVec2(origin.x + box.x, origin.y + box.y), IM_COL32(110, 110, 110, 255));
    }
    // The cursor moves by the full box whether a picture was drawn or only its frame.
    ImGui::Dummy(box);
}

bool PictureButton(Screen& screen, const std::string& label, const Picture* picture, ImVec2 size, bool framed) {
    ImVec2 origin = ImGui::GetCursorScreenPos();
    bool pressed = ImGui::InvisibleButton(label.c_str(), size);
    screen.RememberItem(label);
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The hover tint is drawn before the picture, so it shows only where the picture's texture is
    // transparent.
    if (ImGui::IsItemHovered()) draw->AddRectFilled(origin, ImVec2(origin.x + size.x, origin.y + size.y), IM_COL32(255, 255, 255, 30));
    if (picture) draw->AddImage(picture->Texture(screen.Renderer()), origin, ImVec2(origin.x + size.x, origin.y + size.y));
    if (framed) draw->AddRect(origin, ImVec2(origin.x + size.x, origin.y + size.y), IM_COL32(110, 110, 110, 255));
    return pressed;
}

void Gauge(int percent, ImU32 colour, ImVec2 size) {
    ImGui::PushStyleColor(ImGuiCol_PlotHistogram, colour);
    std::string text = std::to_string(percent) + " %";
    // Only the fill is clamped; the text keeps the given number, so 130 shows a full bar reading
    // "130 %".
    ImGui::ProgressBar(float(std::clamp(percent, 0, 100)) / 100.0f, size, text.c_str());
    ImGui::PopStyleColor();
}

}  // namespace skyring::screen
