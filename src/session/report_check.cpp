// The checks of a bug report's values. See report_check.h.
#include "session/report_check.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "panels/city_window.h"
#include "play/nuclear.h"

namespace skyring {

namespace {

std::string Number(int64_t value) { return std::to_string(value); }

// The squares the map view can show and a click can hit: the playing area with the first row
// and column of its margin.
std::string SquareProblem(int64_t x, int64_t y, int32_t sizeX, int32_t sizeY) {
    if (x >= 0 && x <= sizeX && y >= 0 && y <= sizeY) return {};
    return "the square (" + Number(x) + ", " + Number(y) + ") is not on the map of " + Number(sizeX) + " x " +
           Number(sizeY);
}

std::string TerrainProblem(int64_t terrain, const RuleSet& rules) {
    if (terrain >= 1 && terrain <= RuleSet::Count(rules.TerrainTypes)) return {};
    return "the terrain " + Number(terrain) + " is not in the rule set (" + Number(RuleSet::Count(rules.TerrainTypes)) +
           " terrain types)";
}

// A unit number of the game, or 0 for none.
std::string UnitProblem(const char* what, int64_t unit, const GameState& game) {
    const int64_t last = int64_t(game.Units.size()) - 1;
    if (unit >= 0 && unit <= last) return {};
    return std::string(what) + " " + Number(unit) + " is no unit of the game (it has " + Number(std::max<int64_t>(last, 0)) +
           ")";
}

// What a city window can show under its unit pictures: player 1's units, or nothing.
std::string ShownUnitProblem(int64_t unit, const GameState& game) {
    if (unit == 0) return {};
    if (unit > 0 && unit < int64_t(game.Units.size()) && game.Units[size_t(unit)].Owner == 1) return {};
    return "the city window shows unit " + Number(unit) + ", which is no unit of player 1";
}

// Checks one action; an action without numbers of the world is always fine.
struct ActionCheck {
    const GameWorld& world;
    const PlaySession& session;

    std::string operator()(const action::Click& a) const {
        return SquareProblem(a.X, a.Y, world.MapSizeX, world.MapSizeY);
    }
    std::string operator()(const action::CentreView& a) const {
        return SquareProblem(a.X, a.Y, world.MapSizeX, world.MapSizeY);
    }
    std::string operator()(const action::EditorTerrain& a) const { return TerrainProblem(a.Terrain, world.Rules); }
    std::string operator()(const action::EditorReset& a) const { return TerrainProblem(a.Terrain, world.Rules); }
    std::string operator()(const action::ChooseUnit& a) const {
        if (a.Picture < 1 || a.Picture > 3) return {};  // a picture the window does not have is ignored
        return ShownUnitProblem(session.CityWindowStore->ShownUnits[size_t(a.Picture)], world);
    }
    template <typename Other>
    std::string operator()(const Other&) const {
        return {};
    }
};

}  // namespace

std::optional<SessionProblem> CheckSessionAgainstGame(const InteractionState& state, const GameState& game,
                                                      const RuleSet& rules) {
    auto problem = [](const char* entry, std::string message) -> std::optional<SessionProblem> {
        if (message.empty()) return std::nullopt;
        return SessionProblem{entry, std::move(message)};
    };
    if (auto p = problem("selected", SquareProblem(state.SelectedX, state.SelectedY, game.MapSizeX, game.MapSizeY))) return p;
    if (state.CurrentPlayer < 1 || state.CurrentPlayer > game.PlayerCount)
        return SessionProblem{"player", "player " + Number(state.CurrentPlayer) + " is not in the game (it has " +
                                            Number(game.PlayerCount) + " players)"};
    if (state.EditorTerrain)
        if (auto p = problem("editor", TerrainProblem(*state.EditorTerrain, rules))) return p;

    const CombatState& combat = state.Combat;
    for (const auto& [what, unit] : {std::pair<const char*, int64_t>{"the attacker", combat.Attacker},
                                     {"the defender", combat.Defender},
                                     {"the bomb", combat.BombUnit}})
        if (auto p = problem("combat", UnitProblem(what, unit, game))) return p;
    if (combat.ExplosionFrame >= ExplosionFrames)
        return SessionProblem{"combat", "the explosion frame " + Number(combat.ExplosionFrame) + " is beyond the last, " +
                                            Number(ExplosionFrames - 1)};

    const CityWindowState& window = state.CityWindow;
    if (window.PickedWorker > FirstGroupPick + 2)
        return SessionProblem{"square-window", "the picked worker " + Number(window.PickedWorker) +
                                                   " is neither a work-area slot (1 .. 13) nor a group (14 .. 16)"};
    if (window.PickedCity < 0) return SessionProblem{"square-window", "the city " + Number(window.PickedCity) + " is no city"};
    for (int picture = 1; picture <= 3; ++picture) {
        const int64_t unit = window.ShownUnits[size_t(picture)];
        // A closed window keeps the numbers of its last opening, maybe of another game.
        const std::string message = state.CityWindowOpen ? ShownUnitProblem(unit, game)
                                    : unit < 0 ? "the unit " + Number(unit) + " is no unit"
                                               : std::string();
        if (auto p = problem("square-window", message)) return p;
    }
    return std::nullopt;
}

std::string CheckActionAgainstWorld(const GameWorld& world, const PlaySession& session, const PlayerAction& action) {
    return std::visit(ActionCheck{world, session}, action);
}

}  // namespace skyring
