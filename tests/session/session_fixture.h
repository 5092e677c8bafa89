// A generated game on the real rule set for the session tests: the rules are loaded from a
// copy made once per run (loading rewrites one of the rule files).
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "setup/new_game.h"
#include "world/rule_tables.h"
#include "world/world.h"

namespace skyring::testing {

inline std::string RulesRoot() {
    namespace fs = std::filesystem;
    static const std::string root = [] {
        const fs::path folder = fs::temp_directory_path() / ("skyring-session-rules-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Data");
        fs::copy("game/Data/Game data", folder / "Data" / "Game data", fs::copy_options::recursive);
        return folder.string();
    }();
    return root;
}

inline void BuildSmallRules(GameWorld& world) {
    const RuleLoadResult loaded = LoadRuleTables(world.Rules, RulesRoot());
    ASSERT_TRUE(loaded.Complete) << loaded.Error;
    world.RulesComplete = true;
}

// A 24 x 24 map with two computer players, the messages a new player sees.
inline void BuildSmallGame(GameWorld& world, uint64_t seed = 7, int size = 24, int computers = 2) {
    world.Options = Settings::Defaults();
    world.Options.Switches[SwitchMusic] = 0;
    world.Rng.Seed(seed);
    BuildSmallRules(world);
    NewGameSettings settings = PrepareNewGame(world);
    std::string error;
    ASSERT_TRUE(ChangeComputerCount(world, settings, computers, &error)) << error;
    settings.MapSizeXField = size;
    settings.MapSizeYField = size;
    ASSERT_TRUE(StartNewGame(world, settings, &error)) << error;
}

}  // namespace skyring::testing
