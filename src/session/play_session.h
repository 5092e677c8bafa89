// The session of play that lives beside the world for the whole run: the recorder of the
// player's actions since the last load or new game, the state of the windows the actions work
// on (city window, production menu), and, while a bug report is played back, the decisions
// it feeds to the replaying user interface.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "panels/city_window.h"
#include "session/player_action.h"
#include "panels/production_menu.h"
#include "world/world.h"

namespace skyring {

// An autosave being written on its worker thread; defined in autosave.cpp.
struct AutosaveWorker;

// What the rules read besides the saved game: the selected square, the calendar's player, the
// map editor, a fight or explosion in progress, the city window's kept state.
struct InteractionState {
    int32_t SelectedX = 0;
    int32_t SelectedY = 0;
    uint16_t CurrentPlayer = 1;
    bool MapEditorMode = false;
    // Reports written before the editor's terrain became an action carry it here; a recording
    // now starts with an "editor-terrain" action instead (see StartRecording).
    std::optional<uint8_t> EditorTerrain;
    CombatState Combat;
    CityWindowState CityWindow;
    bool CityWindowOpen = false;
};

// Where a recording starts: the game as a saved game, the generator, the settings and the
// interaction state.
struct RecordingStart {
    std::string SavedGame;  // the bytes of the saved game
    RandomState Random;
    Settings Options;
    InteractionState Interaction;
};

struct PlaySession {
    // ---- The recorder ----
    bool Recording = false;
    RecordingStart Start;
    std::vector<RecordedAction> Actions;
    // Actions running now (a window opened by an action performs its own actions inside).
    int Depth = 0;

    PlaySession() = default;
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // ---- The windows' state ----
    // The city window's kept state: the session's own, or the one the front end's window
    // keeps (it points this at it), so that the window and the actions share one state.
    CityWindowState OwnCityWindow;
    CityWindowState* CityWindowStore = &OwnCityWindow;
    CityWindowState& CityWindow() { return *CityWindowStore; }
    bool CityWindowOpen = false;
    ProductionMenuState Menu;

    // ---- Saving ----
    // The player changed the game since the last save, load or new game (autosaves do not
    // count): leaving the game asks first.
    bool Unsaved = false;

    // ---- Autosave ----
    // The last autosave failed and said so: a disk that stays full is reported once.
    bool AutosaveFailed = false;
    Phrase AutosaveFailure;  // what the message log says of it
    // The autosave worker (its copy of the game, a write in progress); dropping the session
    // waits for the write.
    std::shared_ptr<AutosaveWorker> Autosaving;

    // ---- Replay ----
    bool Replaying = false;
    std::deque<ActionResponse> Pending;  // decisions of the action being replayed
    std::vector<Phrase> ReplayProblems;  // what did not go as recorded
};

// The world's session, made on first use.
PlaySession& SessionOf(GameWorld& world);

InteractionState CaptureInteraction(GameWorld& world);
void RestoreInteraction(GameWorld& world, const InteractionState& state);

// Whether the player changed the game since the last save, load or new game; and the save that
// clears it (StartRecording clears it too).
bool HasUnsavedActions(GameWorld& world);
void MarkSaved(GameWorld& world);

// Starts recording afresh from the world as it is now (after a new game or a load).
void StartRecording(GameWorld& world);
void StopRecording(GameWorld& world);
// Keeps an action in the record. A view dragged on replaces a view dragged just before it: the
// drag sends one per frame, and only where it ended matters.
void RecordAction(GameWorld& world, const PlayerAction& action);
// A decision of the player while an action runs (the logging user interface notes answers and
// fights). Ignored when nothing is recorded.
void NoteResponse(GameWorld& world, const ActionResponse& response);

}  // namespace skyring
