// Message boxes: information, warning and error with "OK", and the Yes/No question.
#pragma once

#include <string>

#include "screen/modal_window.h"

namespace skyring::screen {

enum class MessageKind { Information, Warning, Error, Question };

// The answer of a question; Cancel only from one that offers "Storno".
enum class Reply { Yes, No, Cancel };

class MessageBox : public ModalWindow {
public:
    MessageBox(MessageKind kind, std::string text, bool offerCancel = false);
    void Draw(Screen& screen) override;
    void OnCloseBox(Screen& screen) override;
    // A Yes/No question must be answered; one with "Storno" closes as "Storno".
    bool HasCloseBox() const override { return kind_ != MessageKind::Question || offerCancel_; }
    bool Answer() const { return answer_ == Reply::Yes; }
    Reply Given() const { return answer_; }
    const std::string& Text() const { return text_; }

private:
    void Give(Reply answer);

    MessageKind kind_;
    std::string text_;
    bool offerCancel_;
    Reply answer_ = Reply::No;
};

// Shows a box and returns when it is closed; a question returns true for "Ano". In a question
// Enter answers "Ano" and Escape "Ne" ("Storno" where it is offered).
void ShowMessage(Screen& screen, MessageKind kind, const std::string& text);
bool AskQuestion(Screen& screen, const std::string& text);
Reply AskYesNoCancel(Screen& screen, const std::string& text);

}  // namespace skyring::screen
