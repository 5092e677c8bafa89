// Writing, reading and playing back bug reports. See replay.h.
#include "session/replay.h"

#include <cstdio>
#include <map>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "persist/saved_game.h"
#include "panels/combat_window.h"
#include "play/combat.h"
#include "play/nuclear.h"
#include "session/perform_action.h"
#include "setup/settings_file.h"
#include "world/text_file.h"

namespace skyring {

namespace fs = std::filesystem;

namespace {

// A fight is fought to its end; the bound only keeps a broken rule set (units that lose no
// health) from hanging the replay.
constexpr int MostCombatRounds = 100000;

std::string Join(const std::string& folder, const char* name) { return (fs::path(folder) / name).string(); }

// Written beside the target and renamed over it, so a failed write leaves no half file.
void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw FileError(path, 0, "could not be written");
        }
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) {
        fs::remove(temporary, error);
        throw FileError(path, 0, "could not be written");
    }
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(path, 0, "File not found");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// ---- session.txt: one named line per part of the start ----

std::string SessionText(const RecordingStart& start) {
    const RandomState& r = start.Random;
    const InteractionState& i = start.Interaction;
    const CityWindowState& w = i.CityWindow;
    std::ostringstream text;
    text << "# Skyring Dominion: where the recorded actions start, besides start.sav\n";
    text << "seed " << r.InitialSeed << "\n";
    text << "random " << r.Words[0] << " " << r.Words[1] << " " << r.Words[2] << " " << r.Words[3] << " "
         << r.ReseedCount << " " << (r.SeededMode ? 1 : 0) << "\n";
    text << "selected " << i.SelectedX << " " << i.SelectedY << "\n";
    text << "player " << i.CurrentPlayer << "\n";
    text << "editor " << (i.MapEditorMode ? 1 : 0) << "\n";
    text << "combat " << i.Combat.Attacker << " " << i.Combat.Defender << " " << i.Combat.BombUnit << " "
         << int(i.Combat.ExplosionFrame) << " " << (i.Combat.ExplosionActive ? 1 : 0) << "\n";
    text << "square-window " << (i.CityWindowOpen ? 1 : 0) << " " << int(w.PickedWorker) << " " << w.PickedCity << " "
         << int(w.UnitPage) << " " << int(w.UnitCount) << " " << w.ShownUnits[1] << " " << w.ShownUnits[2] << " "
         << w.ShownUnits[3] << "\n";
    return text.str();
}

struct SessionLine {
    const char* Name;
    size_t Count;
    size_t OlderCount;  // what reports of an older game wrote, when that differs
};
constexpr SessionLine SessionLines[] = {
    {"seed", 1, 1},   {"random", 6, 6}, {"selected", 2, 2},      {"player", 1, 1},
    // Older reports add the editor's terrain; it is an action now.
    {"editor", 1, 2}, {"combat", 5, 5}, {"square-window", 8, 8},
};

