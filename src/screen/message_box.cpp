// Message boxes. See message_box.h.
#include "screen/message_box.h"

#include "screen/screen.h"

namespace skyring::screen {

namespace {

const char* CaptionFor(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return "Informace";
        case MessageKind::Warning: return "Varování";
        case MessageKind::Error: return "Chyba";
        case MessageKind::Question: return "Potvrzení";
    }
    return "Informace";
}

}  // namespace

MessageBox::MessageBox(MessageKind kind, std::string text) : ModalWindow(CaptionFor(kind)), kind_(kind), text_(std::move(text)) {}

void MessageBox::Draw(Screen& screen) {
    static const ImVec4 colours[] = {ImVec4(0.55f, 0.75f, 1.0f, 1), ImVec4(1.0f, 0.80f, 0.30f, 1),
                                     ImVec4(1.0f, 0.40f, 0.35f, 1), ImVec4(0.55f, 0.75f, 1.0f, 1)};
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 520);
    ImGui::TextColored(colours[int(kind_)], "%s", kind_ == MessageKind::Question ? "?" : "!");
    ImGui::SameLine();
    ImGui::TextUnformatted(text_.c_str());
    ImGui::PopTextWrapPos();
    ImGui::Spacing();
    if (kind_ == MessageKind::Question) {
        if (screen.Button("Ano", ImVec2(90, 0))) {
            answer_ = true;
            Close();
        }
        ImGui::SameLine();
        if (screen.Button("Ne", ImVec2(90, 0))) {
            answer_ = false;
            Close();
        }
    } else {
        if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
        if (screen.Button("OK", ImVec2(90, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
            ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
            Close();
    }
}

void MessageBox::OnCloseBox(Screen&) {
    answer_ = false;
    Close();
}

void ShowMessage(Screen& screen, MessageKind kind, const std::string& text) {
    MessageBox box(kind, text);
    screen.RunModal(box);
}

bool AskQuestion(Screen& screen, const std::string& text) {
    MessageBox box(MessageKind::Question, text);
    screen.RunModal(box);
    return box.Answer();
}

}  // namespace skyring::screen
