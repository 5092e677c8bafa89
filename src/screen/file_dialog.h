// The open and save dialogs: the files of the game folder in a list, a name field, and
// "Otevřít" / "Uložit" and "Storno". The chosen path is empty when the dialog was cancelled.
#pragma once

#include <string>
#include <vector>

#include "screen/modal_window.h"

namespace skyring::screen {

class FileDialog : public ModalWindow {
public:
    enum class Mode { Open, Save };
    // `first`: full paths listed before the folder's files (the open dialog's autosaves).
    FileDialog(Mode mode, std::string folder, std::vector<std::string> first = {});

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(520, 430); }
    const std::string& ChosenPath() const { return chosen_; }
    // Tests and the player type a name here.
    void SetName(const std::string& name);
    void Refresh();

private:
    void Accept(Screen& screen);

    Mode mode_;
    std::string folder_;
    std::vector<std::string> files_;
    std::vector<std::string> first_;
    char name_[256]{};
    std::string chosen_;
    std::string problem_;
    bool nameSetOutside_ = false;
};

}  // namespace skyring::screen
