// Writing a saved game (and the LOG.txt dump beside it) in the fixed line layout.
#include <numeric>
#include <optional>
#include <unordered_map>

#include "persist/log_dump.h"
#include "persist/saved_game.h"

namespace skyring {

namespace {

// The units as they are written. The file stores units 1 .. C with C the live-unit count, so
// a unit that died this turn below live ones would push the highest live units out of the
// file. The written copy therefore closes the free slots as CompactUnits does, moving the last
// unit into the first free slot; the world in play is left as it is, so saving never changes
// what happens next. Only the renumbering is planned here: which slot of the world is written
// as which number, the current unit's new number, and the square lists that the moves change.
struct UnitPlan {
    std::vector<int32_t> Order;  // written number -> slot in the world; Order[0] = 0
    int32_t CurrentUnit = 0;
    std::unordered_map<size_t, std::vector<uint32_t>> ChangedLists;  // by square index
};

class UnitPlanner {
public:
    explicit UnitPlanner(const GameState& state) : state_(state) {}

    UnitPlan Plan() {
        const auto& units = state_.Units;
        plan_.Order.resize(std::max<size_t>(units.size(), 1));
        std::iota(plan_.Order.begin(), plan_.Order.end(), 0);
        auto& order = plan_.Order;
        // The first free slot never moves down: slots below it are taken and stay taken.
        size_t scan = 1;
        for (;;) {
            if (order.size() >= 2 && IsFree(order.back())) order.pop_back();
            while (scan < order.size() && !IsFree(order[scan])) ++scan;
            if (scan >= order.size()) break;
            const size_t last = order.size() - 1;
            if (scan != last) {
                const int32_t moved = order[last];
                const jednotka& unit = units[moved];
                RemoveFromList(uint32_t(last), unit.X, unit.Y);
                order[scan] = moved;
                if (OnMap(unit.X, unit.Y)) AddToList(uint32_t(scan), unit.X, unit.Y);
            }
            order.pop_back();
        }
        // A current unit in a closed slot is gone; one beyond the array never existed.
        for (size_t number = 1; number < order.size(); ++number)
            if (order[number] == state_.CurrentUnit) plan_.CurrentUnit = int32_t(number);
        return std::move(plan_);
    }

private:
    bool IsFree(int32_t slot) const {
        const jednotka& unit = state_.Units[slot];
        return unit.Owner == 0 && unit.Health == 0;
    }
    bool OnMap(int x, int y) const { return x >= 1 && x <= state_.MapSizeX && y >= 1 && y <= state_.MapSizeY; }

    std::vector<uint32_t>& List(int x, int y) {
        const size_t key = size_t(x) * size_t(state_.Map.Rows()) + size_t(y);
        auto [it, added] = plan_.ChangedLists.try_emplace(key);
        if (added) it->second = state_.Map[x][y].UnitsHere;
        return it->second;
    }
    // The same list operations as RemoveUnitFromSquare and AddUnitToSquare, on the copies.
    void RemoveFromList(uint32_t number, int x, int y) {
        if (!OnMap(x, y)) return;
        for (auto& entry : List(x, y))
            if (entry == number) entry = 0;
    }
    void AddToList(uint32_t number, int x, int y) {
        auto& list = List(x, y);
        for (auto& entry : list) {
            if (entry == 0) {
                entry = number;
                return;
            }
        }
        list.push_back(number);
    }

    const GameState& state_;
    UnitPlan plan_;
};

class SavedGameWriter {
public:
    SavedGameWriter(const GameState& state, TextWriter& out, LogDump* log)
        : state_(state), out_(out), log_(log), plan_(UnitPlanner(state).Plan()) {}

    void Write() {
        WriteMap();
        out_.Int(state_.MonthCounter);
        WritePlayers();
        WriteUnits();
        WriteCities();
    }

private:
    void WriteMap() {
        out_.Int(state_.MapSizeX);
        out_.Int(state_.MapSizeY);
        const size_t rows = size_t(state_.Map.Rows());
        const bool listsChanged = !plan_.ChangedLists.empty();
        for (int x = 1; x <= state_.MapSizeX; ++x) {
            const udaje* column = state_.Map[x];
            for (int y = 1; y <= state_.MapSizeY; ++y) {
                const udaje& square = column[y];
                const std::vector<uint32_t>* units = &square.UnitsHere;
                if (listsChanged) {
                    auto changed = plan_.ChangedLists.find(size_t(x) * rows + size_t(y));
                    if (changed != plan_.ChangedLists.end()) units = &changed->second;
                }
                out_.Int(square.Terrain);
                out_.Int(square.SurfaceOwner);
                out_.Int(square.Building);
                out_.Int(square.Reserved);
                out_.Int(square.BuildingOwner);
                out_.Int(square.Pollution);
                out_.Int(square.PollutionInflow);
                out_.Int(square.Visibility);
                out_.Int(int64_t(units->size()));
                for (uint32_t entry : *units) out_.Int(entry);
                if (log_) log_->Square(x, y, *units);
            }
        }
    }

