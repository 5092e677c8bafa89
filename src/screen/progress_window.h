// The progress bar shown while "1 Rok" or "10 rok" runs its months; the map behind it stays as
// it was until the run ends.
#pragma once

#include <cstdint>
#include <string>

#include "screen/modal_window.h"

namespace skyring::screen {

// How often, at most, the bar is redrawn while the months run (milliseconds).
inline constexpr uint64_t ProgressFrameInterval = 100;

class ProgressWindow : public ModalWindow {
public:
    explicit ProgressWindow(int months) : ModalWindow(Say("Probíhá konec kola")), months_(months) {}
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
