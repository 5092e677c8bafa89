// The known-problems window. See known_problems_window.h.
#include "screen/known_problems_window.h"

#include "screen/main_window.h"
#include "screen/picture_widgets.h"
#include "world/language.h"

namespace skyring::screen {

const char* KnownProblemsText() {
    // Adjacent literals join into one string before Tr sees it; each \n\n leaves a blank line
    // between paragraphs in the wrapped child.
    return Tr(
        "Hra je stále ve vývoji a může obsahovat chyby.\n\n"
        "Pokud narazíte na chybu, popište prosím, co jste dělali a co se stalo, a pošlete nám i uloženou hru "
        "a soubor LOG.txt (zapíše se při ukládání hry, když je to zapnuto v nastavení).\n\n"
        "Opravy a novější verze hry hledejte na stránkách hry; před nahlášením chyby si prosím ověřte, "
        "zda ji novější verze již neopravuje.\n\n"
        "Děkujeme za trpělivost.");
}

void KnownProblemsWindow::Draw(Screen& screen) {
    const Picture& picture = main_.Assets().KnownProblems;
    // A picture that did not load still takes a 480 x 280 empty box, so the text and button keep
    // their place.
    PictureInBox(screen, picture.Loaded() ? &picture : nullptr, ImVec2(480, 280));
    ImGui::BeginChild("KnownProblemsText", ImVec2(480, 150), true);
    // Wrap position 0 wraps at the child's right edge; text longer than the fixed 150-point height
    // scrolls inside the bordered child.
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(KnownProblemsText());
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    // Escape closes the window like "OK".
    if (screen.Button("OK", ImVec2(90, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) Close();
}

// Returns only when the player has closed the window.
void OpenKnownProblemsWindow(MainWindow& mainWindow) {
    KnownProblemsWindow window(mainWindow);
    mainWindow.GetScreen().RunModal(window);
}


}  // namespace skyring::screen
