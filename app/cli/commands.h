// The headless tool's commands. Each lives in its own file; main.cpp only dispatches.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "play/headless_ui.h"
#include "setup/game_folders.h"
#include "world/world.h"

namespace skyring::cli {

// Options as given: "--size 40 30" becomes Options["size"] = {"40", "30"}; a bare word
// (such as the folder of "replay") goes to Positional.
struct Args {
    std::map<std::string, std::vector<std::string>> Options;
    std::vector<std::string> Positional;
    GameFolders Folders;  // where the data is read and the player's files are written

    bool Has(const std::string& name) const { return Options.count(name) > 0; }
    // The option's i-th value, or nullopt when absent; throws UsageError when not a number.
    std::optional<long long> Number(const std::string& name, size_t i = 0) const;
    std::optional<std::string> Text(const std::string& name, size_t i = 0) const;
    std::string Required(const std::string& name) const;  // throws UsageError when absent
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every message box of the engine becomes one line on stderr; questions answer "yes"; a fight
// that involves player 1 is fought at once, as the combat window would fight it.
class StderrUserInterface : public HeadlessUserInterface {
public:
    StderrUserInterface() { Echo = stderr; }
};

// Starts the world as the game does (setup/start_up.h): the settings (--settings FILE, else
// the player's nastaveni.vlk, else defaults), the rule set from the data folder, the
// generator (--seed N, otherwise a seed from the clock) and the asset counts of the data
// folder's pictures and music. Throws std::runtime_error naming the file, line and reason when
// the settings or the rule set cannot be read; a warning of the loading goes to the user
// interface.
void PrepareWorld(GameWorld& world, const Args& args);
// Where a saved game's LOG.txt goes (written only when the settings ask for it): the player's
// folder, made when missing.
std::string LogFile(const Args& args, const GameWorld& world);

int RunRules(const Args& args);
int RunNew(const Args& args);
int RunTurn(const Args& args);
int RunKeys(const Args& args);
int RunReplay(const Args& args);
int RunBench(const Args& args);
int RunBalance(const Args& args);

}  // namespace skyring::cli