    void WritePlayers() {
        out_.Int(state_.PlayerCount);
        const hraciinfo empty;
        for (size_t p = 1; p <= state_.PlayerCount; ++p) {
            // A world whose array is shorter than its count still writes a file that loads.
            const hraciinfo& player = p < state_.Players.size() ? state_.Players[p] : empty;
            out_.Int(player.Number);
            out_.Int(player.Flag);
            out_.String(player.Name);
            out_.String(player.Nation);
            out_.Real(player.Money);
            for (int field = 1; field <= 10; ++field) out_.Int(player.ResearchLevel[field]);
            out_.Real(player.ResearchPoints);
            out_.Int(player.ResearchTarget);
            out_.Int(player.Aggression);
            out_.Int(player.Race);
            out_.Int(player.TechFocus);
            out_.Int(int64_t(player.Relations.size()));
            for (const RelationEntry& relation : player.Relations) {
                out_.Int(relation.OtherPlayer);
                out_.Int(relation.Value);
            }
        }
    }

    void WriteUnits() {
        const int64_t count = int64_t(plan_.Order.size()) - 1;
        out_.Int(count);
        out_.Int(plan_.CurrentUnit);
        out_.Int(state_.ViewOriginX);
        out_.Int(state_.ViewOriginY);
        const int64_t lastInWorld = std::max<int64_t>(int64_t(state_.Units.size()) - 1, 0);
        for (int64_t number = 1; number <= count; ++number) {
            const jednotka& unit = state_.Units[plan_.Order[number]];
            out_.Int(unit.X);
            out_.Int(unit.ReservedA);
            out_.Int(unit.Y);
            out_.Int(unit.ReservedB);
            out_.Int(unit.Owner);
            out_.Int(unit.Type);
            out_.Int(unit.Health);
            out_.Int(unit.Moves);
            out_.Int(unit.Role);
            out_.Int(int64_t(unit.Tasks.size()));
            for (const TaskEntry& task : unit.Tasks) {
                out_.Int(task.Kind);
                out_.Int(task.Sequence);
                out_.Int(task.ParamA);
                out_.Int(task.ParamB);
            }
            if (log_) log_->Unit(number, lastInWorld, unit);
        }
    }

    void WriteCities() {
        // The count includes the empty city 0, which every game has.
        const int64_t count = std::max<int64_t>(int64_t(state_.Cities.size()), 1);
        out_.Int(count);
        for (int64_t c = 1; c < count; ++c) {
            const mesto& city = state_.Cities[c];
            out_.Int(city.X);
            out_.Int(city.Y);
            for (int k = 1; k <= 4; ++k) out_.Int(city.Store[k]);
            for (int k = 1; k <= 4; ++k) out_.Int(city.Invested[k]);
            out_.Int(city.Owner);
            out_.Int(city.Size);
            out_.Int(city.Number);
            out_.Int(city.NextUnitRole);
            for (int k = 1; k <= 13; ++k) out_.Int(city.Worked[k]);
            for (int k = 1; k <= 3; ++k) out_.Int(city.Specialists[k]);
            out_.Int(city.ProducingUnit);
            out_.Int(city.ProducingBuilding);
            out_.Int(int64_t(city.Buildings.size()));
            for (size_t b = 1; b < city.Buildings.size(); ++b) out_.Int(city.Buildings[b]);
            out_.Int(int64_t(city.Queue.size()));
            for (size_t q = 1; q < city.Queue.size(); ++q) {
                out_.Int(city.Queue[q].Item);
                out_.Int(city.Queue[q].ItemKind);
            }
            if (log_) log_->City(c, count - 1, city);
        }
    }

    const GameState& state_;
    TextWriter& out_;
    LogDump* log_;
    UnitPlan plan_;
};

}  // namespace

std::string SavedGameBytes(const GameState& state, std::string* log) {
    TextWriter out;
    TextWriter logOut;
    LogDump dump(logOut);
    SavedGameWriter(state, out, log ? &dump : nullptr).Write();
    if (log) *log = logOut.Bytes();
    return out.Bytes();
}

void SaveGame(const GameState& state, bool writeLog, const std::string& path, const std::string& logPath) {
    AtomicFile file(path);
    TextWriter out(file);
    // The saved game matters more than the dump: a dump that cannot be started is reported
    // after the game was saved.
    std::optional<AtomicFile> logFile;
    std::optional<FileError> logFailure;
    if (writeLog) {
        try {
            logFile.emplace(logPath);
        } catch (const FileError& e) {
            logFailure = e;
        }
    }
    std::optional<TextWriter> logOut;
    std::optional<LogDump> dump;
    if (logFile) {
        logOut.emplace(*logFile);
        dump.emplace(*logOut);
    }
    SavedGameWriter(state, out, dump ? &*dump : nullptr).Write();
    out.Commit();
    if (logOut) logOut->Commit();
    if (logFailure) throw *logFailure;
}

void SaveGame(const GameWorld& world, const std::string& path, const std::string& logPath) {
    SaveGame(world, world.Options.On(SwitchWriteLog), path, logPath);
}

}  // namespace skyring
