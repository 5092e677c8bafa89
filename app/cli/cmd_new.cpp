// skyring-cli new: the new-map window's "OK" with the window's defaults for every field not
// given, written as a saved game.
#include <cstdio>

#include "app/cli/commands.h"
#include "persist/saved_game.h"
#include "setup/new_game.h"

namespace skyring::cli {

namespace {

// Options that set one number field of the window.
struct MapOption {
    const char* name;
    int64_t NewGameSettings::*field;
};
const MapOption mapOptions[] = {
    {"seas", &NewGameSettings::Seas},         {"sea-extent", &NewGameSettings::SeaExtent},
    {"deserts", &NewGameSettings::Deserts},   {"desert-extent", &NewGameSettings::DesertExtent},
    {"forests", &NewGameSettings::Forests},   {"forest-extent", &NewGameSettings::ForestExtent},
    {"plains", &NewGameSettings::Plains},     {"plain-extent", &NewGameSettings::PlainExtent},
    {"rivers", &NewGameSettings::Rivers},     {"ranges", &NewGameSettings::Ranges},
};

}  // namespace

int RunNew(const Args& args) {
    const std::string out = args.Required("out");
    GameWorld world;
    StderrUserInterface ui;
    world.Ui = &ui;
    PrepareWorld(world, args);

    NewGameSettings settings = PrepareNewGame(world);
    std::string error;
    if (auto computers = args.Number("computers")) {
        if (!ChangeComputerCount(world, settings, *computers, &error)) throw UsageError("--computers: " + error);
    }
    // As the window: the first number is the field captioned "Velikost mapy X" (the map's
    // MapSizeY), the second the "Velikost mapy Y" field (MapSizeX).
    if (args.Has("size")) {
        settings.MapSizeXField = *args.Number("size", 0);
        settings.MapSizeYField = *args.Number("size", 1);
        WarnAboutMapSize(world, settings.MapSizeXField);
        WarnAboutMapSize(world, settings.MapSizeYField);
    }
    for (const MapOption& option : mapOptions)
        if (auto value = args.Number(option.name)) settings.*option.field = *value;

    if (!StartNewGame(world, settings, &error)) {
        std::fprintf(stderr, "skyring-cli new: %s\n", error.c_str());
        return 1;
    }
    SaveGame(world, out, LogFile(args, world));
    return 0;
}

}  // namespace skyring::cli
