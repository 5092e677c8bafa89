// The player's actions as a small vocabulary: every key, click, menu entry and window button
// that changes the game, one struct each with the arguments it carries. The front end performs
// them through PerformAction (session/perform_action.h), the recorder keeps them, a bug report
// writes them as one readable line each and the replay reads them back.
//
// Each struct names its line in actions.txt (Name) and lists its arguments in the order that
// line writes them (Fields); the text form is built from these alone, so adding an action is
// adding a struct here, to the variant below and to PerformAction.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "world/settings.h"

namespace skyring {

namespace action {

// A typed character on the map screen (the map keys, Enter = 13).
struct Key {
    static constexpr const char* Name = "key";
    uint8_t Code = 0;
    template <class F> void Fields(F&& field) { field(Code); }
};

// A left click that hit map square (X, Y).
struct Click {
    static constexpr const char* Name = "click";
    int32_t X = 0;
    int32_t Y = 0;
    template <class F> void Fields(F&& field) {
        field(X);
        field(Y);
    }
};

// The view origin dragged to (OriginX, OriginY) with the right button.
struct View {
    static constexpr const char* Name = "view";
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    template <class F> void Fields(F&& field) {
        field(OriginX);
        field(OriginY);
    }
};

// A click on the minimap: the view centres on map square (X, Y).
struct CentreView {
    static constexpr const char* Name = "centre";
    int32_t X = 0;
    int32_t Y = 0;
    template <class F> void Fields(F&& field) {
        field(X);
        field(Y);
    }
};

// The settings window stored these settings (on closing it, or the music box at once).
struct ChangeSettings {
    static constexpr const char* Name = "settings";
    Settings Options;
    template <class F> void Fields(F&& field) {
        for (int n = 1; n <= LastSwitch; ++n) field(Options.Switches[n]);
        for (int n = 1; n <= LastNumber; ++n) field(Options.Numbers[n]);
    }
};

// "Konec kola" (1 month), "1 Rok" (12), "10 rok" (120).
struct EndTurns {
    static constexpr const char* Name = "end-turn";
    int32_t Months = 1;
    template <class F> void Fields(F&& field) { field(Months); }
};

// The map drew one frame of a nuclear explosion.
struct ExplosionFrame {
    static constexpr const char* Name = "explosion-frame";
    template <class F> void Fields(F&&) {}
};

// The city window opened on the selected square, and closed.
struct CityWindowOpen {
    static constexpr const char* Name = "square-open";
    template <class F> void Fields(F&&) {}
};
struct CityWindowClose {
    static constexpr const char* Name = "square-close";
    template <class F> void Fields(F&&) {}
};

// A click on work-area slot 1..13.
struct WorkArea {
    static constexpr const char* Name = "work-area";
    int32_t Slot = 0;
    template <class F> void Fields(F&& field) { field(Slot); }
};

// A click on specialist group 1..3 (money, science, happiness).
struct SpecialistGroup {
    static constexpr const char* Name = "specialists";
    int32_t Group = 0;
    template <class F> void Fields(F&& field) { field(Group); }
};

// "Dalsi" and "Predchozi" under the city window's unit pictures.
struct UnitsNext {
    static constexpr const char* Name = "units-next";
    template <class F> void Fields(F&&) {}
};
struct UnitsPrevious {
    static constexpr const char* Name = "units-previous";
    template <class F> void Fields(F&&) {}
};

// A click on unit picture 1..3 of the city window.
struct ChooseUnit {
    static constexpr const char* Name = "choose-unit";
    int32_t Picture = 0;
    template <class F> void Fields(F&& field) { field(Picture); }
};

// "Postavit" on entry (1-based) of the quick-building list.
struct QuickBuild {
    static constexpr const char* Name = "quick-build";
    int32_t Entry = 0;
    template <class F> void Fields(F&& field) { field(Entry); }
};

// The builder buttons "Postavit mesto", "Postavit pole", "Postavit cestu", and "Urychlit".
struct FoundCity {
    static constexpr const char* Name = "found-city";
    template <class F> void Fields(F&&) {}
};
struct BuildField {
    static constexpr const char* Name = "build-field";
    template <class F> void Fields(F&&) {}
};
struct BuildRoad {
    static constexpr const char* Name = "build-road";
    template <class F> void Fields(F&&) {}
};
struct BuyProduction {
    static constexpr const char* Name = "buy";
    template <class F> void Fields(F&&) {}
};

// The production menu: opened ("Upravit vyrobu"), its buttons with the selected line (-1 none),
// closed.
struct ProductionOpen {
    static constexpr const char* Name = "production-open";
    template <class F> void Fields(F&&) {}
};
struct ProductionStart {
    static constexpr const char* Name = "production-start";
    int32_t Line = -1;
    template <class F> void Fields(F&& field) { field(Line); }
};
struct ProductionQueue {
    static constexpr const char* Name = "production-queue";
    int32_t Line = -1;
    template <class F> void Fields(F&& field) { field(Line); }
};
struct ProductionCancel {
    static constexpr const char* Name = "production-cancel";
    int32_t Line = -1;
    template <class F> void Fields(F&& field) { field(Line); }
};
struct ProductionClose {
    static constexpr const char* Name = "production-close";
    template <class F> void Fields(F&&) {}
};

// "OK" of the research-choice window with research field 1..8 chosen (0 none).
struct Research {
    static constexpr const char* Name = "research";
    int32_t Field = 0;
    template <class F> void Fields(F&& field) { field(Field); }
};

// The map editor's "Povrch" menu: the terrain a click paints.
struct EditorTerrain {
    static constexpr const char* Name = "editor-terrain";
    uint8_t Terrain = 0;
    template <class F> void Fields(F&& field) { field(Terrain); }
};

// The map editor's "Vymazani" menu: every square of the map gets the terrain.
struct EditorReset {
    static constexpr const char* Name = "editor-reset";
    uint8_t Terrain = 0;
    template <class F> void Fields(F&& field) { field(Terrain); }
};

}  // namespace action

using PlayerAction =
    std::variant<action::Key, action::Click, action::View, action::CentreView, action::ChangeSettings, action::EndTurns,
                 action::ExplosionFrame, action::CityWindowOpen, action::CityWindowClose, action::WorkArea,
                 action::SpecialistGroup, action::UnitsNext, action::UnitsPrevious, action::ChooseUnit,
                 action::QuickBuild, action::FoundCity, action::BuildField, action::BuildRoad, action::BuyProduction,
                 action::ProductionOpen, action::ProductionStart, action::ProductionQueue, action::ProductionCancel,
                 action::ProductionClose, action::Research, action::EditorTerrain, action::EditorReset>;

// The action's name in the text form ("key", "end-turn", ...).
const char* ActionName(const PlayerAction& action);
// Whether two actions are the same action with the same arguments.
bool SameAction(const PlayerAction& a, const PlayerAction& b);

// What the player decided while an action ran: the answer to a question, the way a combat
// window was left, or a frame of an explosion the map drew in between (with the month
// counter it was drawn in).
enum class ResponseKind : uint8_t { Answer, Combat, Frame };
enum class CombatDecision : int64_t { Cancel = 0, Attack = 1, Nuclear = 2 };

struct ActionResponse {
    ResponseKind Kind = ResponseKind::Answer;
    int64_t Value = 0;
    bool operator==(const ActionResponse&) const = default;
};

struct RecordedAction {
    PlayerAction Action;
    std::vector<ActionResponse> Responses;
    int Line = 0;  // of actions.txt, when read from it (for messages)
    bool operator==(const RecordedAction& other) const {
        return SameAction(Action, other.Action) && Responses == other.Responses;
    }
};

// One line per action, its arguments as whole numbers, the responses indented below it:
//   key 101
//   end-turn 1
//     answer yes
//     combat attack
std::string ActionsToText(const std::vector<RecordedAction>& actions);
// Reads that text back (also what older versions of the game wrote). Throws FileError naming
// `fileName`, the line and what is wrong: an unknown action, a missing or extra argument, or
// one that does not fit its field.
std::vector<RecordedAction> ActionsFromText(const std::string& text, const std::string& fileName);

}  // namespace skyring
