// The session beside the world and its recorder. See play_session.h.
#include "session/play_session.h"

#include "persist/saved_game.h"

namespace skyring {

namespace {

bool SameSettings(const Settings& a, const Settings& b) { return a.Switches == b.Switches && a.Numbers == b.Numbers; }

PlayerAction SettingsAction(const Settings& options) {
    PlayerAction action{ActionKind::Settings, {}};
    for (int n = 1; n <= 30; ++n) action.Args.push_back(options.Switches[n]);
    for (int n = 1; n <= 5; ++n) action.Args.push_back(options.Numbers[n]);
    return action;
}

}  // namespace

PlaySession& SessionOf(GameWorld& world) {
    if (!world.Session) world.Session = std::make_shared<PlaySession>();
    return *world.Session;
}

InteractionState CaptureInteraction(GameWorld& world) {
    PlaySession& s = SessionOf(world);
    InteractionState state;
    state.SelectedX = world.SelectedX;
    state.SelectedY = world.SelectedY;
    state.CurrentPlayer = world.CurrentPlayer;
    state.MapEditorMode = world.MapEditorMode;
    state.EditorTerrain = world.EditorTerrain;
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
    world.EditorTerrain = state.EditorTerrain;
    world.Combat = state.Combat;
    s.CityWindow() = state.CityWindow;
    s.CityWindowOpen = state.CityWindowOpen;
}

void StartRecording(GameWorld& world) {
    PlaySession& s = SessionOf(world);
    s.Recording = true;
    s.Actions.clear();
    s.Depth = 0;
    s.Start.SavedGame = SavedGameBytes(world);
    s.Start.Random = world.Rng.State();
    s.Start.Options = world.Options;
    s.Start.Interaction = CaptureInteraction(world);
    s.LastViewX = world.ViewOriginX;
    s.LastViewY = world.ViewOriginY;
    s.LastOptions = world.Options;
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

void NoteScreenChanges(GameWorld& world) {
    PlaySession& s = SessionOf(world);
    if (!s.Recording) return;
    if (world.ViewOriginX != s.LastViewX || world.ViewOriginY != s.LastViewY)
        s.Actions.push_back({PlayerAction{ActionKind::View, {world.ViewOriginX, world.ViewOriginY}}, {}});
    if (!SameSettings(world.Options, s.LastOptions)) s.Actions.push_back({SettingsAction(world.Options), {}});
    s.LastViewX = world.ViewOriginX;
    s.LastViewY = world.ViewOriginY;
    s.LastOptions = world.Options;
}

}  // namespace skyring
