// MainWindow: the game's main window. Holds the world's screen side — pictures, map view,
// minimap, music, title screen, menus — and the commands of the menus and the title screen
// (new game, load, save, end of turn, settings, exit). Everything a player does reaches the
// world through a named engine operation called from here or from a window.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "screen/assets.h"
#include "screen/map_view.h"
#include "screen/minimap.h"
#include "screen/music.h"
#include "screen/notice_board.h"
#include "screen/screen.h"
#include "screen/screen_user_interface.h"
#include "screen/title_screen.h"
#include "session/logging_user_interface.h"
#include "setup/preferences_file.h"
#include "world/world.h"

namespace skyring::screen {

struct GameStartOptions {
    std::string Root;                          // the folder that holds Data/ ("" = the working folder)
    std::string SettingsFile = "nastaveni.vlk";  // beside Data/ (or an absolute path)
    std::string SaveFolder;                    // what the open and save dialogs list ("" = PlayerFolder)
    std::string PlayerFolder;                  // Autosave/, Hlaseni/, LOG.txt ("" = Root)
    ScreenOptions Window;
    bool Music = true;                         // tests leave the sound device alone
    bool WriteSettingsOnExit = true;           // a screenshot run leaves the settings alone
    std::optional<uint64_t> Seed;              // seeded generator (tests, replays)
};

class MainWindow : public ScreenContent {
public:
    MainWindow(GameWorld& world, Screen& screen);
    ~MainWindow() override;

    // Start-up: settings, display settings, the rule set, every picture list and
    // the music count; then the title screen. The screen must be open.
    void Create(const GameStartOptions& options);

    GameWorld& World() { return world_; }
    Screen& GetScreen() { return screen_; }
    const GameAssets& Assets() const { return assets_; }
    MapView& Map() { return mapView_; }
    Minimap& GetMinimap() { return minimap_; }
    ScreenUserInterface& Ui() { return *ui_; }
    const std::string& SettingsPath() const { return settingsPath_; }
    const std::string& Root() const { return root_; }
    const std::string& SaveFolder() const { return saveFolder_; }
    const std::string& PlayerFolder() const { return playerFolder_; }
    TitleScreen& Title() { return title_; }
    // Our preferences (predvolby.txt): presentation only, never recorded.
    const Preferences& Prefs() const { return prefs_; }
    // Changes the preferences and rewrites the file; a failure is said in a box.
    void SetPrefs(const Preferences& prefs);
    const std::string& PreferencesPath() const { return preferencesPath_; }
    NoticeBoard& Notices() { return notices_; }

    // ---- Commands of the title screen and the menus ---------------------------------------
    void NewGame(bool mapEditor);          // "Nová hra" / "Editor mapy": NewMapWindow
    void LoadGameDialog();                 // "Nahrát hru"
    bool SaveGameDialog();                 // "Uložit hru"; true when saved
    bool LoadGameFrom(const std::string& path);  // false: refused, the message shown
    bool SaveGameTo(const std::string& path);  // a notice says where it was saved
    void EndTurns(int months);             // "Konec kola" 1, "1 Rok" 12, "10 rok" 120
    void OpenSettings();                   // SettingsWindow
    // "Konec" (title screen and menu) / the window's close box: settings written, program ends; after changes
    // since the last save, load or new game it asks "Uložit hru před ukončením?" first.
    void Exit();
    // Whether the game may be left: true when nothing is unsaved, or the player saved or said
    // "Ne"; false for "Storno" (or a save dialog left without saving).
    bool ConfirmLeaving();
    // Whether a new game or a load may start; otherwise says which rule file failed.
    bool RulesReady();

    // ---- The screen -------------------------------------------------------------------------
    bool TitleShown() const { return titleShown_; }
    // Whether the hovered square's tooltip was drawn in the last frame (tests).
    bool TooltipShown() const { return tooltipShown_; }
    // After a new game or a load: hide the title, size the map view by the settings, start the
    // map timer (not in the map editor), show the menus, draw the minimap.
    void ShowGameScreen();
    // Map view and side panel sizes from settings number 3 (1: 900 x 700, 2: 1100 x 1000).
    void ApplyViewSize();
    int MenuHeight() const { return menuHeight_; }
    int MapLeft() const { return 0; }
    int MapTop() const { return menuHeight_; }
    int MinimapX() const { return minimapX_; }
    int MinimapY() const { return menuHeight_ + 48; }
    void RedrawMinimap();
    // Input on the map: in render-on-change mode the timer runs again for the next frame.
    void WakeMapTimer();
    // Draws the map now (outside the timer): a window that changed the world wants it seen.
    void RenderMapNow();

    // ---- Map input: typed characters and clicks ------------------------------------------
    void TypeMapKey(char key);
    void ClickMap(int surfaceX, int surfaceY);
    void ClickMinimap(int px, int py);
    void OpenCityWindow();

    // ScreenContent
    void Tick(Screen& screen) override;
    void ShowAutosaveFailure();
    void DrawSurface(Screen& screen) override;
    void DrawImGui(Screen& screen) override;
    void OnEvent(Screen& screen, const SDL_Event& event) override;
    void OnQuit(Screen& screen) override;
    bool OnCloseRequest(Screen& screen) override;

private:
    void DrawMenuBar();
    void DrawSidePanel();
    void DrawStatusTexts();
    void DrawMapMarks();       // map_overlay.cpp
    void DrawHoverTooltip();
    void DrawViewOnMinimap();
    void DrawEndTurnButton();
    void DrawNotices();
    void SaveSettingsNow();

    GameWorld& world_;
    Screen& screen_;
    std::unique_ptr<ScreenUserInterface> ui_;
    // What the engine really talks to: the screen's interface with the message log around it.
    std::unique_ptr<LoggingUserInterface> logging_;
    GameAssets assets_;
    MapView mapView_;
    Minimap minimap_;
    MusicPlayer music_;
    TitleScreen title_;
    std::string root_;
    std::string settingsPath_;
    std::string preferencesPath_;
    Preferences prefs_;
    NoticeBoard notices_;
    std::string saveFolder_;
    std::string playerFolder_;
    bool autosaveFailureShown_ = false;  // the failure in the session was shown to the player
    bool writeSettingsOnExit_ = true;
    bool titleShown_ = true;
    bool askingToLeave_ = false;
    bool gameMenus_ = false;    // "Konec kola", "Výzkum", ... (not in the map editor)
    bool editorMenus_ = false;  // "Povrch", "Vymazani"
    int menuHeight_ = 21;
    int minimapX_ = 900;
    SDL_Texture* mapTexture_ = nullptr;
    bool mapTextureDirty_ = true;
    bool mapDrawnOnce_ = false;
    // The hovered square and since when the cursor rests on it (the screen's clock).
    int hoverX_ = -1, hoverY_ = -1, hoverMouseX_ = -1, hoverMouseY_ = -1;
    uint64_t hoverSince_ = 0;
    bool tooltipShown_ = false;
};

}  // namespace skyring::screen
