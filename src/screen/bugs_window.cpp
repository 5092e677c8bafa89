// The known-problems window. See bugs_window.h.
#include "screen/bugs_window.h"

#include "screen/main_form.h"
#include "screen/picture_widgets.h"
#include "screen/window_hooks.h"

namespace skyring::screen {

// The window's fixed text, shown word-wrapped in the scrolling box under the picture; it tells the
// player that LOG.txt is written on saving only when the settings switch it on.
const char* const BugsText =
    "Hra je stále ve vývoji a může obsahovat chyby.\n\n"
    "Pokud narazíte na chybu, popište prosím, co jste dělali a co se stalo, a pošlete nám i uloženou hru "
    "a soubor LOG.txt (zapíše se při ukládání hry, když je to zapnuto v nastavení).\n\n"
    "Opravy a novější verze hry hledejte na stránkách hry; před nahlášením chyby si prosím ověřte, "
    "zda ji novější verze již neopravuje.\n\n"
    "Děkujeme za trpělivost.";

void TForm10::Draw(Screen& screen) {
    const Picture& picture = form_.Assets().Bugs;
    // A picture that failed to load is passed as null, so PictureInBox is never handed an empty
    // picture.
    PictureInBox(screen, picture.Loaded() ? &picture : nullptr, ImVec2(480, 280));
    ImGui::BeginChild("Memo1", ImVec2(480, 150), true);
    // A wrap position of 0 wraps at the right edge of the child box, so the text breaks to fit its
    // 480-pixel width.
    ImGui::PushTextWrapPos(0);
    ImGui::TextUnformatted(BugsText);
    ImGui::PopTextWrapPos();
    ImGui::EndChild();
    // Escape is read without key repeat, so holding it down does not fire it again on later
    // frames.
    if (screen.Button("OK", ImVec2(90, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) Close();
}

void OpenBugsWindow(MainForm& form) {
    // The window is a local of this call, so it is destroyed as soon as RunModal returns.
    TForm10 window(form);
    form.GetScreen().RunModal(window);
}

namespace {
// This namespace-scope object runs its lambda at static initialisation and files OpenBugsWindow
// under this menu key in the hooks.
const WindowRegistration registration([](WindowHooks& hooks) { hooks.MenuEntries["Menu/Chyby v programu"] = OpenBugsWindow; });
}  // namespace

}  // namespace skyring::screen
