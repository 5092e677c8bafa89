// What every command shares: reading options, the stderr message recorder, preparing a world.
#include <cstdio>
#include <stdexcept>

#include "app/cli/commands.h"
#include "setup/start_up.h"
#include "world/language.h"

namespace skyring::cli {

// An option that was never given yields nothing, but one given with fewer than i+1 values throws
// UsageError, so a missing value only fails once something reads it.
std::optional<std::string> Args::Text(const std::string& name, size_t i) const {
    auto it = Options.find(name);
    if (it == Options.end()) return std::nullopt;
    if (i >= it->second.size()) throw UsageError(Format(Tr("--{1} potřebuje hodnotu"), name));
    return it->second[i];
}

// The whole text must be consumed: for "12x" stoll stops after two characters and the check fails.
// Text stoll cannot read, or that overflows long long, throws, so every case ends in the same
// UsageError.
std::optional<long long> Args::Number(const std::string& name, size_t i) const {
    auto text = Text(name, i);
    if (!text) return std::nullopt;
    try {
        size_t used = 0;
        long long value = std::stoll(*text, &used);
        if (used == text->size()) return value;
    } catch (const std::exception&) {
    }
    throw UsageError(Format(Tr("--{1} čeká celé číslo, ne \"{2}\""), name, *text));
}

std::string Args::Required(const std::string& name) const {
    auto text = Text(name);
    if (!text) throw UsageError(Format(Tr("--{1} je povinná volba"), name));
    return *text;
}

// The data root and settings file default to the found folders; --settings replaces the file and
// sets SettingsRequired. A negative --seed wraps in the uint64_t conversion, so -1 becomes the
// largest seed.
void PrepareWorld(GameWorld& world, const Args& args) {
    StartUpOptions options;
    options.Root = args.Folders.Data.string();
    options.SettingsFile = args.Folders.SettingsFile().string();
    if (auto settings = args.Text("settings")) {
        options.SettingsFile = *settings;
        options.SettingsRequired = true;
    }
    if (auto seed = args.Number("seed")) options.Seed = uint64_t(*seed);
    const StartUpResult started = StartUp(world, options);
    // A bad settings or rule file is not a mistake in the command line: no usage text, exit 1.
    if (!started.SettingsError.empty()) throw std::runtime_error(started.SettingsError);
    if (!started.RulesError.empty())
        throw std::runtime_error(Format(Tr("pravidla hry nelze načíst: {1}"), started.RulesError));
}

// The player folder is made writable only when the log switch is on; the path is returned either
// way.
std::string LogFile(const Args& args, const GameWorld& world) {
    if (world.Options.On(SwitchWriteLog)) {
        const std::string problem = MakeWritable(args.Folders.Player);
        if (!problem.empty()) throw std::runtime_error(Format(Tr("LOG.txt nelze zapsat: {1}"), problem));
    }
    return args.Folders.LogFile().string();
}

}  // namespace skyring::cli