void ParseSession(const std::string& text, const std::string& fileName, RecordingStart& start) {
    std::map<std::string, std::vector<uint64_t>> values;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name[0] == '#') continue;
        const SessionLine* known = nullptr;
        for (const SessionLine& candidate : SessionLines)
            if (name == candidate.Name) known = &candidate;
        if (!known) throw FileError(fileName, lineNumber, "unknown entry \"" + name + "\"");
        std::vector<uint64_t> numbers;
        std::string word;
        while (words >> word) {
            try {
                size_t used = 0;
                // Negative values (a view origin, a selected square) come back through two's complement.
                const uint64_t value = word[0] == '-' ? uint64_t(std::stoll(word, &used)) : std::stoull(word, &used);
                if (used != word.size()) throw std::invalid_argument(word);
                numbers.push_back(value);
            } catch (const std::exception&) {
                throw FileError(fileName, lineNumber, "\"" + word + "\" is not a whole number");
            }
        }
        if (numbers.size() != known->Count && numbers.size() != known->OlderCount)
            throw FileError(fileName, lineNumber,
                            "\"" + name + "\" needs " + std::to_string(known->Count) + " numbers, not " + std::to_string(numbers.size()));
        values[name] = numbers;
    }
    for (const SessionLine& required : SessionLines)
        if (!values.count(required.Name)) throw FileError(fileName, 0, std::string("the entry \"") + required.Name + "\" is missing");

    RandomState& r = start.Random;
    r.InitialSeed = values["seed"][0];
    const auto& random = values["random"];
    for (int k = 0; k < 4; ++k) r.Words[k] = random[k];
    r.ReseedCount = random[4];
    r.SeededMode = random[5] != 0;
    InteractionState& i = start.Interaction;
    i.SelectedX = int32_t(values["selected"][0]);
    i.SelectedY = int32_t(values["selected"][1]);
    i.CurrentPlayer = uint16_t(values["player"][0]);
    i.MapEditorMode = values["editor"][0] != 0;
    if (values["editor"].size() > 1) i.EditorTerrain = uint8_t(values["editor"][1]);
    const auto& combat = values["combat"];
    i.Combat.Attacker = int32_t(combat[0]);
    i.Combat.Defender = int32_t(combat[1]);
    i.Combat.BombUnit = int64_t(combat[2]);
    i.Combat.ExplosionFrame = uint8_t(combat[3]);
    i.Combat.ExplosionActive = combat[4] != 0;
    const auto& w = values["square-window"];
    i.CityWindowOpen = w[0] != 0;
    i.CityWindow.PickedWorker = uint8_t(w[1]);
    i.CityWindow.PickedCity = int(w[2]);
    i.CityWindow.UnitPage = uint8_t(w[3]);
    i.CityWindow.UnitCount = uint8_t(w[4]);
    for (int k = 1; k <= 3; ++k) i.CityWindow.ShownUnits[k] = int32_t(w[4 + k]);
}

}  // namespace

// ---- Writing and reading ----------------------------------------------------------------------

void WriteBugReport(GameWorld& world, const std::string& folder) {
    PlaySession& s = SessionOf(world);
    if (!s.Recording) throw std::runtime_error("nothing has been recorded since the last load or new game");
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw FileError(folder, 0, "the folder could not be made: " + error.message());
    WriteFileAtomically(Join(folder, ReportStartGame), s.Start.SavedGame);
    SaveSettings(s.Start.Options, Join(folder, ReportSettings));
    WriteFileAtomically(Join(folder, ReportSession), SessionText(s.Start));
    WriteFileAtomically(Join(folder, ReportActions), ActionsToText(s.Actions));
    WriteFileAtomically(Join(folder, ReportEndGame), SavedGameBytes(world));
}

BugReport ReadBugReport(const std::string& folder) {
    BugReport report;
    report.Start.SavedGame = ReadWholeFile(Join(folder, ReportStartGame));
    report.Start.Options = LoadSettings(Join(folder, ReportSettings));
    const std::string sessionPath = Join(folder, ReportSession);
    ParseSession(ReadWholeFile(sessionPath), sessionPath, report.Start);
    const std::string actionsPath = Join(folder, ReportActions);
    report.Actions = ActionsFromText(ReadWholeFile(actionsPath), actionsPath);
    const std::string endPath = Join(folder, ReportEndGame);
    if (fs::exists(endPath)) report.EndGame = ReadWholeFile(endPath);
    return report;
}

// ---- Playing back -----------------------------------------------------------------------------

void FightAsDecided(GameWorld& world, CombatDecision decision) {
    CombatWindowState window = OpenCombatWindow(world);
    switch (decision) {
        case CombatDecision::Nuclear:
            PressCombatNuclearAttack(world, window);
            return;
        case CombatDecision::Attack:
            PressCombatAttack(world, window);
            for (int round = 0; round < MostCombatRounds; ++round) {
                const bool ended = CombatRound(world);
                ShowCombatRoundButtons(window);
                if (ended) break;
            }
            CloseCombatWindow(world, window);
            return;
        case CombatDecision::Cancel:
            CloseCombatWindow(world, window);
            return;
    }
}

