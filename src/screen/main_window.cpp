// The main window: creation, the commands of the title screen and the menus, the switch to the game
// screen and the render tick. Drawing is in main_window_draw.cpp, the menus in menu_bar.cpp,
// input on the map in map_input.cpp.
#include "screen/main_window.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "ai/end_month.h"
#include "persist/saved_game.h"
#include "play/nuclear.h"
#include "screen/file_dialog.h"
#include "screen/message_box.h"
#include "screen/month_report_window.h"
#include "screen/new_map_window.h"
#include "screen/progress_window.h"
#include "screen/settings_window.h"
#include "session/autosave.h"
#include "session/file_messages.h"
#include "session/perform_action.h"
#include "session/play_session.h"
#include "setup/settings_file.h"
#include "setup/start_up.h"
#include "world/language.h"
#include "world/phrase.h"
#include "world/rule_tables.h"
#include "world/text_file.h"

namespace skyring::screen {

MainWindow::MainWindow(GameWorld& world, Screen& screen)
    : world_(world), screen_(screen), ui_(std::make_unique<ScreenUserInterface>(*this)),
      logging_(std::make_unique<LoggingUserInterface>(world, *ui_)) {
    world_.Ui = logging_.get();
}

MainWindow::~MainWindow() {
    if (mapTexture_) SDL_DestroyTexture(mapTexture_);
    // The world outlives the window's port: leave it a silent one.
    static RecordingUserInterface silent;
    if (world_.Ui == ui_.get() || world_.Ui == logging_.get()) world_.Ui = &silent;
}

void MainWindow::Create(const GameStartOptions& options) {
    root_ = options.Root;
    bool absolute = !options.SettingsFile.empty() && options.SettingsFile[0] == '/';
    settingsPath_ = root_.empty() || absolute ? options.SettingsFile : root_ + "/" + options.SettingsFile;
    playerFolder_ = !options.PlayerFolder.empty() ? options.PlayerFolder : root_;
    saveFolder_ = !options.SaveFolder.empty() ? options.SaveFolder : playerFolder_.empty() ? "." : playerFolder_;
    writeSettingsOnExit_ = options.WriteSettingsOnExit;
    screen_.SetContent(this);

    // The preferences first: they hold the language, which everything after speaks.
    preferencesPath_ = PreferencesPathBeside(settingsPath_);
    const PreferencesLoad preferences = LoadPreferences(preferencesPath_);
    prefs_ = preferences.Values;
    UseLanguageOfThisProgram(ChooseLanguage(prefs_, [](const char* name) { return std::getenv(name); }));

    // The start the headless tool shares: settings, generator, rule set, asset counts. A broken
    // settings file is named and the game goes on with the defaults; a rule set that did not
    // load is named, and no game can start until it is mended.
    StartUpOptions start;
    start.Root = root_;
    start.SettingsFile = settingsPath_;
    start.Seed = options.Seed;
    const StartUpResult started = StartUp(world_, start);
    if (!started.SettingsError.empty()) world_.UI().Error(started.SettingsProblem);
    if (!started.RulesError.empty()) world_.UI().Error(started.RulesProblem);
    screen_.SetTimerInterval(world_.Options.Numbers[NumberMapTimerInterval]);
    if (world_.Options.On(SwitchFullScreen)) screen_.SetFullScreen(true);

    // Our preferences: each bad line said once, in one box, and the defaults stand in for it.
    if (!preferences.Problems.empty()) {
        Phrase text("Soubor předvoleb obsahuje chyby; za chybné řádky platí výchozí hodnoty.");
        for (const Phrase& problem : preferences.Problems) text = Say("{1}\n{2}", text, problem);
        world_.UI().Warning(text);
    }

    LoadAssets(assets_, world_, root_);
    if (options.Music) music_.Open();

    ApplyViewSize();
    title_.Layout(screen_.Fonts(), screen_.LogicalWidth(), screen_.LogicalHeight());
    titleShown_ = true;
}

bool MainWindow::RulesReady() {
    if (world_.RulesComplete) return true;
    world_.UI().Error(Say("Pravidla hry se nenačetla celá ({1}). Novou hru ani uloženou hru nelze spustit; opravte soubor a spusťte hru znovu.",
                          world_.RulesFailure));
    return false;
}

// ---- Commands -------------------------------------------------------------------------------

void MainWindow::NewGame(bool mapEditor) {
    if (!RulesReady()) return;
    // "Editor mapy" turns the editor on for the rest of the run; the window prepares the map.
    bool editor = mapEditor || world_.MapEditorMode;
    NewMapWindow window(*this, editor);
    screen_.RunModal(window);
    if (window.Started()) ShowGameScreen();
}

void MainWindow::LoadGameDialog() {
    if (!RulesReady()) return;
    FileDialog dialog(FileDialog::Mode::Open, saveFolder_, ListAutosaves(playerFolder_));
    screen_.RunModal(dialog);
    if (dialog.ChosenPath().empty()) return;
    LoadGameFrom(dialog.ChosenPath());
}

bool MainWindow::SaveGameDialog() {
    FileDialog dialog(FileDialog::Mode::Save, saveFolder_);
    screen_.RunModal(dialog);
    if (dialog.ChosenPath().empty()) return false;
    return SaveGameTo(dialog.ChosenPath());
}

bool MainWindow::LoadGameFrom(const std::string& path) {
    if (!RulesReady()) return false;
    ReleaseAutosaveCopy(world_);  // the load holds two games already
    try {
        LoadGame(world_, path);
    } catch (const FileError& e) {
        // The player's sentence first, then what the file holds wrong, for whoever mends it.
        world_.UI().Error(LoadFailure(e));
        return false;
    }
    ShowGameScreen();
    return true;
}

bool MainWindow::SaveGameTo(const std::string& path) {
    try {
        SaveGame(world_, path, playerFolder_.empty() ? "LOG.txt" : playerFolder_ + "/LOG.txt");
    } catch (const FileError& e) {
        world_.UI().Error(SaveFailure(e));
        return false;
    }
    MarkSaved(world_);
    world_.UI().Message(Say("Hra byla uložena do souboru {1}.", path));
    return true;
}

void MainWindow::EndTurns(int months) {
    if (!world_.InProgress() || world_.MapEditorMode) return;
    const uint64_t firstEntry = world_.Log.Added();
    const int32_t firstMonth = world_.MonthCounter;
    if (months <= 1) {
        PerformAction(world_, action::EndTurns{1});
    } else {
        // The months run back to back, as one long end of turn: the map is not drawn between
        // them (an armed bomb's explosion waits for the run to end). Only the progress bar is
        // brought up to date, a few times a second, since a frame costs more than a month.
        ProgressWindow progress(months);
        screen_.PushModal(progress);
        screen_.RunFrame();
        uint64_t lastFrame = screen_.Now();
        PerformAction(world_, action::EndTurns{months}, [&](int done) {
            progress.SetDone(done, world_.MonthCounter);
            if (screen_.Now() - lastFrame >= ProgressFrameInterval) {
                screen_.RunFrame();
                lastFrame = screen_.Now();
            }
            return !screen_.Quitting();
        });
        screen_.PopModal(progress);
    }
    // Once after the whole run, written while the player goes on (Tick says how it went).
    StartAutosave(world_, playerFolder_);
    RenderMapNow();
    if (prefs_.MonthReport && !screen_.Quitting()) {
        MonthReportWindow report(BuildMonthReport(world_.Log, firstEntry, firstMonth, world_.MonthCounter - 1));
        if (!report.Report().Empty()) screen_.RunModal(report);
    }
}

void MainWindow::OpenSettings() {
    SettingsWindow window(*this);
    screen_.RunModal(window);
    ApplyViewSize();
    screen_.SetTimerInterval(world_.Options.Numbers[NumberMapTimerInterval]);
    if (!titleShown_) RenderMapNow();
}

void MainWindow::SetPrefs(const Preferences& prefs) {
    // A new language applies at once: every window puts its texts into words when drawn.
    if (prefs.ChosenLanguage != prefs_.ChosenLanguage)
        UseLanguageOfThisProgram(ChooseLanguage(prefs, [](const char* name) { return std::getenv(name); }));
    prefs_ = prefs;
    try {
        SavePreferences(prefs_, preferencesPath_);
    } catch (const FileError& e) {
        world_.UI().Error(SaveFailure(e));
    }
}

void MainWindow::Exit() {
    if (ConfirmLeaving()) screen_.Quit();
}

bool MainWindow::ConfirmLeaving() {
    if (titleShown_ || !world_.InProgress() || !HasUnsavedActions(world_)) return true;
    // One question at a time: a second close request while it is open changes nothing.
    if (askingToLeave_) return false;
    askingToLeave_ = true;
    const Reply reply = AskYesNoCancel(screen_, Tr("Uložit hru před ukončením?"));
    askingToLeave_ = false;
    switch (reply) {
        case Reply::Yes: return SaveGameDialog();  // a cancelled or failed save keeps the game
        case Reply::No: return true;
        case Reply::Cancel: return false;
    }
    return false;
}

bool MainWindow::OnCloseRequest(Screen&) { return ConfirmLeaving(); }

void MainWindow::SaveSettingsNow() {
    try {
        SaveSettings(world_.Options, settingsPath_);
    } catch (const FileError& e) {
        // The window is closing; the message still reaches the player before it does.
        ShowMessage(screen_, MessageKind::Error, SaveFailedText(e));
    }
}

void MainWindow::OnQuit(Screen&) {
    music_.Stop();
    if (writeSettingsOnExit_) SaveSettingsNow();
}

// ---- The screen -----------------------------------------------------------------------------

void MainWindow::ApplyViewSize() {
    uint16_t size = world_.Options.Numbers[NumberMapViewSize];
    if (size < 2) {
        mapView_.Resize(900, 700);
        minimapX_ = 900;
        screen_.SetLogicalSize(1024, 768);
    } else if (size == 2) {
        // 1100 x 1000 does not fit 1024 x 768: the surface grows and the window scales it.
        mapView_.Resize(1100, 1000);
        minimapX_ = 1120;
        screen_.SetLogicalSize(1280, 1024);
    } else if (mapView_.Width() == 0) {
        mapView_.Resize(900, 700);
        screen_.SetLogicalSize(1024, 768);
    }
    if (mapTexture_) {
        int w = 0, h = 0;
        SDL_QueryTexture(mapTexture_, nullptr, nullptr, &w, &h);
        if (w != mapView_.Width() || h != mapView_.Height()) {
            SDL_DestroyTexture(mapTexture_);
            mapTexture_ = nullptr;
        }
    }
    title_.Layout(screen_.Fonts(), screen_.LogicalWidth(), screen_.LogicalHeight());
    mapTextureDirty_ = true;
}

void MainWindow::ShowGameScreen() {
    titleShown_ = false;
    ApplyViewSize();
    mapView_.ResetScroll();
    gameMenus_ = !world_.MapEditorMode;
    editorMenus_ = world_.MapEditorMode;
    // A new game or a load: the bug report's record starts here.
    StartRecording(world_);
    screen_.SetTimerInterval(world_.Options.Numbers[NumberMapTimerInterval]);
    // The editor's map is drawn by the same timer, so that painting shows at once.
    screen_.SetTimerEnabled(true);
    RedrawMinimap();
    RenderMapNow();
}

void MainWindow::RedrawMinimap() { minimap_.Redraw(world_, assets_); }

void MainWindow::WakeMapTimer() {
    if (!titleShown_ && world_.Options.On(SwitchRenderOnChange)) screen_.SetTimerEnabled(true);
}

void MainWindow::RenderMapNow() {
    if (titleShown_) return;
    // A drag moves the view by whole squares: the game's view origin, changed as the player's
    // action, so that a bug report puts the view where the player left it.
    int32_t originX = world_.ViewOriginX, originY = world_.ViewOriginY;
    if (mapView_.TakeWholeCells(originX, originY)) PerformAction(world_, action::View{originX, originY});
    mapView_.RenderMap(world_, assets_, titleShown_);
    if (world_.Combat.ExplosionActive) {
        // The explosion frame over the map, then the step that advances it (and at the end
        // sets the bomb off).
        assets_.Explosion.Draw(world_.Combat.ExplosionFrame, mapView_.Surface(), 100, -100);
        PerformAction(world_, action::ExplosionFrame{});
    }
    mapTextureDirty_ = true;
    mapDrawnOnce_ = true;
}

// An autosave written in the background says how it went once it has ended. A failure is in the
// message log; the first one in a row is also shown: a player whose games stop being kept must
// know. (A failure that an action collected first is shown here too.)
void MainWindow::ShowAutosaveFailure() {
    CollectFinishedAutosave(world_);
    const PlaySession& session = SessionOf(world_);
    if (session.AutosaveFailed && !autosaveFailureShown_) ui_->Warning(session.AutosaveFailure);
    autosaveFailureShown_ = session.AutosaveFailed;
}

void MainWindow::Tick(Screen& screen) {
    music_.Tick(world_.Options.On(SwitchMusic), assets_.MusicCount, assets_.Path("Data/Hudba/"));
    ShowAutosaveFailure();
    if (titleShown_) return;
    if (mapView_.Dragging()) mapView_.DragTo(screen.MouseX() - MapLeft(), screen.MouseY() - MapTop());
    RenderMapNow();
    bool explosionWatched = world_.Combat.ExplosionActive && world_.Options.On(SwitchNuclearMaxDrawing);
    if (world_.Options.On(SwitchRenderOnChange) && !explosionWatched) screen.SetTimerEnabled(false);
}

}  // namespace skyring::screen
