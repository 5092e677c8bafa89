// Start-up. See start_up.h.
#include "setup/start_up.h"

#include <chrono>
#include <filesystem>

#include "setup/asset_catalogue.h"
#include "setup/settings_file.h"
#include "world/city_names.h"
#include "world/rule_tables.h"
#include "world/text_file.h"

namespace skyring {

StartUpResult StartUp(GameWorld& world, const StartUpOptions& options) {
    StartUpResult result;
    const std::string root = options.Root.empty() ? "." : options.Root;

    // Starts from an empty map and two blank player entries with player 1 current, so the world is
    // in a known state before any file is read.
    world.MapSizeX = world.MapSizeY = 0;
    AllocateMap(world);
    world.Players.assign(2, hraciinfo{});
    world.Combat = CombatState{};
    world.CurrentPlayer = 1;

    // The defaults are set first, so when loading throws the assignment never happens and the
    // defaults stay, with the problem reported in the result.
    world.Options = Settings::Defaults();
    const std::string settings = options.SettingsFile.empty() ? root + "/nastaveni.vlk" : options.SettingsFile;
    // A missing optional settings file is not a problem; only a required one turns its absence
    // into an error.
    if (options.SettingsRequired || std::filesystem::exists(settings)) {
        try {
            world.Options = LoadSettings(settings);
        } catch (const FileError& e) {
            result.SettingsProblem = e.Said();
            result.SettingsError = e.what();
        }
    }

    // A given seed makes runs repeatable; otherwise the clock seeds the generator.
    world.Rng.Seed(options.Seed ? *options.Seed
                                : uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));

    world.Rules = RuleSet{};
    const RuleLoadResult rules = LoadRuleTables(world.Rules, root);
    world.RulesComplete = rules.Complete;
    // Names the failed file, or the error's Czech text when no file is named; it is empty when the
    // rules loaded completely.
    world.RulesFailure = rules.Complete ? "" : (rules.FailedFile.empty() ? rules.ErrorPhrase.Czech() : rules.FailedFile);
    if (!rules.Complete) {
        result.RulesProblem = rules.ErrorPhrase;
        result.RulesError = rules.Error;
    }
    if (!rules.WarningPhrase.Empty()) world.UI().Warning(rules.WarningPhrase);

    // The city names are our own data beside the rule set; without them every city is
    // "Město" + its number, which the warning says once.
    CityNameList names = LoadCityNames(root);
    world.CityNames = std::move(names.Names);
    if (!names.Warning.Empty()) world.UI().Warning(names.Warning);

    world.Assets = CountAssets(root);
    return result;
}

}  // namespace skyring
