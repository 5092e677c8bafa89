// The checks of a bug report's values. See report_check.h.
#include "session/report_check.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "panels/city_window.h"
#include "play/nuclear.h"

namespace skyring {

namespace {

// The squares the map view can show and a click can hit: the playing area with the first row
// and column of its margin.
Phrase SquareProblem(int64_t x, int64_t y, int32_t sizeX, int32_t sizeY) {
    if (x >= 0 && x <= sizeX && y >= 0 && y <= sizeY) return {};
    return Say("pole ({1}, {2}) není na mapě {3} × {4}", x, y, sizeX, sizeY);
}

Phrase TerrainProblem(int64_t terrain, const RuleSet& rules) {
    if (terrain >= 1 && terrain <= RuleSet::Count(rules.TerrainTypes)) return {};
    return Say("povrch {1} pravidla hry neznají (mají {2} druhů povrchu)", terrain, RuleSet::Count(rules.TerrainTypes));
}

// A unit number of the game, or 0 for none. `form` says whose number it is, with the number
// and the last unit of the game as its gaps.
Phrase UnitProblem(const char* form, int64_t unit, const GameState& game) {
    const int64_t last = int64_t(game.Units.size()) - 1;
    if (unit >= 0 && unit <= last) return {};
    return Say(form, unit, std::max<int64_t>(last, 0));
}

// What a city window can show under its unit pictures: player 1's units, or nothing.
Phrase ShownUnitProblem(int64_t unit, const GameState& game) {
    if (unit == 0) return {};
    if (unit > 0 && unit < int64_t(game.Units.size()) && game.Units[size_t(unit)].Owner == 1) return {};
    return Say("okno města ukazuje jednotku {1}, která není jednotkou hráče 1", unit);
}

// Checks one action; an action without numbers of the world is always fine.
struct ActionCheck {
    const GameWorld& world;
    const PlaySession& session;

    Phrase operator()(const action::Click& a) const {
        return SquareProblem(a.X, a.Y, world.MapSizeX, world.MapSizeY);
    }
    Phrase operator()(const action::CentreView& a) const {
        return SquareProblem(a.X, a.Y, world.MapSizeX, world.MapSizeY);
    }
    Phrase operator()(const action::EditorTerrain& a) const { return TerrainProblem(a.Terrain, world.Rules); }
    Phrase operator()(const action::EditorReset& a) const { return TerrainProblem(a.Terrain, world.Rules); }
    Phrase operator()(const action::ChooseUnit& a) const {
        if (a.Picture < 1 || a.Picture > 3) return {};  // a picture the window does not have is ignored
        return ShownUnitProblem(session.CityWindowStore->ShownUnits[size_t(a.Picture)], world);
    }
    template <typename Other>
    Phrase operator()(const Other&) const {
        return {};
    }
};

}  // namespace

std::optional<SessionProblem> CheckSessionAgainstGame(const InteractionState& state, const GameState& game,
                                                      const RuleSet& rules) {
    auto problem = [](const char* entry, Phrase message) -> std::optional<SessionProblem> {
        if (message.Empty()) return std::nullopt;
        return SessionProblem{entry, std::move(message)};
    };
    if (auto p = problem("selected", SquareProblem(state.SelectedX, state.SelectedY, game.MapSizeX, game.MapSizeY))) return p;
    if (state.CurrentPlayer < 1 || state.CurrentPlayer > game.PlayerCount)
        return SessionProblem{"player", Say("hráč {1} ve hře není (počet hráčů: {2})", state.CurrentPlayer, game.PlayerCount)};
    if (state.EditorTerrain)
        if (auto p = problem("editor", TerrainProblem(*state.EditorTerrain, rules))) return p;

    const CombatState& combat = state.Combat;
    for (const auto& [form, unit] :
         {std::pair<const char*, int64_t>{TrLater("útočník {1} není jednotkou hry (poslední má číslo {2})"), combat.Attacker},
          {TrLater("obránce {1} není jednotkou hry (poslední má číslo {2})"), combat.Defender},
          {TrLater("bomba {1} není jednotkou hry (poslední má číslo {2})"), combat.BombUnit}})
        if (auto p = problem("combat", UnitProblem(form, unit, game))) return p;
    if (combat.ExplosionFrame >= ExplosionFrames)
        return SessionProblem{"combat", Say("snímek výbuchu {1} je až za posledním, {2}", int(combat.ExplosionFrame),
                                            ExplosionFrames - 1)};

    const CityWindowState& window = state.CityWindow;
    if (window.PickedWorker > FirstGroupPick + 2)
        return SessionProblem{"square-window", Say("vybraný pracovník {1} není ani místo pracovní oblasti (1 .. 13), ani skupina (14 .. 16)",
                                                   int(window.PickedWorker))};
    if (window.PickedCity < 0) return SessionProblem{"square-window", Say("město {1} neexistuje", window.PickedCity)};
    for (int picture = 1; picture <= 3; ++picture) {
        const int64_t unit = window.ShownUnits[size_t(picture)];
        // A closed window keeps the numbers of its last opening, maybe of another game.
        const Phrase message = state.CityWindowOpen ? ShownUnitProblem(unit, game)
                               : unit < 0              ? Say("jednotka {1} neexistuje", unit)
                                                       : Phrase();
        if (auto p = problem("square-window", message)) return p;
    }
    return std::nullopt;
}

Phrase CheckActionAgainstWorld(const GameWorld& world, const PlaySession& session, const PlayerAction& action) {
    return std::visit(ActionCheck{world, session}, action);
}

}  // namespace skyring
