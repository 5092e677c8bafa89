// Fuzz target: a bug-report folder. The input is session.txt and actions.txt, separated by a
// byte 0x01; they are written beside a small start.sav (a new 12 x 12 game of three players on
// the small test rules) and the folder is read and replayed as skyring-cli replay does. Any
// input must either be refused with a FileError or replay to its end.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "persist/saved_game.h"
#include "persist/small_world.h"
#include "play/headless_ui.h"
#include "session/replay.h"
#include "setup/new_game.h"
#include "setup/settings_file.h"

using namespace skyring;

namespace {

// More months than this in one input only repeat what fewer have shown, slowly.
constexpr int64_t MostMonthsPerInput = 240;

void PrepareSmallGame(GameWorld& world) {
    testing::UseSmallRules(world);
    world.MapSizeX = world.MapSizeY = 0;
    AllocateMap(world);
    world.Players.resize(2);
    NewGameSettings settings = PrepareNewGame(world);
    std::string error;
    ChangeComputerCount(world, settings, 2, &error);
    settings.MapSizeXField = settings.MapSizeYField = 12;
    if (!StartNewGame(world, settings, &error)) std::abort();
}

const std::string& Folder() {
    static const std::string folder = [] {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        const auto path = base / ("skyring-fuzz-report-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        GameWorld world;
        PrepareSmallGame(world);
        std::ofstream(path / ReportStartGame, std::ios::binary) << SavedGameBytes(world);
        SaveSettings(Settings::Defaults(), (path / ReportSettings).string());
        return path.string();
    }();
    return folder;
}

int64_t MonthsOf(const BugReport& report) {
    int64_t months = 0;
    for (const RecordedAction& recorded : report.Actions)
        if (const auto* end = std::get_if<action::EndTurns>(&recorded.Action)) months += std::max(end->Months, 1);
    return months;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\x01');
    const std::string folder = Folder();
    std::ofstream(folder + "/" + ReportSession, std::ios::binary | std::ios::trunc) << input.substr(0, split);
    std::ofstream(folder + "/" + ReportActions, std::ios::binary | std::ios::trunc)
        << (split == std::string::npos ? std::string() : input.substr(split + 1));

    static const RuleSet rules = testing::SmallRules();
    GameWorld world;
    world.Rules = rules;
    world.RulesComplete = true;
    HeadlessUserInterface ui;
    world.Ui = &ui;
    try {
        const BugReport report = ReadBugReport(folder);
        if (MonthsOf(report) > MostMonthsPerInput) return 0;
        ReplayBugReport(world, report);
    } catch (const FileError&) {
        return 0;
    }
    SavedGameBytes(world);
    return 0;
}
