// The session beside the world and its recorder. See play_session.h.
#include "session/play_session.h"

#include "persist/saved_game.h"

namespace skyring {

// Made on first use, so every caller of a world gets the one session stored in it; the cast takes
// world.Session to hold a PlaySession.
PlaySession& SessionOf(GameWorld& world) {
    if (!world.Session) world.Session = std::make_shared<PlaySession>();
    return *static_cast<PlaySession*>(world.Session.get());
}

// EditorTerrain is left empty here: a recording carries the editor's terrain as an editor-terrain
// action (see StartRecording), and RestoreInteraction then falls back to the default.
InteractionState CaptureInteraction(GameWorld& world) {
    PlaySession& s = SessionOf(world);
    InteractionState state;
    state.SelectedX = world.SelectedX;
    state.SelectedY = world.SelectedY;
    state.CurrentPlayer = world.CurrentPlayer;
    state.MapEditorMode = world.MapEditorMode;
    state.Combat = world.Combat;
    state.CityWindow = s.CityWindow();
    state.CityWindowOpen = s.CityWindowOpen;
    return state;
}

void RestoreInteraction(GameWorld& world, const InteractionState& state) {
    PlaySession& s = SessionOf(world);
    world.SelectedX = state.SelectedX;
    world.SelectedY = state.SelectedY;
    world.CurrentPlayer = state.CurrentPlayer;
    world.MapEditorMode = state.MapEditorMode;
    // Only older reports fill EditorTerrain; for a state captured by CaptureInteraction this gives
    // DefaultEditorTerrain, and the recorded editor-terrain action that follows sets the player's
    // choice.
    world.EditorTerrain = state.EditorTerrain.value_or(DefaultEditorTerrain);
    world.Combat = state.Combat;
    s.CityWindow() = state.CityWindow;
    s.CityWindowOpen = state.CityWindowOpen;
}

bool HasUnsavedActions(GameWorld& world) { return SessionOf(world).Unsaved; }

void MarkSaved(GameWorld& world) { SessionOf(world).Unsaved = false; }

void StartRecording(GameWorld& world) {
    PlaySession& s = SessionOf(world);
    s.Unsaved = false;
    s.Recording = true;
    s.Actions.clear();
    s.Depth = 0;
    // The start is taken after the old actions are cleared and Depth is reset, so the record holds
    // the world as it stands before its first action.
    s.Start.SavedGame = SavedGameBytes(world);
    s.Start.Random = world.Rng.State();
    s.Start.Options = world.Options;
    s.Start.Interaction = CaptureInteraction(world);
    // The terrain the editor paints is the player's choice, recorded as the choosing is.
    if (world.EditorTerrain != DefaultEditorTerrain) s.Actions.push_back({action::EditorTerrain{world.EditorTerrain}, {}});
}

void RecordAction(GameWorld& world, const PlayerAction& action) {
    PlaySession& s = SessionOf(world);
    if (!s.Recording) return;
    // Only a View straight after a View that noted no responses replaces it; once a response is
    // attached, the next View starts a new entry so the response keeps its place in the order.
    const bool dragOn = std::holds_alternative<action::View>(action) && !s.Actions.empty() &&
                        std::holds_alternative<action::View>(s.Actions.back().Action) && s.Actions.back().Responses.empty();
    if (dragOn) s.Actions.back().Action = action;
    else s.Actions.push_back({action, {}});
}

void StopRecording(GameWorld& world) {
    PlaySession& s = SessionOf(world);
    s.Recording = false;
    s.Actions.clear();
}

void NoteResponse(GameWorld& world, const ActionResponse& response) {
    PlaySession& s = SessionOf(world);
    // A decision outside any action (none of the front end's own) belongs with the last one.
    if (!s.Recording || s.Actions.empty()) return;
    s.Actions.back().Responses.push_back(response);
}

}  // namespace skyring
