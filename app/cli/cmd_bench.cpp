// skyring-cli bench: the game's speed. Generates a world with every message off, plays N ends
// of turn and prints one line a turn:
//   month 14 ms 3.412 cities 18 units 52 searches 1234
// (the end of turn's wall time, the live cities and units after it, the path searches it ran),
// then "median 2.9 max 7.1".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "ai/end_month.h"
#include "ai/path_search.h"
#include "app/cli/commands.h"
#include "play/headless_ui.h"
#include "setup/new_game.h"
#include "world/language.h"

namespace skyring::cli {

namespace {

// Messages are counted, never kept or printed: a long game would otherwise fill memory with
// them. Fights with player 1 are fought at once, as the headless combat window does.
class BenchUserInterface : public HeadlessUserInterface {
public:
    void Message(const Phrase&) override { ++Messages; }
    void Warning(const Phrase&) override { ++Messages; }
    void Error(const Phrase&) override { ++Messages; }
    bool Ask(const Phrase&) override { return true; }
    void ShowInformation(int, const Phrase&) override { ++Messages; }
    void OpenCombat(GameWorld& world) override {
        HeadlessUserInterface::OpenCombat(world);
        Lines.clear();
    }
    long long Messages = 0;
};

int LiveCities(const GameWorld& world) {
    int n = 0;
    for (size_t c = 1; c < world.Cities.size(); ++c)
        if (world.Cities[c].Size > 0 && world.Cities[c].Owner > 0) ++n;
    return n;
}

}  // namespace

int RunBench(const Args& args) {
    const long long turns = args.Number("turns").value_or(100);
    if (turns < 1) throw UsageError(Tr("--turns musí být 1 nebo více"));
    GameWorld world;
    BenchUserInterface ui;
    world.Ui = &ui;
    PrepareWorld(world, args);
    world.Options = Settings{};  // every message and question off

    NewGameSettings settings = PrepareNewGame(world);
    std::string error;
    if (auto computers = args.Number("computers"))
        if (!ChangeComputerCount(world, settings, *computers, &error)) throw UsageError("--computers: " + error);
    if (args.Has("size")) {
        settings.MapSizeXField = *args.Number("size", 0);
        settings.MapSizeYField = *args.Number("size", 1);
    }
    if (!StartNewGame(world, settings, &error)) {
        std::fprintf(stderr, "skyring-cli bench: %s\n", error.c_str());
        return 1;
    }
    world.Options = Settings{};  // a new game may have switched help boxes on

    std::vector<double> times;
    times.reserve(size_t(turns));
    for (long long t = 0; t < turns; ++t) {
        const int64_t searchesBefore = AiScratch(world).PathSearches;
        const auto start = std::chrono::steady_clock::now();
        EndMonth(world);
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        times.push_back(ms);
        std::printf("month %d ms %.3f cities %d units %lld searches %lld\n", world.MonthCounter, ms, LiveCities(world),
                    (long long)CountLiveUnits(world), (long long)(AiScratch(world).PathSearches - searchesBefore));
        std::fflush(stdout);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    std::printf("median %.1f max %.1f\n", median, sorted.back());
    return 0;
}

}  // namespace skyring::cli
