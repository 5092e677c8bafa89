// Speed of saved games on large maps: loading, saving (flushed to the disk) and both, of a
// generated 1024 x 1024 and 4096 x 4096 game, in MB/s of the file; a new game of both sizes;
// and the stall an autosave adds to the month loop. The games are generated once per run from a
// fixed seed into a scratch folder that is removed at the end. Run from the repository root
// (the rule set is read from game/):
//   build/bench/ai-bench --benchmark_filter='SavedGame|NewGame|Autosave'
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include "ai/end_month.h"
#include "persist/saved_game.h"
#include "session/autosave.h"
#include "setup/new_game.h"
#include "world/rule_tables.h"

namespace {

using namespace skyring;
namespace fs = std::filesystem;

constexpr uint64_t Seed = 7;

// The scratch folder of this run, removed when the program ends.
class Scratch {
public:
    Scratch() : path_(fs::temp_directory_path() / ("skyring-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

Scratch& ScratchFolder() {
    static Scratch scratch;
    return scratch;
}

const RuleSet* Rules() {
    static std::unique_ptr<RuleSet> rules = [] {
        auto loaded = std::make_unique<RuleSet>();
        if (!LoadRuleTables(*loaded, "game").Complete) loaded.reset();
        return loaded;
    }();
    return rules.get();
}

bool PrepareWorld(GameWorld& world) {
    if (!Rules()) return false;
    world.Rules = *Rules();
    world.RulesComplete = true;
    world.Options = Settings::Defaults();
    world.Options.Switches[SwitchMusic] = 0;
    world.Rng.Seed(Seed);
    return true;
}

bool NewGame(GameWorld& world, int side) {
    if (!PrepareWorld(world)) return false;
    NewGameSettings settings = PrepareNewGame(world);
    settings.MapSizeXField = side;
    settings.MapSizeYField = side;
    std::string error;
    return StartNewGame(world, settings, &error);
}

// The generated game of a size as a file, made on first use.
std::string GameFile(int side) {
    static std::map<int, std::string> files;
    auto found = files.find(side);
    if (found != files.end()) return found->second;
    GameWorld world;
    if (!NewGame(world, side)) return "";
    const std::string path = (ScratchFolder().Path() / ("game-" + std::to_string(side) + ".sav")).string();
    SaveGame(world, path);
    return files[side] = path;
}

void Load(GameWorld& world, const std::string& path) {
    PrepareWorld(world);
    LoadGame(world, path);
}

void ReportBytes(benchmark::State& state, const std::string& path) {
    const auto bytes = fs::file_size(path);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.SetLabel(std::to_string(bytes >> 20) + " MB");
}

void BM_SavedGameLoad(benchmark::State& state) {
    const std::string path = GameFile(int(state.range(0)));
    if (path.empty()) return state.SkipWithError("the rule set in game/ could not be read");
    for (auto _ : state) {
        GameWorld world;
        Load(world, path);
        benchmark::DoNotOptimize(world.MapSizeX);
    }
    ReportBytes(state, path);
}

void BM_SavedGameSave(benchmark::State& state) {
    const std::string path = GameFile(int(state.range(0)));
    if (path.empty()) return state.SkipWithError("the rule set in game/ could not be read");
    GameWorld world;
    Load(world, path);
    const std::string out = (ScratchFolder().Path() / "saved.sav").string();
    for (auto _ : state) SaveGame(world, out);
    ReportBytes(state, out);
}

void BM_SavedGameLoadAndSave(benchmark::State& state) {
    const std::string path = GameFile(int(state.range(0)));
    if (path.empty()) return state.SkipWithError("the rule set in game/ could not be read");
    const std::string out = (ScratchFolder().Path() / "saved.sav").string();
    for (auto _ : state) {
        GameWorld world;
        Load(world, path);
        SaveGame(world, out);
    }
    ReportBytes(state, path);
}

void BM_NewGame(benchmark::State& state) {
    for (auto _ : state) {
        GameWorld world;
        if (!NewGame(world, int(state.range(0)))) return state.SkipWithError("no new game: is the rule set in game/?");
        benchmark::DoNotOptimize(world.MapSizeX);
    }
}

// The month loop with an autosave after each "Konec kola": the time measured is what the
// player waits for besides the month itself. At a player's pace (range 1 = 0) the previous
// autosave has been written by then and the wait is taking the copy; with months back to back
// (1) it includes waiting for the previous write. The month runs untimed.
void BM_AutosaveStall(benchmark::State& state) {
    const std::string path = GameFile(int(state.range(0)));
    if (path.empty()) return state.SkipWithError("the rule set in game/ could not be read");
    const bool backToBack = state.range(1) != 0;
    GameWorld world;
    Load(world, path);
    const std::string folder = (ScratchFolder().Path() / "autosave-game").string();
    double monthSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!backToBack) FinishAutosave(world);
        const auto start = std::chrono::steady_clock::now();
        EndMonth(world);
        monthSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
        StartAutosave(world, folder);
    }
    if (FinishAutosave(world).empty()) state.SkipWithError("the autosave failed");
    state.counters["month_ms"] = benchmark::Counter(1000 * monthSeconds / double(state.iterations()));
    state.SetLabel(backToBack ? "months back to back" : "at a player's pace");
}

BENCHMARK(BM_SavedGameLoad)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_SavedGameSave)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_SavedGameLoadAndSave)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_NewGame)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(BM_AutosaveStall)->Args({1024, 0})->Args({1024, 1})->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace
