// The months' progress bar. See progress_window.h.
#include "screen/progress_window.h"

#include <string>

#include "panels/map_status.h"
#include "screen/screen.h"
#include "world/language.h"
#include "world/world.h"

namespace skyring::screen {

void ProgressWindow::Draw(Screen&) {
    ImGui::TextUnformatted(Format(Tr("Měsíc {1} z {2}   (měsíc {3}, rok {4})"), done_, months_, MonthOfYear(monthCounter_),
                                  YearOfGame(monthCounter_))
                               .c_str());
    // With zero months the bar shows full rather than dividing by zero; 3 of 10 months done fills
    // 0.3.
    ImGui::ProgressBar(months_ > 0 ? float(done_) / float(months_) : 1.0f, ImVec2(400, 0));
}

}  // namespace skyring::screen
