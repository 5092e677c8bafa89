// The text form of the player's actions. See player_action.h.
#include "session/player_action.h"

#include <sstream>

#include "world/text_file.h"

namespace skyring {

namespace {

struct ActionInfo {
    ActionKind Kind;
    const char* Name;
    size_t Args;
};

constexpr ActionInfo Actions[] = {
    {ActionKind::Key, "key", 1},
    {ActionKind::Click, "click", 2},
    {ActionKind::View, "view", 2},
    {ActionKind::Settings, "settings", 35},
    {ActionKind::EndTurns, "end-turn", 1},
    {ActionKind::ExplosionFrame, "explosion-frame", 0},
    {ActionKind::SquareOpen, "square-open", 0},
    {ActionKind::SquareClose, "square-close", 0},
    {ActionKind::WorkArea, "work-area", 1},
    {ActionKind::SpecialistGroup, "specialists", 1},
    {ActionKind::UnitsNext, "units-next", 0},
    {ActionKind::UnitsPrevious, "units-previous", 0},
    {ActionKind::ChooseUnit, "choose-unit", 1},
    {ActionKind::QuickBuild, "quick-build", 1},
    {ActionKind::FoundCity, "found-city", 0},
    {ActionKind::BuildField, "build-field", 0},
    {ActionKind::BuildRoad, "build-road", 0},
    {ActionKind::BuyProduction, "buy", 0},
    {ActionKind::ProductionOpen, "production-open", 0},
    {ActionKind::ProductionStart, "production-start", 1},
    {ActionKind::ProductionQueue, "production-queue", 1},
    {ActionKind::ProductionCancel, "production-cancel", 1},
    {ActionKind::ProductionClose, "production-close", 0},
    {ActionKind::Research, "research", 1},
};

const ActionInfo* InfoOf(ActionKind kind) {
    for (const ActionInfo& info : Actions)
        if (info.Kind == kind) return &info;
    return nullptr;
}

struct NamedValue {
    int64_t Value;
    const char* Name;
};
constexpr NamedValue Answers[] = {{1, "yes"}, {0, "no"}};
constexpr NamedValue Decisions[] = {
    {int64_t(CombatDecision::Attack), "attack"},
    {int64_t(CombatDecision::Cancel), "cancel"},
    {int64_t(CombatDecision::Nuclear), "nuclear"},
};

template <size_t N>
const char* NameOf(const NamedValue (&table)[N], int64_t value) {
    for (const NamedValue& entry : table)
        if (entry.Value == value) return entry.Name;
    return "?";
}

template <size_t N>
std::optional<int64_t> ValueOf(const NamedValue (&table)[N], const std::string& name) {
    for (const NamedValue& entry : table)
        if (name == entry.Name) return entry.Value;
    return std::nullopt;
}

std::optional<int64_t> Number(const std::string& word) {
    try {
        size_t used = 0;
        const long long value = std::stoll(word, &used);
        if (used == word.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

const char* ActionName(ActionKind kind) {
    const ActionInfo* info = InfoOf(kind);
    return info ? info->Name : "?";
}

size_t ActionArgCount(ActionKind kind) {
    const ActionInfo* info = InfoOf(kind);
    return info ? info->Args : 0;
}

std::string ActionsToText(const std::vector<RecordedAction>& actions) {
    std::string text =
        "# Skyring Dominion: the player's actions, one a line, oldest first. An indented line is what\n"
        "# the player decided while the action above it ran (a question's answer, how a fight was\n"
        "# left, a frame of an explosion drawn in between with its month counter).\n";
    for (const RecordedAction& recorded : actions) {
        text += ActionName(recorded.Action.Kind);
        for (int64_t arg : recorded.Action.Args) text += " " + std::to_string(arg);
        text += "\n";
        for (const ActionResponse& response : recorded.Responses) {
            switch (response.Kind) {
                case ResponseKind::Answer: text += std::string("  answer ") + NameOf(Answers, response.Value) + "\n"; break;
                case ResponseKind::Combat: text += std::string("  combat ") + NameOf(Decisions, response.Value) + "\n"; break;
                case ResponseKind::Frame: text += "  frame " + std::to_string(response.Value) + "\n"; break;
            }
        }
    }
    return text;
}

std::vector<RecordedAction> ActionsFromText(const std::string& text, const std::string& fileName) {
    std::vector<RecordedAction> actions;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& why) { throw FileError(fileName, lineNumber, why); };
    while (std::getline(lines, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;

        if (indented) {
            if (actions.empty()) fail("\"" + w[0] + "\" comes before any action");
            if (w.size() != 2) fail("\"" + w[0] + "\" needs one value");
            ActionResponse response;
            std::optional<int64_t> value;
            if (w[0] == "answer") {
                response.Kind = ResponseKind::Answer;
                value = ValueOf(Answers, w[1]);
            } else if (w[0] == "combat") {
                response.Kind = ResponseKind::Combat;
                value = ValueOf(Decisions, w[1]);
            } else if (w[0] == "frame") {
                response.Kind = ResponseKind::Frame;
                value = Number(w[1]);
            } else {
                fail("unknown decision \"" + w[0] + "\" (answer, combat or frame)");
            }
            if (!value) fail("\"" + w[1] + "\" is no value of \"" + w[0] + "\"");
            response.Value = *value;
            actions.back().Responses.push_back(response);
            continue;
        }

        const ActionInfo* info = nullptr;
        for (const ActionInfo& candidate : Actions)
            if (w[0] == candidate.Name) info = &candidate;
        if (!info) fail("unknown action \"" + w[0] + "\"");
        if (w.size() - 1 != info->Args)
            fail("\"" + w[0] + "\" needs " + std::to_string(info->Args) + " number(s), not " + std::to_string(w.size() - 1));
        RecordedAction recorded;
        recorded.Action.Kind = info->Kind;
        for (size_t i = 1; i < w.size(); ++i) {
            std::optional<int64_t> value = Number(w[i]);
            if (!value) fail("\"" + w[i] + "\" is not a whole number");
            recorded.Action.Args.push_back(*value);
        }
        actions.push_back(std::move(recorded));
    }
    return actions;
}

}  // namespace skyring
