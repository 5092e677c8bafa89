// Bug reports that replay: a folder with the game where recording started (start.sav), the
// generator and interaction state (session.txt), the player's actions (actions.txt), the
// settings (nastaveni.vlk) and the game when the report was made (end.sav). Playing it back
// runs the same actions through PerformAction with a user interface that gives the recorded
// answers and fights the recorded fights, and reaches the same game.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "session/play_session.h"
#include "world/user_interface.h"

namespace skyring {

struct BugReport {
    RecordingStart Start;
    std::vector<RecordedAction> Actions;
    std::optional<std::string> EndGame;  // the saved game's bytes when the report was made
    // Where it was read from, for messages: the folder, and the line of each session.txt entry.
    std::string Folder;
    std::map<std::string, int> SessionLines;
};

// The files of a report folder.
inline constexpr const char* ReportStartGame = "start.sav";
inline constexpr const char* ReportEndGame = "end.sav";
inline constexpr const char* ReportSession = "session.txt";
inline constexpr const char* ReportActions = "actions.txt";
inline constexpr const char* ReportSettings = "nastaveni.vlk";

// Writes the report of what the session recorded into `folder` (made when missing). Throws
// FileError naming the file that could not be written, std::runtime_error when nothing is
// being recorded.
void WriteBugReport(GameWorld& world, const std::string& folder);
// Reads a report folder. Throws FileError naming the file (and line) that is missing or wrong,
// also a generator state that is all zeros (it would draw 0 for ever).
BugReport ReadBugReport(const std::string& folder);

// Puts the report's start into the world (the rule set must be loaded) and performs every
// action. Returns what did not go as recorded (a missing or unused decision), in the player's
// language, one line each; empty when the replay followed the record. Throws FileError, naming the report's folder, the file and the
// line, when the start game does not load, a value of session.txt does not fit it, or an
// action names what the world does not have (a square off the map, a terrain the rules lack).
std::vector<std::string> ReplayBugReport(GameWorld& world, const BugReport& report);

// The fight as a combat window ran it when the player chose `decision`.
void FightAsDecided(GameWorld& world, CombatDecision decision);
// While replaying: draws the recorded explosion frames that are due in this month.
void PlayRecordedFrames(GameWorld& world);

// The replay's user interface: answers and fights come from the action's recorded decisions;
// every message also goes to `inner` (e.g. the headless recorder that prints them).
class ReplayUserInterface : public ForwardingUserInterface {
public:
    ReplayUserInterface(GameWorld& world, UserInterface& inner) : ForwardingUserInterface(inner), world_(world) {}

    void Message(const Phrase& text) override;
    void Warning(const Phrase& text) override;
    void Error(const Phrase& text) override;
    bool Ask(const Phrase& text) override;
    void ShowInformation(int picture, const Phrase& text) override;
    void OpenCombat(GameWorld& world) override;
    void RefreshCityWindow() override;

private:
    // The next recorded decision of `kind`; a problem is noted when there is none.
    std::optional<int64_t> Next(ResponseKind kind, const Phrase& what);

    GameWorld& world_;
};

}  // namespace skyring
