// What every command shares: reading options, the stderr message recorder, preparing a world.
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/cli/commands.h"
#include "setup/settings_file.h"
#include "world/rule_tables.h"

namespace skyring::cli {

std::optional<std::string> Args::Text(const std::string& name, size_t i) const {
    auto it = Options.find(name);
    if (it == Options.end()) return std::nullopt;
    if (i >= it->second.size()) throw UsageError("--" + name + " needs a value");
    return it->second[i];
}

std::optional<long long> Args::Number(const std::string& name, size_t i) const {
    auto text = Text(name, i);
    if (!text) return std::nullopt;
    try {
        size_t used = 0;
        long long value = std::stoll(*text, &used);
        if (used == text->size()) return value;
    } catch (const std::exception&) {
    }
    throw UsageError("--" + name + " expects a whole number, not \"" + *text + "\"");
}

std::string Args::Required(const std::string& name) const {
    auto text = Text(name);
    if (!text) throw UsageError("--" + name + " is required");
    return *text;
}

void PrepareWorld(GameWorld& world, const Args& args) {
    const std::string root = args.Folders.Data.string();
    const std::filesystem::path settingsFile = args.Folders.SettingsFile();
    if (auto settings = args.Text("settings")) {
        world.Options = LoadSettings(*settings);
    } else if (std::filesystem::exists(settingsFile)) {
        world.Options = LoadSettings(settingsFile.string());
    } else {
        world.Options = Settings::Defaults();
    }
    if (auto seed = args.Number("seed"))
        world.Rng.Seed(uint64_t(*seed));
    else
        world.Rng.SeedFromClock();
    RuleLoadResult result = LoadRuleTables(world.Rules, root);
    world.RulesComplete = result.Complete;
    world.RulesFailure = result.FailedFile;
    // A bad rule file is not a mistake in the command line: no usage text, exit status 1.
    if (!result.Complete) throw std::runtime_error("the rule set could not be read: " + result.Error);
    if (!result.Warning.empty()) world.UI().Warning(result.Warning);
    world.MapSizeX = world.MapSizeY = 0;
    AllocateMap(world);
    world.Players.resize(2);
    world.CurrentPlayer = 1;
}

std::string LogFile(const Args& args, const GameWorld& world) {
    if (world.Options.On(SwitchWriteLog)) {
        const std::string problem = MakeWritable(args.Folders.Player);
        if (!problem.empty()) throw std::runtime_error("LOG.txt cannot be written: " + problem);
    }
    return args.Folders.LogFile().string();
}

}  // namespace skyring::cli
