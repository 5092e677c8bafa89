// skyring-cli replay: plays a bug report folder back (the game where recording started, the
// generator, the settings and the player's actions with their answers and fights) and writes
// the saved game it ends with. When the report holds the game as it was when it was made
// (end.sav), says whether the replay reached it; a different end exits with status 1.
#include <cstdio>
#include <filesystem>

#include "app/cli/commands.h"
#include "persist/saved_game.h"
#include "play/headless_ui.h"
#include "session/replay.h"
#include "world/language.h"

namespace skyring::cli {

int RunReplay(const Args& args) {
    if (args.Positional.size() != 1) throw UsageError(Tr("zadejte jednu složku hlášení"));
    const std::string folder = args.Positional[0];
    const std::string out = args.Required("out");
    if (!std::filesystem::is_directory(folder)) throw UsageError(Format(Tr("\"{1}\" není složka"), folder));

    GameWorld world;
    HeadlessUserInterface ui;
    ui.Echo = stderr;
    world.Ui = &ui;
    PrepareWorld(world, args);
    const BugReport report = ReadBugReport(folder);
    const std::vector<std::string> problems = ReplayBugReport(world, report);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "%s\n", Format(Tr("přehrání {1}: {2}"), folder, problem).c_str());
    SaveGame(world, out, LogFile(args, world));
    std::fprintf(stderr, "%s\n",
                 Format(TrN("přehráno akcí: {1}, hra zapsána do {2}", "přehráno akcí: {1}, hra zapsána do {2}", report.Actions.size()), report.Actions.size(), out)
                     .c_str());
    if (!report.EndGame) return 0;
    if (SavedGameBytes(world) == *report.EndGame) {
        std::fprintf(stderr, "%s\n", Format(Tr("přehrání došlo přesně ke hře z {1}"), ReportEndGame).c_str());
        return 0;
    }
    std::fprintf(stderr, "skyring-cli replay: %s\n",
                 Format(Tr("přehrání skončilo v jiné hře než {1}"), (std::filesystem::path(folder) / ReportEndGame).string()).c_str());
    return 1;
}

}  // namespace skyring::cli
