// The main window's menu bar. Which entries show depends on the game (title screen: none; a
// game: the game menus; the map editor: "Povrch" and "Vymazani") and on the debug switch.
#include <functional>

#include "editor/map_editor.h"
#include "screen/about_window.h"
#include "screen/dial_pad_window.h"
#include "screen/known_problems_window.h"
#include "screen/main_window.h"
#include "screen/message_log_window.h"
#include "screen/overview_window.h"
#include "screen/pollution_map_window.h"
#include "screen/research_window.h"
#include "session/perform_action.h"

namespace skyring::screen {

void MainWindow::DrawMenuBar() {
    if (!ImGui::BeginMainMenuBar()) return;
    menuHeight_ = int(ImGui::GetWindowSize().y);
    const bool debug = world_.Options.On(SwitchDebugMenus);
    auto later = [this](std::function<void()> work) { screen_.Defer(std::move(work)); };

    if (screen_.BeginMenu("Menu")) {
        if (!world_.MapEditorMode && screen_.MenuItem("New game")) later([this] { NewGame(false); });
        if (screen_.MenuItem("Save game")) later([this] { SaveGameDialog(); });
        if (screen_.MenuItem("Load game")) later([this] { LoadGameDialog(); });
        if (screen_.MenuItem("Nastavení##menu")) later([this] { OpenSettings(); });
        if (screen_.MenuItem("Chyby v programu")) later([this] { OpenKnownProblemsWindow(*this); });
        if (!titleShown_ && screen_.MenuItem("Hlášení o chybě")) later([this] { WriteBugReportFromMenu(*this); });
        if (screen_.MenuItem("O programu##menu")) later([this] { OpenAboutWindow(*this); });
        ImGui::Separator();
        if (screen_.MenuItem("Exit")) later([this] { Exit(); });
        ImGui::EndMenu();
    }
    if (gameMenus_) {
        if (screen_.MenuItem("Konec kola")) later([this] { EndTurns(1); });
        if (debug && screen_.MenuItem("10 rok")) later([this] { EndTurns(120); });
        if (debug && screen_.MenuItem("1 Rok")) later([this] { EndTurns(12); });
        if (screen_.MenuItem("Výzkum")) later([this] { OpenResearchWindow(*this); });
        if (screen_.MenuItem("Zprávy")) later([this] { OpenMessageLog(*this); });
        if (screen_.BeginMenu("Přehled")) {
            if (screen_.MenuItem("Znečištění")) later([this] { OpenPollutionMap(*this); });
            // The overview of all nations shows what a player should not know: a debugging aid.
            if (debug && screen_.MenuItem("Ostatni")) later([this] { OpenOverviewWindow(*this); });
            ImGui::EndMenu();
        }
        if (debug && screen_.MenuItem("Skyring")) later([this] { OpenDialPad(*this); });
    }
    if (editorMenus_) {
        if (screen_.BeginMenu("Povrch")) {
            for (const EditorMenuEntry& entry : EditorTerrainMenu) {
                const bool chosen = world_.EditorTerrain == entry.Terrain;
                if (ImGui::MenuItem(entry.Caption, nullptr, chosen)) {
                    const uint8_t terrain = entry.Terrain;
                    later([this, terrain] { PerformAction(world_, action::EditorTerrain{terrain}); });
                }
                screen_.RememberItem(entry.Caption);
            }
            ImGui::EndMenu();
        }
        if (screen_.BeginMenu("Vymazani")) {
            for (const EditorMenuEntry& entry : EditorResetMenu) {
                if (screen_.MenuItem(entry.Caption)) {
                    const uint8_t terrain = entry.Terrain;
                    later([this, terrain] { PerformAction(world_, action::EditorReset{terrain}); });
                }
            }
            ImGui::EndMenu();
        }
    }
    if (screen_.MenuItem("Nastavení")) later([this] { OpenSettings(); });
    if (screen_.MenuItem("O programu")) later([this] { OpenAboutWindow(*this); });
    ImGui::EndMainMenuBar();
}

}  // namespace skyring::screen
