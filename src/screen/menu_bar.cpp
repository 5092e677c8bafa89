// The main window's menu bar. Which entries show depends on the game (title screen: none; a
// game: the game menus; the map editor: "Povrch" and "Vymazani") and on the debug switch.
// Labels are in the player's language; a menu item keeps no state, so its id may follow them.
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
#include "world/language.h"

namespace skyring::screen {

namespace {

// A translated label with a fixed suffix that tells two items of the same words apart.
std::string Item(const char* label, const char* suffix) { return std::string(label) + suffix; }

}  // namespace

void MainWindow::DrawMenuBar() {
    if (!ImGui::BeginMainMenuBar()) return;
    menuHeight_ = int(ImGui::GetWindowSize().y);
    const bool debug = world_.Options.On(SwitchDebugMenus);
    auto later = [this](std::function<void()> work) { screen_.Defer(std::move(work)); };

    if (screen_.BeginMenu(Tr("Menu"))) {
        if (!world_.MapEditorMode && screen_.MenuItem(Tr("Nová hra"))) later([this] { NewGame(false); });
        if (screen_.MenuItem(Tr("Uložit hru"))) later([this] { SaveGameDialog(); });
        if (screen_.MenuItem(Tr("Nahrát hru"))) later([this] { LoadGameDialog(); });
        if (screen_.MenuItem(Item(Tr("Nastavení"), "##menu").c_str())) later([this] { OpenSettings(); });
        if (screen_.MenuItem(Tr("Chyby v programu"))) later([this] { OpenKnownProblemsWindow(*this); });
        if (!titleShown_ && screen_.MenuItem(Tr("Hlášení o chybě"))) later([this] { WriteBugReportFromMenu(*this); });
        if (screen_.MenuItem(Item(Tr("O programu"), "##menu").c_str())) later([this] { OpenAboutWindow(*this); });
        ImGui::Separator();
        if (screen_.MenuItem(Tr("Konec"))) later([this] { Exit(); });
        ImGui::EndMenu();
    }
    if (gameMenus_) {
        if (screen_.MenuItem(Tr("Konec kola"))) later([this] { EndTurns(1); });
        if (debug && screen_.MenuItem(Tr("10 rok"))) later([this] { EndTurns(120); });
        if (debug && screen_.MenuItem(Tr("1 Rok"))) later([this] { EndTurns(12); });
        if (screen_.MenuItem(Tr("Výzkum"))) later([this] { OpenResearchWindow(*this); });
        if (screen_.MenuItem(Tr("Zprávy"))) later([this] { OpenMessageLog(*this); });
        if (screen_.BeginMenu(Tr("Přehled"))) {
            if (screen_.MenuItem(Tr("Znečištění"))) later([this] { OpenPollutionMap(*this); });
            // The overview of all nations shows what a player should not know: a debugging aid.
            if (debug && screen_.MenuItem(Tr("Ostatni"))) later([this] { OpenOverviewWindow(*this); });
            ImGui::EndMenu();
        }
        if (debug && screen_.MenuItem("Skyring")) later([this] { OpenDialPad(*this); });
    }
    if (editorMenus_) {
        if (screen_.BeginMenu(Tr("Povrch"))) {
            // The entries are the rule set's terrain names.
            for (const EditorMenuEntry& entry : EditorTerrainMenu) {
                const bool chosen = world_.EditorTerrain == entry.Terrain;
                const std::string caption = TrName(entry.Caption);
                if (ImGui::MenuItem(caption.c_str(), nullptr, chosen)) {
                    const uint8_t terrain = entry.Terrain;
                    later([this, terrain] { PerformAction(world_, action::EditorTerrain{terrain}); });
                }
                screen_.RememberItem(caption);
            }
            ImGui::EndMenu();
        }
        if (screen_.BeginMenu(Tr("Vymazani"))) {
            for (const EditorMenuEntry& entry : EditorResetMenu) {
                if (screen_.MenuItem(Tr(entry.Caption))) {
                    const uint8_t terrain = entry.Terrain;
                    later([this, terrain] { PerformAction(world_, action::EditorReset{terrain}); });
                }
            }
            ImGui::EndMenu();
        }
    }
    if (screen_.MenuItem(Tr("Nastavení"))) later([this] { OpenSettings(); });
    if (screen_.MenuItem(Tr("O programu"))) later([this] { OpenAboutWindow(*this); });
    ImGui::EndMainMenuBar();
}

}  // namespace skyring::screen
