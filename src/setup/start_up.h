// Start-up: how the game and skyring-cli bring a world from nothing to the title screen, so
// that both prepare it the same way. An empty world (a 3 x 3 map of margin squares, two empty
// players, player 1 current, no fight), the settings, the random generator, the rule set, the
// city names, and the counts of the flag pictures, label pictures and music files the rules
// read (a new game's flags and the raiders' flag depend on them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "world/phrase.h"
#include "world/world.h"

namespace skyring {

struct StartUpOptions {
    std::string Root;          // the game folder, which holds Data/ ("" = the working folder)
    std::string SettingsFile;  // "" = nastaveni.vlk in the game folder
    // A settings file asked for by name must exist; otherwise a missing one gives the defaults
    // (a first start writes it at exit).
    bool SettingsRequired = false;
    // Seeds the generator; without it the seed is drawn from the clock. Either way the
    // generator runs in its seeded mode, so that a bug report can carry it to another machine.
    std::optional<uint64_t> Seed;
};

struct StartUpResult {
    // The settings file could not be read (named with its line): the world has the defaults.
    // The phrase is for the user-interface port; the text is the same in the player's language,
    // for a program that prints it.
    Phrase SettingsProblem;
    std::string SettingsError;
    // The rule set was not read completely (world.RulesComplete is false): the message naming
    // the file and the line.
    Phrase RulesProblem;
    std::string RulesError;
};

// Prepares the world. The rule loader's warning (a special-building file that could not be
// rewritten) is shown through the world's user interface; errors are returned for the caller
// to show or to stop on.
StartUpResult StartUp(GameWorld& world, const StartUpOptions& options);

}  // namespace skyring
