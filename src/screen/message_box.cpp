// Message boxes. See message_box.h.
#include "screen/message_box.h"

#include "screen/screen.h"
#include "world/language.h"

namespace skyring::screen {

namespace {

// Maps each kind to the caption handed to ModalWindow; each of the four enumerators has its own
// case.
const char* CaptionFor(MessageKind kind) {
    switch (kind) {
        case MessageKind::Information: return TrLater("Informace");
        case MessageKind::Warning: return TrLater("Varování");
        case MessageKind::Error: return TrLater("Chyba");
        case MessageKind::Question: return TrLater("Potvrzení");
    }
    // Reached only for a value outside the four enumerators, which then gets the information
    // caption.
    return TrLater("Informace");
}

}  // namespace

MessageBox::MessageBox(MessageKind kind, std::string text, bool offerCancel)
    : ModalWindow(CaptionFor(kind)), kind_(kind), text_(std::move(text)), offerCancel_(offerCancel) {}

// Records the answer before closing. Because answer_ starts as No, a box closed without Give
// reports No from Given() and false from Answer().
void MessageBox::Give(Reply answer) {
    answer_ = answer;
    Close();
}

void MessageBox::Draw(Screen& screen) {
    // Indexed by int(kind_), so the order must follow MessageKind: Information, Warning, Error,
    // Question. A new kind needs a colour here, or the lookup reads past the array.
    static const ImVec4 colours[] = {ImVec4(0.55f, 0.75f, 1.0f, 1), ImVec4(1.0f, 0.80f, 0.30f, 1),
                                     ImVec4(1.0f, 0.40f, 0.35f, 1), ImVec4(0.55f, 0.75f, 1.0f, 1)};
    // Wraps at 520 pixels from the current cursor, so a long text grows the box downwards instead
    // of sideways.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 520);
    ImGui::TextColored(colours[int(kind_)], "%s", kind_ == MessageKind::Question ? "?" : "!");
    ImGui::SameLine();
    ImGui::TextUnformatted(text_.c_str());
    ImGui::PopTextWrapPos();
    ImGui::Spacing();
    if (kind_ == MessageKind::Question) {
        if (screen.Button(Tr("Ano"), ImVec2(90, 0))) Give(Reply::Yes);
        ImGui::SameLine();
        if (screen.Button(Tr("Ne"), ImVec2(90, 0))) Give(Reply::No);
        if (offerCancel_) {
            ImGui::SameLine();
            if (screen.Button(Tr("Storno"), ImVec2(90, 0))) Give(Reply::Cancel);
        }
        // Enter takes the default button; Escape the other one (the close box, "Storno", where
        // there is one: the screen hands it to OnCloseBox).
        if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
            ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false))
            Give(Reply::Yes);
        else if (!offerCancel_ && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
            Give(Reply::No);
    } else {
        // Focuses the next widget, the OK button, when the box first shows. Enter or Escape then
        // close it without recording any answer.
        if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
        if (screen.Button(Tr("OK"), ImVec2(90, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
            ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
            Close();
    }
}

// HasCloseBox is false for a plain Yes/No question, so this runs only for non-questions (answer
// No, ignored) and for questions with "Storno" (Cancel).
void MessageBox::OnCloseBox(Screen&) { Give(offerCancel_ ? Reply::Cancel : Reply::No); }

void ShowMessage(Screen& screen, MessageKind kind, const std::string& text) {
    MessageBox box(kind, text);
    screen.RunModal(box);
}

// True only when "Ano" was given; any other way out leaves the default No.
bool AskQuestion(Screen& screen, const std::string& text) {
    MessageBox box(MessageKind::Question, text);
    screen.RunModal(box);
    return box.Answer();
}

Reply AskYesNoCancel(Screen& screen, const std::string& text) {
    MessageBox box(MessageKind::Question, text, true);
    screen.RunModal(box);
    // The program closing meanwhile is no answer: nothing is decided for the player.
    return box.Closed() ? box.Given() : Reply::Cancel;
}

}  // namespace skyring::screen
