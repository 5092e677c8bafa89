// The months' progress bar. See progress_window.h.
#include "screen/progress_window.h"

#include <string>

#include "panels/map_status.h"
#include "screen/screen.h"
#include "world/world.h"

namespace skyring::screen {

void ProgressWindow::Draw(Screen&) {
    ImGui::Text("Měsíc %d z %d   (měsíc %d, rok %d)", done_, months_, MonthOfYear(monthCounter_), YearOfGame(monthCounter_));
    ImGui::ProgressBar(months_ > 0 ? float(done_) / float(months_) : 1.0f, ImVec2(400, 0));
}

}  // namespace skyring::screen
