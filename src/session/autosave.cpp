// Autosave and its rotation. See autosave.h.
#include "session/autosave.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include "persist/saved_game.h"
#include "session/play_session.h"
#include "world/notify.h"
#include "world/text_file.h"

namespace skyring {

namespace fs = std::filesystem;

namespace {

constexpr size_t NumberDigits = 6;
constexpr const char* Extension = ".sav";

// An autosave's name starts with its running number; other files in the folder are left alone.
bool IsAutosaveName(const std::string& name) {
    if (name.size() < NumberDigits + 1 + 4 || name.compare(name.size() - 4, 4, Extension) != 0) return false;
    for (size_t i = 0; i < NumberDigits; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    return name[NumberDigits] == ' ';
}

// Oldest first (the running number leads the name).
std::vector<fs::path> AutosavesOldestFirst(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        if (IsAutosaveName(entry.path().filename().string())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

// A save killed half way by an earlier version of the game left "<autosave>.tmp" here (the
// writer's own temporary files are cleared by the writer itself).
void RemoveOldTemporaries(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0 && IsAutosaveName(name.substr(0, name.size() - 4))) {
            std::error_code ignored;
            fs::remove(entry.path(), ignored);
        }
    }
}

std::string AutosaveName(long number, const GameWorld& world) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &local);
    char name[128];
    std::snprintf(name, sizeof name, "%06ld %s rok %d mesic %d%s", number % 1000000, stamp, GameYear(world.MonthCounter),
                  GameMonth(world.MonthCounter), Extension);
    return name;
}

}  // namespace

std::string AutosaveFolder(const std::string& gameFolder) {
    return (fs::path(gameFolder.empty() ? "." : gameFolder) / AutosaveFolderName).string();
}

// The autosave worker of a session: the copy of the game it writes, its thread and what it
// reports back. The copy is kept between autosaves, so that taking the next one only copies
// into memory that is already there (fresh memory is slow to fault in on a large map).
struct AutosaveWorker {
    GameState Snapshot;
    std::thread Thread;
    std::atomic<bool> Finished{false};
    bool Collected = true;  // the result of the last write was taken
    int32_t MonthCounter = 0;
    std::string Path;
    Phrase Failure;  // empty when the write succeeded

    ~AutosaveWorker() {
        if (Thread.joinable()) Thread.join();
    }
};

namespace {

// What the message log records of a failed autosave: a file's error in the game's words (so the
// log keeps the Czech sentence in any language), any other as it says itself.
Phrase FailureOf(const std::exception& e) {
    if (const auto* fileError = dynamic_cast<const FileError*>(&e)) return fileError->Said();
    if (*e.what() == '\0') return Say("neznámá chyba");
    return TextAlone(e.what());
}

// Runs on the worker thread with its own copy of the game; touches nothing of the world.
void WriteAutosave(AutosaveWorker& worker, bool writeLog, const std::string& folder) {
    try {
        // The diagnostic dump (switch 11) of an autosave stays in the Autosave folder, so that
        // the LOG.txt of the player's own last save is not overwritten every month.
        SaveGame(worker.Snapshot, writeLog, worker.Path, (fs::path(folder) / "LOG.txt").string());
        std::vector<fs::path> all = AutosavesOldestFirst(folder);
        std::error_code ignored;
        for (size_t i = 0; i + AutosavesKept < all.size(); ++i) fs::remove(all[i], ignored);
        RemoveOldTemporaries(folder);
    } catch (const std::exception& e) {
        worker.Failure = FailureOf(e);
    }
    worker.Finished = true;
}

void ReportFailure(GameWorld& world, const AutosaveWorker& worker) {
    PlaySession& s = SessionOf(world);
    if (s.AutosaveFailed) return;
    LogEntry entry;
    entry.Kind = LogKind::Error;
    entry.MonthCounter = worker.MonthCounter;
    entry.Said = Say("Automatické uložení se nezdařilo: {1}", worker.Failure);
    entry.Text = entry.Said.Czech();
    entry.Shown = false;
    s.AutosaveFailure = entry.Said;
    world.Log.Add(std::move(entry));
    s.AutosaveFailed = true;
}

}  // namespace

void StartAutosave(GameWorld& world, const std::string& gameFolder) {
    FinishAutosave(world);
    PlaySession& s = SessionOf(world);
    if (!s.Autosaving) s.Autosaving = std::make_shared<AutosaveWorker>();
    AutosaveWorker& worker = *s.Autosaving;
    worker.Collected = false;
    worker.Finished = false;
    worker.Failure = Phrase();
    worker.MonthCounter = world.MonthCounter;
    try {
        const std::string folder = AutosaveFolder(gameFolder);
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw FileError(folder, 0, Say("složku nelze vytvořit ({1})", SystemErrorPhrase(error.value())));
        const std::vector<fs::path> existing = AutosavesOldestFirst(folder);
        long number = 1;
        if (!existing.empty()) number = std::stol(existing.back().filename().string().substr(0, NumberDigits)) + 1;
        worker.Path = (fs::path(folder) / AutosaveName(number, world)).string();
        // The only moment the player waits for.
        worker.Snapshot = static_cast<const GameState&>(world);
        const bool writeLog = world.Options.On(SwitchWriteLog);
        worker.Thread = std::thread([&worker, writeLog, folder] { WriteAutosave(worker, writeLog, folder); });
    } catch (const std::exception& e) {
        worker.Failure = FailureOf(e);
        worker.Finished = true;
    }
}

std::string FinishAutosave(GameWorld& world) {
    if (!AutosavePending(world)) return "";
    PlaySession& s = SessionOf(world);
    AutosaveWorker& worker = *s.Autosaving;
    if (worker.Thread.joinable()) worker.Thread.join();
    worker.Collected = true;
    if (!worker.Failure.Empty()) {
        ReportFailure(world, worker);
        return "";
    }
    s.AutosaveFailed = false;
    return worker.Path;
}

void CollectFinishedAutosave(GameWorld& world) {
    if (AutosavePending(world) && SessionOf(world).Autosaving->Finished) FinishAutosave(world);
}

bool AutosavePending(GameWorld& world) {
    // A world without a session has never autosaved (and is not given one by asking).
    if (!world.Session) return false;
    const AutosaveWorker* worker = SessionOf(world).Autosaving.get();
    return worker && !worker->Collected;
}

void ReleaseAutosaveCopy(GameWorld& world) {
    if (!world.Session || !SessionOf(world).Autosaving) return;
    FinishAutosave(world);
    SessionOf(world).Autosaving->Snapshot = GameState{};
}

std::string Autosave(GameWorld& world, const std::string& gameFolder) {
    StartAutosave(world, gameFolder);
    return FinishAutosave(world);
}

std::vector<std::string> ListAutosaves(const std::string& gameFolder) {
    std::vector<std::string> paths;
    for (const fs::path& file : AutosavesOldestFirst(AutosaveFolder(gameFolder))) paths.push_back(file.string());
    std::reverse(paths.begin(), paths.end());
    return paths;
}

}  // namespace skyring