void PlayRecordedFrames(GameWorld& world) {
    PlaySession& s = SessionOf(world);
    if (!s.Replaying) return;
    while (!s.Pending.empty() && s.Pending.front().Kind == ResponseKind::Frame && s.Pending.front().Value == world.MonthCounter) {
        s.Pending.pop_front();
        if (world.Combat.ExplosionActive) ExplosionStep(world);
    }
}

std::optional<int64_t> ReplayUserInterface::Next(ResponseKind kind, const std::string& what) {
    PlaySession& s = SessionOf(world_);
    PlayRecordedFrames(world_);
    if (s.Pending.empty() || s.Pending.front().Kind != kind) {
        s.ReplayProblems.push_back("no recorded decision for " + what);
        return std::nullopt;
    }
    const int64_t value = s.Pending.front().Value;
    s.Pending.pop_front();
    return value;
}

void ReplayUserInterface::Message(const std::string& text) {
    Inner().Message(text);
    PlayRecordedFrames(world_);
}

void ReplayUserInterface::Warning(const std::string& text) {
    Inner().Warning(text);
    PlayRecordedFrames(world_);
}

void ReplayUserInterface::Error(const std::string& text) {
    Inner().Error(text);
    PlayRecordedFrames(world_);
}

void ReplayUserInterface::ShowInformation(int picture, const std::string& text) {
    Inner().ShowInformation(picture, text);
    PlayRecordedFrames(world_);
}

bool ReplayUserInterface::Ask(const std::string& text) {
    Inner().Ask(text);  // for the printed line; the answer is the recorded one
    const std::optional<int64_t> answer = Next(ResponseKind::Answer, "the question \"" + text + "\"");
    PlayRecordedFrames(world_);
    return answer.value_or(0) != 0;
}

void ReplayUserInterface::OpenCombat(GameWorld& world) {
    const std::optional<int64_t> decision =
        Next(ResponseKind::Combat, "the fight of unit " + std::to_string(world.Combat.Attacker) + " against unit " +
                                       std::to_string(world.Combat.Defender));
    // Without a record the window's own first button: the fight is fought.
    FightAsDecided(world, decision ? CombatDecision(*decision) : CombatDecision::Attack);
    PlayRecordedFrames(world);
}

void ReplayUserInterface::RefreshCityWindow() {
    PlaySession& s = SessionOf(world_);
    if (s.CityWindowOpen) ShowSquareUnits(world_, s.CityWindow());
    Inner().RefreshCityWindow();
}

std::vector<std::string> ReplayBugReport(GameWorld& world, const BugReport& report) {
    GameState loaded;
    TextReader reader(ReportStartGame, report.Start.SavedGame);
    ReadSavedGame(reader, world.Rules, loaded);
    AdoptLoadedState(world, std::move(loaded));
    world.Options = report.Start.Options;
    world.Rng.Restore(report.Start.Random);
    RestoreInteraction(world, report.Start.Interaction);

    PlaySession& s = SessionOf(world);
    s.Recording = false;
    s.Replaying = true;
    s.ReplayProblems.clear();
    UserInterface* outer = world.Ui;
    ReplayUserInterface replayUi(world, *outer);
    world.Ui = &replayUi;
    for (size_t n = 0; n < report.Actions.size(); ++n) {
        const RecordedAction& recorded = report.Actions[n];
        s.Pending.assign(recorded.Responses.begin(), recorded.Responses.end());
        try {
            PerformAction(world, recorded.Action);
        } catch (...) {
            world.Ui = outer;
            s.Replaying = false;
            throw;
        }
        // Frames the map drew after the action's windows had closed.
        while (!s.Pending.empty() && s.Pending.front().Kind == ResponseKind::Frame) {
            s.Pending.pop_front();
            if (world.Combat.ExplosionActive) ExplosionStep(world);
        }
        if (!s.Pending.empty())
            s.ReplayProblems.push_back("action " + std::to_string(n + 1) + " (" + ActionName(recorded.Action) + "): " +
                                       std::to_string(s.Pending.size()) + " recorded decision(s) were not asked for");
        s.Pending.clear();
    }
    world.Ui = outer;
    s.Replaying = false;
    return s.ReplayProblems;
}

}  // namespace skyring
