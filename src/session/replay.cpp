// Writing, reading and playing back bug reports. See replay.h.
#include "session/replay.h"

#include <cstdio>
#include <map>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "persist/saved_game.h"
#include "panels/combat_window.h"
#include "play/combat.h"
#include "play/nuclear.h"
#include "session/perform_action.h"
#include "session/report_check.h"
#include "setup/settings_file.h"
#include "world/file_error.h"
#include "world/text_file.h"

namespace skyring {

namespace fs = std::filesystem;

namespace {

// A fight is fought to its end; the bound only keeps a broken rule set (units that lose no
// health) from hanging the replay.
constexpr int MostCombatRounds = 100000;

// Joins with std::filesystem's separator rules, so the report folder may be given with or without
// a trailing separator.
std::string Join(const std::string& folder, const char* name) { return (fs::path(folder) / name).string(); }

// ---- session.txt: one named line per part of the start ----

std::string SessionText(const RecordingStart& start) {
    // Writes the lines in the same order and with the same current counts as the SessionLines
    // table, so ParseSession reads back exactly what is written here; ShownUnits is written from
    // index 1 to 3, and index 0 is never stored.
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
    // The uint8_t frame is cast to int so that the stream prints it as a number and not as a
    // character; the same applies to the byte fields of the square-window line.
    text << "combat " << i.Combat.Attacker << " " << i.Combat.Defender << " " << i.Combat.BombUnit << " "
         << int(i.Combat.ExplosionFrame) << " " << (i.Combat.ExplosionActive ? 1 : 0) << "\n";
    text << "square-window " << (i.CityWindowOpen ? 1 : 0) << " " << int(w.PickedWorker) << " " << w.PickedCity << " "
         << int(w.UnitPage) << " " << int(w.UnitCount) << " " << w.ShownUnits[1] << " " << w.ShownUnits[2] << " "
         << w.ShownUnits[3] << "\n";
    return text.str();
}

// The range of values a number's field holds. Negative numbers (a view origin, a selected
// square) are written with their sign and come back through two's complement.
struct Range {
    // Low is signed and High unsigned so that one struct can span both Signed64 (down to
    // INT64_MIN) and Unsigned64 (up to UINT64_MAX).
    int64_t Low;
    uint64_t High;
};
constexpr Range Unsigned64{0, UINT64_MAX};
constexpr Range Signed64{INT64_MIN, uint64_t(INT64_MAX)};
constexpr Range Signed32{INT32_MIN, uint64_t(INT32_MAX)};
constexpr Range Unsigned16{0, UINT16_MAX};
constexpr Range Unsigned8{0, UINT8_MAX};
constexpr Range Flag{0, 1};

struct SessionLine {
    const char* Name;
    size_t Count;
    // ParseSession accepts either Count or OlderCount numbers; when the two are equal, only one
    // length is valid.
    size_t OlderCount;  // what reports of an older game wrote, when that differs
    // Eight is the longest line, square-window; entries past a line's Count stay value-initialised
    // and are never read.
    Range Numbers[8];   // the field of each number, in the line's order
};
const SessionLine SessionLines[] = {
    {"seed", 1, 1, {Unsigned64}},
    {"random", 6, 6, {Unsigned64, Unsigned64, Unsigned64, Unsigned64, Unsigned64, Flag}},
    {"selected", 2, 2, {Signed32, Signed32}},
    {"player", 1, 1, {Unsigned16}},
    // Older reports add the editor's terrain; it is an action now.
    {"editor", 1, 2, {Flag, Unsigned8}},
    {"combat", 5, 5, {Signed32, Signed32, Signed64, Unsigned8, Flag}},
    {"square-window", 8, 8, {Flag, Unsigned8, Signed32, Unsigned8, Unsigned8, Signed32, Signed32, Signed32}},
};

// A number of a session line in its field's range, as 64 bits; nothing when it is not one.
std::optional<uint64_t> SessionNumber(const std::string& word, const Range& range) {
    // Words with a minus sign are checked only against Low and all others only against High, since
    // the other bound cannot fail. For example, "-1" for Signed32 gives 0xFFFFFFFFFFFFFFFF, which
    // int32_t turns back into -1, while "-1" for Unsigned8 and "300" for Unsigned8 are both
    // refused. A parse that overflows or finds no digits throws, and the exception becomes
    // nullopt.
    try {
        size_t used = 0;
        if (word[0] == '-') {
            const int64_t value = std::stoll(word, &used);
            if (used == word.size() && value >= range.Low) return uint64_t(value);
        } else {
            const uint64_t value = std::stoull(word, &used);
            if (used == word.size() && value <= range.High) return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void ParseSession(const std::string& text, const std::string& fileName, RecordingStart& start,
                  std::map<std::string, int>& entryLines) {
    std::map<std::string, std::vector<uint64_t>> values;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Strips the CR of CRLF endings so that reports edited on Windows still read; a CR left
        // anywhere else is refused below.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Lines that end in CR alone read as one long line, whose words would make any other message mislead.
        if (line.find('\r') != std::string::npos)
            throw FileError(fileName, lineNumber, Say("řádky souboru končí samotným CR (řádky hlášení o chybě končí LF)"));
        std::istringstream words(line);
        std::string name;
        // Blank lines and lines whose first word starts with # are skipped; name is never empty
        // here because the extraction succeeded.
        if (!(words >> name) || name[0] == '#') continue;
        const SessionLine* known = nullptr;
        for (const SessionLine& candidate : SessionLines)
            if (name == candidate.Name) known = &candidate;
        // Entry names are matched exactly, so a misspelt or unknown entry stops the read and is
        // not ignored.
        if (!known) throw FileError(fileName, lineNumber, Say("neznámá položka {1}", QuoteFileBytes(name)));
        std::vector<std::string> found;
        for (std::string word; words >> word;) found.push_back(word);
        if (found.size() != known->Count && found.size() != known->OlderCount)
            throw FileError(fileName, lineNumber, Say("\"{1}\": čísel má být {2}, je jich {3}", name, known->Count, found.size()));
        std::vector<uint64_t> numbers;
        for (size_t k = 0; k < found.size(); ++k) {
            const Range& range = known->Numbers[k];
            const std::optional<uint64_t> value = SessionNumber(found[k], range);
            if (value) {
                numbers.push_back(*value);
                continue;
            }
            // Tells a word that is no integer at all from one that is an integer but outside its
            // field, so each case gets its own message.
            if (!SessionNumber(found[k], Signed64) && !SessionNumber(found[k], Unsigned64))
                throw FileError(fileName, lineNumber, Say("{1} není celé číslo", QuoteFileBytes(found[k])));
            // A number its field cannot hold is refused, never wrapped into another value.
            throw FileError(fileName, lineNumber,
                            Say("\"{1}\": číslo {2} ({3}) leží mimo rozsah {4} .. {5}", name, k + 1, ShowFileBytes(found[k]),
                                range.Low, range.High));
        }
        // An entry given twice keeps the values and line number of its last occurrence.
        values[name] = numbers;
        entryLines[name] = lineNumber;
    }
    for (const SessionLine& required : SessionLines)
        if (!values.count(required.Name)) throw FileError(fileName, 0, Say("chybí položka \"{1}\"", required.Name));

    RandomState& r = start.Random;
    // operator[] cannot insert empty vectors here, since the loop above proved that each entry
    // exists with a valid count.
    r.InitialSeed = values["seed"][0];
    const auto& random = values["random"];
    for (int k = 0; k < 4; ++k) r.Words[k] = random[k];
    r.ReseedCount = random[4];
    r.SeededMode = random[5] != 0;
    // Why: from four zero words the generator draws 0 for ever, and a replay that waits for
    // another draw (any choice among three) never ends.
    if (r.Stuck())
        throw FileError(fileName, entryLines["random"],
                        Say("stav generátoru 0 0 0 0 žádná hra mít nemůže (generátor by navždy losoval 0)"));
    InteractionState& i = start.Interaction;
    i.SelectedX = int32_t(values["selected"][0]);
    i.SelectedY = int32_t(values["selected"][1]);
    i.CurrentPlayer = uint16_t(values["player"][0]);
    i.MapEditorMode = values["editor"][0] != 0;
    // Only the older two-number form of the editor line carries a terrain; otherwise EditorTerrain
    // keeps the value it had in start.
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
    // The two's-complement round trip restores negative values, so a written -1 comes back as -1.
    i.CityWindow.PickedCity = int(int32_t(w[2]));
    i.CityWindow.UnitPage = uint8_t(w[3]);
    i.CityWindow.UnitCount = uint8_t(w[4]);
    for (int k = 1; k <= 3; ++k) i.CityWindow.ShownUnits[k] = int32_t(w[4 + k]);
}

}  // namespace

// ---- Writing and reading ----------------------------------------------------------------------

void WriteBugReport(GameWorld& world, const std::string& folder) {
    PlaySession& s = SessionOf(world);
    // A report needs a recording start, so nothing is written unless the session is recording.
    if (!s.Recording) throw std::runtime_error(Tr("od posledního nahrání ani od nové hry se nic nezaznamenalo"));
    std::error_code error;
    // With the error_code overload, failures are reported through error instead of thrown; an
    // existing folder is not an error.
    fs::create_directories(folder, error);
    if (error) throw FileError(folder, 0, Say("složku nelze vytvořit ({1})", SystemErrorPhrase(error.value())));
    // Writes the start game, settings, session state and actions, and then saves the current world
    // as end.sav, so the report holds both the input and the state it produced.
    WriteFileAtomically(Join(folder, ReportStartGame), s.Start.SavedGame);
    SaveSettings(s.Start.Options, Join(folder, ReportSettings));
    WriteFileAtomically(Join(folder, ReportSession), SessionText(s.Start));
    WriteFileAtomically(Join(folder, ReportActions), ActionsToText(s.Actions));
    SaveGame(world, false, Join(folder, ReportEndGame), "");
}

BugReport ReadBugReport(const std::string& folder) {
    BugReport report;
    report.Folder = folder;
    report.Start.SavedGame = ReadFileBytes(Join(folder, ReportStartGame));
    report.Start.Options = LoadSettings(Join(folder, ReportSettings));
    const std::string sessionPath = Join(folder, ReportSession);
    ParseSession(ReadFileBytes(sessionPath), sessionPath, report.Start, report.SessionLines);
    const std::string actionsPath = Join(folder, ReportActions);
    report.Actions = ActionsFromText(ReadFileBytes(actionsPath), actionsPath);
    const std::string endPath = Join(folder, ReportEndGame);
    // end.sav is optional; when it is absent, EndGame stays empty, while every other file is read
    // without such a check.
    if (fs::exists(endPath)) report.EndGame = ReadFileBytes(endPath);
    return report;
}

// ---- Playing back -----------------------------------------------------------------------------

void FightAsDecided(GameWorld& world, CombatDecision decision) {
    // Each decision goes through the window's own button functions, so a replayed fight runs the
    // same code as a fight the player clicked through.
    CombatWindowState window = OpenCombatWindow(world);
    switch (decision) {
        // The nuclear path hands over to PressCombatNuclearAttack and calls neither the round loop
        // nor CloseCombatWindow here.
        case CombatDecision::Nuclear:
            PressCombatNuclearAttack(world, window);
            return;
        case CombatDecision::Attack:
            PressCombatAttack(world, window);
            // Rounds run until CombatRound reports the end, with the buttons refreshed after each
            // round, including the last one; MostCombatRounds caps the loop.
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
    // Consumes, in order, only the Frame responses recorded for the current MonthCounter, stopping
    // at the first response of another kind or another month; each frame advances the explosion
    // only while one is active.
    while (!s.Pending.empty() && s.Pending.front().Kind == ResponseKind::Frame && s.Pending.front().Value == world.MonthCounter) {
        s.Pending.pop_front();
        if (world.Combat.ExplosionActive) ExplosionStep(world);
    }
}

std::optional<int64_t> ReplayUserInterface::Next(ResponseKind kind, const Phrase& what) {
    PlaySession& s = SessionOf(world_);
    // Due frames are played first, so a decision queued behind them reaches the front.
    PlayRecordedFrames(world_);
    // On a mismatch nothing is popped, so the unexpected response stays queued and is reported
    // later as unused if nothing asks for it.
    if (s.Pending.empty() || s.Pending.front().Kind != kind) {
        s.ReplayProblems.push_back(Say("chybí zaznamenané rozhodnutí: {1}", what));
        return std::nullopt;
    }
    const int64_t value = s.Pending.front().Value;
    s.Pending.pop_front();
    return value;
}

// Each forwarded message plays the frames that became due meanwhile, mirroring how the live game
// drew them while the message was shown.
void ReplayUserInterface::Message(const Phrase& text) {
    Inner().Message(text);
    PlayRecordedFrames(world_);
}

void ReplayUserInterface::Warning(const Phrase& text) {
    Inner().Warning(text);
    PlayRecordedFrames(world_);
}

void ReplayUserInterface::Error(const Phrase& text) {
    Inner().Error(text);
    PlayRecordedFrames(world_);
}

void ReplayUserInterface::ShowInformation(int picture, const Phrase& text) {
    Inner().ShowInformation(picture, text);
    PlayRecordedFrames(world_);
}

bool ReplayUserInterface::Ask(const Phrase& text) {
    Inner().Ask(text);  // for the printed line; the answer is the recorded one
    const std::optional<int64_t> answer = Next(ResponseKind::Answer, Say("otázka „{1}“", text));
    PlayRecordedFrames(world_);
    // With no recorded answer, the question counts as answered no.
    return answer.value_or(0) != 0;
}

void ReplayUserInterface::OpenCombat(GameWorld& world) {
    const std::optional<int64_t> decision =
        Next(ResponseKind::Combat, Say("souboj jednotky {1} s jednotkou {2}", world.Combat.Attacker, world.Combat.Defender));
    // Without a record the window's own first button: the fight is fought.
    FightAsDecided(world, decision ? CombatDecision(*decision) : CombatDecision::Attack);
    PlayRecordedFrames(world);
}

void ReplayUserInterface::RefreshCityWindow() {
    PlaySession& s = SessionOf(world_);
    // While the session says the city window is open, its shown units are recomputed before the
    // inner interface refreshes, so ChooseUnit checks see current pictures.
    if (s.CityWindowOpen) ShowSquareUnits(world_, s.CityWindow());
    Inner().RefreshCityWindow();
}

std::vector<std::string> ReplayBugReport(GameWorld& world, const BugReport& report) {
    // Messages name the report's files with its folder, so that whoever reads one knows which
    // report (of the many in Hlaseni/) it is about.
    auto reportFile = [&](const char* name) { return report.Folder.empty() ? std::string(name) : Join(report.Folder, name); };
    // Gives 0 for an entry that was not read from a file, the same line number used for whole-file
    // messages.
    auto sessionLine = [&](const std::string& entry) {
        const auto found = report.SessionLines.find(entry);
        return found == report.SessionLines.end() ? 0 : found->second;
    };

    // The start game is loaded into a separate GameState and checked there, so a report that fails
    // these checks leaves the world untouched.
    GameState loaded;
    TextReader reader(reportFile(ReportStartGame), report.Start.SavedGame);
    ReadSavedGame(reader, world.Rules, loaded);
    if (const auto problem = CheckSessionAgainstGame(report.Start.Interaction, loaded, world.Rules))
        throw FileError(reportFile(ReportSession), sessionLine(problem->Entry), Say("\"{1}\": {2}", problem->Entry, problem->Message));
    RandomGenerator generator;
    // Restore refuses an all-zero state, which is caught here before any world state changes.
    if (!generator.Restore(report.Start.Random))
        throw FileError(reportFile(ReportSession), sessionLine("random"), Say("stav generátoru 0 0 0 0 žádná hra mít nemůže"));
    // The world is changed only after every start check has passed: first the game, then the
    // options, the generator and the interaction state.
    AdoptLoadedState(world, std::move(loaded));
    world.Options = report.Start.Options;
    world.Rng = generator;
    RestoreInteraction(world, report.Start.Interaction);

    PlaySession& s = SessionOf(world);
    // Recording is switched off so that the replay does not record its own actions.
    s.Recording = false;
    s.Replaying = true;
    s.ReplayProblems.clear();
    // The replay interface lives on this stack frame, so world.Ui must be given back to outer on
    // every exit; the catch below does this on failure, and the lines after the loop do it on
    // success.
    UserInterface* outer = world.Ui;
    ReplayUserInterface replayUi(world, *outer);
    world.Ui = &replayUi;
    for (size_t n = 0; n < report.Actions.size(); ++n) {
        const RecordedAction& recorded = report.Actions[n];
        // Each action starts with only its own recorded responses; leftovers of the previous
        // action were cleared below.
        s.Pending.assign(recorded.Responses.begin(), recorded.Responses.end());
        try {
            // Checks the action's numbers against the current world before performing it, so a
            // square off the map or a terrain the rules lack becomes a FileError on the action's
            // line.
            const Phrase problem = CheckActionAgainstWorld(world, s, recorded.Action);
            if (!problem.Empty())
                throw FileError(reportFile(ReportActions), recorded.Line, Say("\"{1}\": {2}", ActionName(recorded.Action), problem));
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
        // Anything still queued is a decision the game never asked for; SayN picks the plural form
        // from the first count.
        if (!s.Pending.empty())
            s.ReplayProblems.push_back(SayN("akce {1} ({2}): zaznamenaná rozhodnutí, na která se hra nezeptala: {3}",
                                            "akce {1} ({2}): zaznamenaná rozhodnutí, na která se hra nezeptala: {3}",
                                            s.Pending.size(), n + 1, ActionName(recorded.Action), s.Pending.size()));
        s.Pending.clear();
    }
    world.Ui = outer;
    s.Replaying = false;
    std::vector<std::string> problems;
    // Problems are turned into display text in the player's language only at the end, after
    // world.Ui has been given back.
    for (const Phrase& problem : s.ReplayProblems) problems.push_back(problem.Shown());
    return problems;
}

}  // namespace skyring
