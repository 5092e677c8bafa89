// Message boxes: information, warning and error with "OK", and the Yes/No question.
#pragma once

#include <string>

#include "screen/modal_window.h"

namespace skyring::screen {

enum class MessageKind { Information, Warning, Error, Question };

class MessageBox : public ModalWindow {
public:
    MessageBox(MessageKind kind, std::string text);
    void Draw(Screen& screen) override;
    void OnCloseBox(Screen& screen) override;
    bool HasCloseBox() const override { return kind_ != MessageKind::Question; }
    bool Answer() const { return answer_; }

private:
    MessageKind kind_;
    std::string text_;
    bool answer_ = false;
};

// Shows a box and returns when it is closed; a question returns true for "Ano".
void ShowMessage(Screen& screen, MessageKind kind, const std::string& text);
bool AskQuestion(Screen& screen, const std::string& text);

}  // namespace skyring::screen
