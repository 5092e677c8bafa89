// The main window's menu bar. Which entries show depends on the game (title screen: none; a
// game: the game menus; the map editor: "Povrch" and "Vymazani"), on switch 24 (the debug
// entries) and on which windows have registered themselves (window_hooks.h).
#include <functional>

#include "screen/main_window.h"
#include "screen/map_editor.h"
#include "screen/message_box.h"
#include "screen/window_hooks.h"

namespace skyring::screen {

namespace {

// A registered window's entry; nothing when no window has registered it.
void HookedItem(MainWindow& mainWindow, const char* label, const std::string& place, bool visible = true) {
    auto it = Hooks().MenuEntries.find(place);
    if (!visible || it == Hooks().MenuEntries.end()) return;
    if (mainWindow.GetScreen().MenuItem(label)) {
        auto open = it->second;
        mainWindow.GetScreen().Defer([&mainWindow, open] { open(mainWindow); });
    }
}

bool Hooked(const std::string& place) { return Hooks().MenuEntries.count(place) > 0; }

}  // namespace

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
        HookedItem(*this, "Chyby v programu", "Menu/Chyby v programu");
        HookedItem(*this, "Hlášení o chybě", "Menu/Hlášení o chybě", !titleShown_);
        HookedItem(*this, "O programu##menu", "Menu/O programu");
        ImGui::Separator();
        if (screen_.MenuItem("Exit")) later([this] { Exit(); });
        ImGui::EndMenu();
    }
    if (gameMenus_) {
        if (screen_.MenuItem("Konec kola")) later([this] { EndTurns(1); });
        if (debug && screen_.MenuItem("10 rok")) later([this] { EndTurns(120); });
        if (debug && screen_.MenuItem("1 Rok")) later([this] { EndTurns(12); });
        HookedItem(*this, "Výzkum", "Výzkum");
        HookedItem(*this, "Zprávy", "Zprávy");
        if (Hooked("Přehled/Znečištění") || (debug && Hooked("Přehled/Ostatni"))) {
            if (screen_.BeginMenu("Přehled")) {
                HookedItem(*this, "Znečištění", "Přehled/Znečištění");
                HookedItem(*this, "Ostatni", "Přehled/Ostatni", debug);
                ImGui::EndMenu();
            }
        }
        HookedItem(*this, "Skyring", "Skyring", debug);
    }
    if (editorMenus_) {
        if (screen_.BeginMenu("Povrch")) {
            for (const auto& entry : EditorTerrainMenu) {
                bool chosen = world_.EditorTerrain == entry.Terrain;
                if (ImGui::MenuItem(entry.Caption, nullptr, chosen)) {
                    uint8_t terrain = entry.Terrain;
                    later([this, terrain] { ChooseEditorTerrain(world_, terrain); });
                }
                screen_.RememberItem(entry.Caption);
            }
            ImGui::EndMenu();
        }
        if (screen_.BeginMenu("Vymazani")) {
            if (screen_.MenuItem("Nastavit celý povrch na planinu")) later([this] { ResetWholeSurface(world_, TerrainPlain); });
            if (screen_.MenuItem("Nastavit na celý povrch na moře")) later([this] { ResetWholeSurface(world_, TerrainSea); });
            ImGui::EndMenu();
        }
    }
    if (screen_.MenuItem("Nastavení")) later([this] { OpenSettings(); });
    HookedItem(*this, "O programu", "O programu");
    ImGui::EndMainMenuBar();
}

}  // namespace skyring::screen
