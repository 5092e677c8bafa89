// skyring-cli keys: loads a saved game, types keys into the map screen as player 1, saves.
// A fight that starts is fought to its end at once, as the combat window's "Útok" and rounds
// do (a bomb presses "Atomový útok"); an armed bomb plays all its frames and goes off before
// the next key. Every message goes to stderr.
//
// Keys are typed as written; escapes: \n or \r Enter (opens the city window, which has no
// headless form and is only counted), \s space, \\ backslash, \xHH any character code (\x12 is
// the second "a"). Example: --keys 'eeb\sr'
#include <cstdio>

#include "app/cli/commands.h"
#include "persist/saved_game.h"
#include "play/headless_ui.h"
#include "play/key_script.h"
#include "world/language.h"

namespace skyring::cli {

int RunKeys(const Args& args) {
    const std::string in = args.Required("in");
    const std::string out = args.Required("out");
    std::string keys;
    try {
        keys = DecodeKeyText(args.Required("keys"));
    } catch (const std::invalid_argument& e) {
        throw UsageError(std::string("--keys: ") + e.what());
    }
    GameWorld world;
    HeadlessUserInterface ui;
    ui.Echo = stderr;
    world.Ui = &ui;
    PrepareWorld(world, args);
    // A file that cannot be loaded leaves no output: LoadGame throws before anything is written.
    LoadGame(world, in);
    world.CurrentPlayer = 1;
    const int cityWindows = TypeMapKeys(world, keys);
    if (cityWindows > 0)
        std::fprintf(stderr, "%s\n",
                     Format(TrN("Enter otevřel okno města {1}krát; bez okna se nezobrazuje",
                                "Enter otevřel okno města {1}krát; bez okna se nezobrazuje", uint64_t(cityWindows)),
                            cityWindows)
                         .c_str());
    SaveGame(world, out, LogFile(args, world));
    return 0;
}

}  // namespace skyring::cli
