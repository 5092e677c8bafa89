// skyring-cli turn: loads a saved game, runs N ends of turn, saves it. With --turns 0 the file
// is written back exactly as it was read.
#include <cstdio>

#include "ai/end_month.h"
#include "app/cli/commands.h"
#include "persist/saved_game.h"
#include "play/nuclear.h"
#include "world/language.h"

namespace skyring::cli {

int RunTurn(const Args& args) {
    const std::string in = args.Required("in");
    const std::string out = args.Required("out");
    const long long turns = args.Number("turns").value_or(1);
    if (turns < 0) throw UsageError(Tr("--turns musí být 0 nebo více"));
    GameWorld world;
    StderrUserInterface ui;
    world.Ui = &ui;
    PrepareWorld(world, args);
    // A file that cannot be loaded leaves no output: LoadGame throws before anything is written.
    LoadGame(world, in);
    for (long long t = 0; t < turns; ++t) {
        EndMonth(world);
        // A bomb a computer player armed goes off while the map shows its frames; without a
        // map it goes off before the next month.
        if (world.Combat.ExplosionActive) PlayExplosionToEnd(world);
    }
    SaveGame(world, out, LogFile(args, world));
    return 0;
}

}  // namespace skyring::cli
