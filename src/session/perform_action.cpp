// The player's actions run as engine operations, exactly as the windows run them (the city
// window lists its units afresh after each change, so the replay does too). See
// perform_action.h.
#include "session/perform_action.h"

#include <algorithm>

#include "ai/end_month.h"
#include "editor/map_editor.h"
#include "play/builder.h"
#include "play/movement.h"
#include "play/nuclear.h"
#include "session/autosave.h"
#include "session/play_session.h"
#include "session/replay.h"
#include "panels/city_window.h"
#include "panels/production_menu.h"
#include "turn/production.h"
#include "panels/research_windows.h"

namespace skyring {

namespace {

// Why a bound at all: a damaged actions.txt must not keep a replay busy for days. Ten times the
// 120 months of "10 rok", the longest run the menus offer, leaves room for any game.
constexpr int32_t MostMonths = 1200;

// One action's run: the world, the session's window state, what the caller must do afterwards.
struct Run {
    GameWorld& world;
    PlaySession& s;
    const AfterMonthHook& afterMonth;
    ActionResult result;

    bool RefreshCityUnits() {
        if (s.CityWindowOpen) ShowSquareUnits(world, s.CityWindow());
        return s.CityWindowOpen;
    }

    void operator()(const action::Key& a) { result.MapResult = HandleMapKey(world, char(a.Code)); }
    void operator()(const action::Click& a) { result.MapResult = ClickMapSquare(world, a.X, a.Y); }
    void operator()(const action::View& a) {
        world.ViewOriginX = a.OriginX;
        world.ViewOriginY = a.OriginY;
    }
    void operator()(const action::CentreView& a) { CentreViewOnSquare(world, a.X, a.Y); }
    void operator()(const action::ChangeSettings& a) { world.Options = a.Options; }
    void operator()(const action::EndTurns& a) {
        if (!world.InProgress() || world.MapEditorMode) return;
        const int32_t months = std::clamp<int32_t>(a.Months, 1, MostMonths);
        if (months == 1) {
            EndMonth(world);
            return;
        }
        for (int32_t i = 0; i < months; ++i) {
            EndMonth(world);
            if (afterMonth) {
                if (!afterMonth(int(i + 1))) return;
            } else {
                PlayRecordedFrames(world);
            }
        }
    }
    void operator()(const action::ExplosionFrame&) {
        if (world.Combat.ExplosionActive) ExplosionStep(world);
    }
    void operator()(const action::CityWindowOpen&) {
        s.CityWindowOpen = true;
        OpenCityWindow(world, s.CityWindow());
    }
    void operator()(const action::CityWindowClose&) {
        s.CityWindowOpen = false;
        CloseCityWindow(world);
    }
    void operator()(const action::WorkArea& a) {
        if (ClickWorkArea(world, s.CityWindow(), a.Slot)) result.Rebuilt = RefreshCityUnits();
    }
    void operator()(const action::SpecialistGroup& a) {
        ClickSpecialistGroup(world, s.CityWindow(), a.Group);
        RefreshCityUnits();
    }
    void operator()(const action::UnitsNext&) { NextUnitPage(world, s.CityWindow()); }
    void operator()(const action::UnitsPrevious&) { PreviousUnitPage(world, s.CityWindow()); }
    void operator()(const action::ChooseUnit& a) { result.CloseWindow = ChooseShownUnit(world, s.CityWindow(), a.Picture); }
    void operator()(const action::QuickBuild& a) {
        QuickBuild(world, a.Entry);
        RefreshCityUnits();
    }
    void operator()(const action::FoundCity&) {
        skyring::FoundCity(world);
        RefreshCityUnits();
    }
    void operator()(const action::BuildField&) {
        skyring::BuildField(world);
        RefreshCityUnits();
    }
    void operator()(const action::BuildRoad&) {
        skyring::BuildRoad(world);
        RefreshCityUnits();
    }
    void operator()(const action::BuyProduction&) {
        skyring::BuyProduction(world);
        RefreshCityUnits();
    }
    void operator()(const action::ProductionOpen&) { s.Menu = OpenProductionMenu(world); }
    void operator()(const action::ProductionStart& a) {
        SelectProductionLine(world, s.Menu, a.Line);
        StartProduction(world, s.Menu);
    }
    void operator()(const action::ProductionQueue& a) {
        SelectProductionLine(world, s.Menu, a.Line);
        AddToQueue(world, s.Menu);
    }
    void operator()(const action::ProductionCancel& a) {
        SelectProductionLine(world, s.Menu, a.Line);
        CancelProduction(world, s.Menu);
    }
    void operator()(const action::ProductionClose&) { RefreshCityUnits(); }
    void operator()(const action::Research& a) { ChooseResearchTarget(world, a.Field); }
    void operator()(const action::EditorTerrain& a) { ChooseEditorTerrain(world, a.Terrain); }
    void operator()(const action::EditorReset& a) { ResetWholeSurface(world, a.Terrain); }
};

// Looking is no change worth a question on exit: the view, windows opened, closed or paged,
// the settings (they have their own file). A key or click changes the game when it did something.
bool ChangesTheGame(const PlayerAction& action, const ActionResult& result) {
    if (std::holds_alternative<action::Key>(action) || std::holds_alternative<action::Click>(action))
        return result.MapResult == MapKeyResult::Done;
    return !(std::holds_alternative<action::View>(action) || std::holds_alternative<action::CentreView>(action) ||
             std::holds_alternative<action::ChangeSettings>(action) || std::holds_alternative<action::CityWindowOpen>(action) ||
             std::holds_alternative<action::CityWindowClose>(action) || std::holds_alternative<action::UnitsNext>(action) ||
             std::holds_alternative<action::UnitsPrevious>(action) || std::holds_alternative<action::ProductionOpen>(action) ||
             std::holds_alternative<action::ProductionClose>(action));
}

}  // namespace

ActionResult PerformAction(GameWorld& world, const PlayerAction& action) { return PerformAction(world, action, nullptr); }

ActionResult PerformAction(GameWorld& world, const PlayerAction& action, const AfterMonthHook& afterMonth) {
    PlaySession& s = SessionOf(world);
    // An autosave written while the player went on says how it went at the next action.
    CollectFinishedAutosave(world);
    if (s.Recording) {
        if (s.Depth > 0 && std::holds_alternative<action::ExplosionFrame>(action)) {
            // A frame drawn while another action runs (a window redrew the map): kept with that
            // action, with its month, so that the replay draws it at the same point.
            NoteResponse(world, {ResponseKind::Frame, world.MonthCounter});
        } else {
            RecordAction(world, action);
        }
    }
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(s.Depth);
    Run run{world, s, afterMonth, {}};
    std::visit(run, action);
    if (ChangesTheGame(action, run.result)) s.Unsaved = true;
    return run.result;
}

}  // namespace skyring
