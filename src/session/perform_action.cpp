// The player's actions run as engine operations, exactly as the windows run them (the square
// window lists its units afresh after each change, so the replay does too). See
// perform_action.h.
#include "session/perform_action.h"

#include <algorithm>

#include "ai/end_month.h"
#include "play/builder.h"
#include "play/nuclear.h"
#include "play/square_window.h"
#include "session/autosave.h"
#include "session/play_session.h"
#include "session/replay.h"
#include "turn/production.h"
#include "turn/research.h"

namespace skyring {

namespace {

// The most months one action may end: "10 rok" is the longest the menus offer.
constexpr int64_t MostMonths = 1200;

int64_t Arg(const PlayerAction& action, size_t i) { return i < action.Args.size() ? action.Args[i] : 0; }

bool RefreshSquareUnits(GameWorld& world, PlaySession& s) {
    if (s.CityWindowOpen) ShowSquareUnits(world, s.CityWindow());
    return s.CityWindowOpen;
}

void EndTurns(GameWorld& world, int64_t months, const AfterMonthHook& afterMonth) {
    if (!world.InProgress() || world.MapEditorMode) return;
    months = std::clamp<int64_t>(months, 1, MostMonths);
    if (months == 1) {
        EndMonth(world);
        return;
    }
    for (int64_t i = 0; i < months; ++i) {
        EndMonth(world);
        if (afterMonth) {
            if (!afterMonth(int(i + 1))) return;
        } else {
            PlayRecordedFrames(world);
        }
    }
}

ActionResult Run(GameWorld& world, PlaySession& s, const PlayerAction& action, const AfterMonthHook& afterMonth) {
    ActionResult result;
    switch (action.Kind) {
        case ActionKind::Key: result.MapResult = HandleMapKey(world, char(Arg(action, 0))); break;
        case ActionKind::Click: result.MapResult = ClickMapSquare(world, int(Arg(action, 0)), int(Arg(action, 1))); break;
        case ActionKind::View:
            world.ViewOriginX = int32_t(Arg(action, 0));
            world.ViewOriginY = int32_t(Arg(action, 1));
            break;
        case ActionKind::Settings:
            for (int n = 1; n <= 30; ++n) world.Options.Switches[n] = uint8_t(Arg(action, n - 1));
            for (int n = 1; n <= 5; ++n) world.Options.Numbers[n] = uint16_t(Arg(action, 29 + n));
            break;
        case ActionKind::EndTurns: EndTurns(world, Arg(action, 0), afterMonth); break;
        case ActionKind::ExplosionFrame:
            if (world.Combat.ExplosionActive) ExplosionStep(world);
            break;
        case ActionKind::SquareOpen:
            s.CityWindowOpen = true;
            OpenCityWindow(world, s.CityWindow());
            break;
        case ActionKind::SquareClose:
            s.CityWindowOpen = false;
            CloseCityWindow(world);
            break;
        case ActionKind::WorkArea:
            if (ClickWorkArea(world, s.CityWindow(), int(Arg(action, 0)))) result.Rebuilt = RefreshSquareUnits(world, s);
            break;
        case ActionKind::SpecialistGroup:
            ClickSpecialistGroup(world, s.CityWindow(), int(Arg(action, 0)));
            RefreshSquareUnits(world, s);
            break;
        case ActionKind::UnitsNext: NextUnitPage(world, s.CityWindow()); break;
        case ActionKind::UnitsPrevious: PreviousUnitPage(world, s.CityWindow()); break;
        case ActionKind::ChooseUnit: result.CloseWindow = ChooseShownUnit(world, s.CityWindow(), int(Arg(action, 0))); break;
        case ActionKind::QuickBuild:
            QuickBuild(world, int(Arg(action, 0)));
            RefreshSquareUnits(world, s);
            break;
        case ActionKind::FoundCity:
            FoundCity(world);
            RefreshSquareUnits(world, s);
            break;
        case ActionKind::BuildField:
            BuildField(world);
            RefreshSquareUnits(world, s);
            break;
        case ActionKind::BuildRoad:
            BuildRoad(world);
            RefreshSquareUnits(world, s);
            break;
        case ActionKind::BuyProduction:
            BuyProduction(world);
            RefreshSquareUnits(world, s);
            break;
        case ActionKind::ProductionOpen: s.Menu = OpenProductionMenu(world); break;
        case ActionKind::ProductionStart:
            SelectProductionLine(world, s.Menu, int(Arg(action, 0)));
            StartProduction(world, s.Menu);
            break;
        case ActionKind::ProductionQueue:
            SelectProductionLine(world, s.Menu, int(Arg(action, 0)));
            AddToQueue(world, s.Menu);
            break;
        case ActionKind::ProductionCancel:
            SelectProductionLine(world, s.Menu, int(Arg(action, 0)));
            CancelProduction(world, s.Menu);
            break;
        case ActionKind::ProductionClose: RefreshSquareUnits(world, s); break;
        case ActionKind::Research: ChooseResearchTarget(world, int(Arg(action, 0))); break;
    }
    return result;
}

}  // namespace

ActionResult PerformAction(GameWorld& world, const PlayerAction& action) { return PerformAction(world, action, nullptr); }

ActionResult PerformAction(GameWorld& world, const PlayerAction& action, const AfterMonthHook& afterMonth) {
    PlaySession& s = SessionOf(world);
    // An autosave written while the player went on says how it went at the next action.
    CollectFinishedAutosave(world);
    if (s.Recording) {
        if (s.Depth == 0) {
            NoteScreenChanges(world);
            s.Actions.push_back({action, {}});
        } else if (action.Kind == ActionKind::ExplosionFrame) {
            // A frame drawn while another action runs (a window redrew the map): kept with that
            // action, with its month, so that the replay draws it at the same point.
            NoteResponse(world, {ResponseKind::Frame, world.MonthCounter});
        } else {
            s.Actions.push_back({action, {}});
        }
    }
    struct DepthGuard {
        int& depth;
        explicit DepthGuard(int& d) : depth(d) { ++depth; }
        ~DepthGuard() { --depth; }
    } guard(s.Depth);
    ActionResult result = Run(world, s, action, afterMonth);
    if (s.Recording && s.Depth == 1) {
        s.LastViewX = world.ViewOriginX;
        s.LastViewY = world.ViewOriginY;
        s.LastOptions = world.Options;
    }
    return result;
}

}  // namespace skyring
