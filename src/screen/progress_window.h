// The progress bar shown while "1 Rok" or "10 rok" runs its months; the map is drawn behind it
// after every month, so the years can be watched as they pass.
#pragma once

#include <string>

#include "screen/modal_window.h"

namespace skyring::screen {

class ProgressWindow : public ModalWindow {
public:
    explicit ProgressWindow(int months) : ModalWindow("Probíhá konec kola"), months_(months) {}
    void SetDone(int done, int monthCounter) {
        done_ = done;
        monthCounter_ = monthCounter;
    }
    void Draw(Screen& screen) override;
    bool HasCloseBox() const override { return false; }
    ImVec2 InitialSize() const override { return ImVec2(420, 0); }

private:
    int months_;
    int done_ = 0;
    int monthCounter_ = 0;
};

}  // namespace skyring::screen
