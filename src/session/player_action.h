// The player's actions as a small vocabulary: every key, click and window button the player
// can use, named as the engine operation it runs, with its arguments. The front end performs
// them through PerformAction (session/perform_action.h), the recorder keeps them, a bug
// report writes them as text and the replay reads them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skyring {

enum class ActionKind : uint8_t {
    Key,               // a typed character on the map screen: code
    Click,             // a left click on map square x y
    View,              // the view origin moved by the screen alone (dragging, minimap): x y
    Settings,          // the settings window changed the settings: 30 switches, 5 numbers
    EndTurns,          // "Konec kola" 1, "1 Rok" 12, "10 rok" 120: months
    ExplosionFrame,    // the map drew one frame of a nuclear explosion
    SquareOpen,        // the square and city window opened on the selected square
    SquareClose,
    WorkArea,          // a click on work-area slot: slot
    SpecialistGroup,   // a click on specialist group: group
    UnitsNext,         // "Dalsi"
    UnitsPrevious,     // "Predchozi"
    ChooseUnit,        // a click on unit picture: picture 1..3
    QuickBuild,        // "Postavit" on the quick-building list: entry
    FoundCity,         // "Postavit mesto"
    BuildField,        // "Postavit pole"
    BuildRoad,         // "Postavit cestu"
    BuyProduction,     // "Urychlit"
    ProductionOpen,    // the production menu opened ("Upravit vyrobu")
    ProductionStart,   // "Začít stavět" with the selected line (-1 none): line
    ProductionQueue,   // "Přidat do fronty": line
    ProductionCancel,  // "Stornuj vyrobu": line
    ProductionClose,
    Research,          // "OK" of the research-choice window: field (0 none)
};

struct PlayerAction {
    ActionKind Kind = ActionKind::Key;
    std::vector<int64_t> Args;

    bool operator==(const PlayerAction&) const = default;
};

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
    bool operator==(const RecordedAction&) const = default;
};

// The action's name in the text form ("key", "end-turn", ...) and how many arguments it has.
const char* ActionName(ActionKind kind);
size_t ActionArgCount(ActionKind kind);

// One line per action, the responses indented below it:
//   key 101
//   end-turn 1
//     answer yes
//     combat attack
std::string ActionsToText(const std::vector<RecordedAction>& actions);
// Reads that text back. Throws FileError naming `fileName`, the line and what is wrong.
std::vector<RecordedAction> ActionsFromText(const std::string& text, const std::string& fileName);

}  // namespace skyring
