// Reading a saved game. The file is read into a fresh state and checked as it is read: every
// count against what the rest of the file can hold (before any memory is reserved), every
// number that indexes a rule table or the file's own tables against that table. Only a file
// that was read to its end is put into the world, so a truncated or hostile file leaves the
// game in progress as it was.
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "persist/saved_game.h"

namespace skyring {

namespace {

// The fewest bytes a record can take in a file: a number is at least one digit and a line
// break, a string at least a line break (the last line of a file may lack its break).
constexpr int64_t NumberBytes = 2;
constexpr int64_t SquareBytes = 9 * NumberBytes;
constexpr int64_t PlayerBytes = 19 * NumberBytes + 2;
constexpr int64_t RelationBytes = 2 * NumberBytes;
constexpr int64_t UnitBytes = 10 * NumberBytes;
constexpr int64_t TaskBytes = 4 * NumberBytes;
constexpr int64_t CityBytes = 34 * NumberBytes;
constexpr int64_t QueueEntryBytes = 2 * NumberBytes;

class SavedGameReader {
public:
    SavedGameReader(TextReader& in, const RuleSet& rules, GameState& s) : in_(in), rules_(rules), s_(s) {}

    void Read() {
        ReadMap();
        s_.MonthCounter = int32_t(Ranged("MonthCounter", 1, INT32_MAX));
        ReadPlayers();
        CheckSquareOwners();
        ReadUnits();
        ReadCities();
        ReadEnd();
    }

private:
    // Blank lines after the last city are harmless (an editor may add one); anything else
    // means the counts and the contents disagree.
    void ReadEnd() {
        while (!in_.AtEnd()) {
            const int line = in_.Line();
            const std::string rest = in_.ReadString("the end of the file");
            if (rest.find_first_not_of(" \t\r\f\v") != std::string::npos)
                Fail(line, "expected the end of the file after the last city, found more lines");
        }
    }

    // ---- Reading single values ----------------------------------------------------------

    // The line the last value stood on. The reader has moved past its line break by then.
    int ValueLine(int lineBefore) const { return in_.Line() > lineBefore ? in_.Line() - 1 : lineBefore; }

    [[noreturn]] void Fail(int line, const std::string& message) const { throw FileError(in_.FileName(), line, message); }

    int64_t Ranged(const char* what, int64_t low, int64_t high) {
        const int before = in_.Line();
        const int64_t value = in_.ReadInt(what);
        if (value < low || value > high)
            Fail(ValueLine(before), std::string("expected ") + what + " from " + std::to_string(low) + " to " +
                                        std::to_string(high) + ", found " + std::to_string(value));
        return value;
    }

    // A list length: refused when negative or when the rest of the file could not hold that
    // many entries of at least `bytesEach` bytes, before anything is reserved for it. Lists
    // that count their unwritten entry 0 have one entry fewer in the file (`unwritten` 1).
    int64_t Count(const char* what, int64_t bytesEach, int64_t unwritten = 0) {
        const int before = in_.Line();
        const int64_t count = in_.ReadInt(what);
        if (count < 0) Fail(ValueLine(before), std::string("expected ") + what + " of 0 or more, found " + std::to_string(count));
        const int64_t room = (int64_t(in_.RemainingBytes()) + 1) / bytesEach;
        if (count - unwritten > room)
            Fail(ValueLine(before), std::string(what) + " is " + std::to_string(count) +
                                        ", more than the rest of the file can hold (the file is truncated or damaged)");
        return count;
    }

    // A rule-table number: 0 (none) up to the last entry of the loaded table.
    template <typename T, typename Table>
    T TableNumber(const char* what, const Table& table, const char* tableName) {
        const int before = in_.Line();
        const int64_t value = in_.ReadInt(what);
        const int64_t last = std::min<int64_t>(RuleSet::Count(table), std::numeric_limits<T>::max());
        if (value < 0 || value > last)
            Fail(ValueLine(before), std::string(what) + " " + std::to_string(value) + " is not in the rule set (" +
                                        tableName + " has " + std::to_string(last) +
                                        " entries); was the game saved with other rules?");
        return T(value);
    }

    // Money and research points: no game makes them NaN or infinite, and either would spoil
    // every sum it enters (a city's income, the buy price, the overview).
    long double Finite(const char* what) {
        const long double value = in_.ReadReal(what);
        if (!std::isfinite(value))
            in_.FailAtLastValue(std::string("expected ") + what + " as a finite number, found " +
                                (std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf"));
        return value;
    }

    template <typename T>
    T Plain(const char* what) {
        return in_.Read<T>(what);
    }

    // ---- The blocks, in file order --------------------------------------------------------

    void ReadMap() {
        const int line = in_.Line();  // size errors name the first line of the file
        const int64_t sizeX = Ranged("MapSizeX", 1, INT32_MAX - 3);
        const int64_t sizeY = Ranged("MapSizeY", 1, INT32_MAX - 3);
        if (sizeX > MaxMapSquares / sizeY)
            Fail(line, "a map of " + std::to_string(sizeX) + " x " + std::to_string(sizeY) + " squares is larger than " +
                           std::to_string(MaxMapSquares) + " squares");
        const int64_t room = (int64_t(in_.RemainingBytes()) + 1) / SquareBytes;
        if (sizeX * sizeY > room)
            Fail(line, "a map of " + std::to_string(sizeX) + " x " + std::to_string(sizeY) +
                           " squares is more than the rest of the file can hold (the file is truncated or damaged)");
        s_.MapSizeX = int32_t(sizeX);
        s_.MapSizeY = int32_t(sizeY);
        s_.Map.Resize(s_.MapSizeX + 3, s_.MapSizeY + 3);

        const int64_t terrains = RuleSet::Count(rules_.TerrainTypes);
        const int64_t buildingNames = RuleSet::Count(rules_.BuildingNames);
        for (int x = 1; x <= s_.MapSizeX; ++x) {
            udaje* column = s_.Map[x];
            for (int y = 1; y <= s_.MapSizeY; ++y) {
                udaje& square = column[y];
                int before = in_.Line();
                const int64_t terrain = in_.ReadInt("a square's Terrain");
                if (terrain < 0 || terrain > terrains)
                    Fail(ValueLine(before), "the Terrain " + std::to_string(terrain) + " of square (" + std::to_string(x) +
                                                ", " + std::to_string(y) + ") is not in the rule set (" +
                                                std::to_string(terrains) + " terrain types)");
                square.Terrain = uint8_t(terrain);
                square.SurfaceOwner = Owner8("a square's SurfaceOwner");
                before = in_.Line();
                const int64_t building = in_.ReadInt("a square's Building");
                // Codes below the special objects name an entry of the building tables.
                if (building < 0 || building > 255 || (building < FirstSpecialObject && building > buildingNames))
                    Fail(ValueLine(before), "the Building " + std::to_string(building) + " of square (" + std::to_string(x) +
                                                ", " + std::to_string(y) + ") is not in the rule set (" +
                                                std::to_string(buildingNames) + " square building codes)");
                square.Building = uint8_t(building);
                square.Reserved = Plain<uint8_t>("a square's Reserved");
                square.BuildingOwner = Owner8("a square's BuildingOwner");
                square.Pollution = Plain<uint16_t>("a square's Pollution");
                square.PollutionInflow = Plain<uint16_t>("a square's PollutionInflow");
                square.Visibility = Plain<uint8_t>("a square's Visibility");
                const int64_t count = Count("the length of a square's unit list", NumberBytes);
                if (count > 0) {
                    square.UnitsHere.resize(size_t(count));
                    // Entries beyond the unit table are kept: every rule that reads a square's
                    // list skips numbers it has no unit for.
                    for (auto& entry : square.UnitsHere) entry = Plain<uint32_t>("a unit number of a square's list");
                }
            }
        }
    }

    // Square owners come before the players in the file; the highest is checked once the
    // player count is known.
    uint8_t Owner8(const char* what) {
        const int before = in_.Line();
        const int64_t value = in_.ReadInt(what);
        if (value < 0 || value > 255) Fail(ValueLine(before), std::string("expected ") + what + " from 0 to 255, found " + std::to_string(value));
        if (value > highestSquareOwner_) {
            highestSquareOwner_ = value;
            highestSquareOwnerLine_ = ValueLine(before);
        }
        return uint8_t(value);
    }

    void CheckSquareOwners() const {
        if (highestSquareOwner_ > s_.PlayerCount)
            Fail(highestSquareOwnerLine_, "a square is owned by player " + std::to_string(highestSquareOwner_) +
                                              ", but the game has " + std::to_string(s_.PlayerCount) + " players");
    }

    void ReadPlayers() {
        const int before = in_.Line();
        const int64_t count = Ranged("PlayerCount", 1, UINT16_MAX);
        if (count > (int64_t(in_.RemainingBytes()) + 1) / PlayerBytes)
            Fail(ValueLine(before), "PlayerCount is " + std::to_string(count) +
                                        ", more than the rest of the file can hold (the file is truncated or damaged)");
        s_.PlayerCount = uint16_t(count);
        s_.Players.resize(size_t(count) + 1);
        for (int64_t p = 1; p <= count; ++p) {
            hraciinfo& player = s_.Players[p];
            player.Number = uint32_t(Ranged("a player's Number", 0, count));
            player.Flag = Plain<uint16_t>("a player's Flag");
            player.Name = in_.ReadString("a player's Name");
            player.Nation = in_.ReadString("a player's Nation");
            player.Money = Finite("a player's Money");
            for (int field = 1; field <= 10; ++field) player.ResearchLevel[field] = Plain<uint16_t>("a player's ResearchLevel");
            player.ResearchPoints = Finite("a player's ResearchPoints");
            // Targets and focus outside 1 .. 8 are tolerated by research ("no target").
            player.ResearchTarget = Plain<uint8_t>("a player's ResearchTarget");
            player.Aggression = Plain<uint8_t>("a player's Aggression");
            player.Race = TableNumber<uint16_t>("a player's Race", rules_.MilitaryGroups, "the military groups");
            player.TechFocus = Plain<uint8_t>("a player's TechFocus");
            const int64_t relations = Count("the length of a player's Relations", RelationBytes);
            player.Relations.resize(size_t(relations));
            for (RelationEntry& relation : player.Relations) {
                relation.OtherPlayer = uint32_t(Ranged("a relation's OtherPlayer", 0, count));
                relation.Value = Plain<uint16_t>("a relation's Value");
            }
        }
    }

    void ReadUnits() {
        const int64_t count = Count("the live-unit count", UnitBytes);
        if (count > INT32_MAX - 1) Fail(in_.Line() - 1, "the live-unit count " + std::to_string(count) + " is too large");
        s_.LiveUnitCount = count;
        s_.CurrentUnit = int32_t(Ranged("the current unit", 0, count));
        s_.ViewOriginX = Plain<int32_t>("the view origin's x");
        s_.ViewOriginY = Plain<int32_t>("the view origin's y");
        s_.Units.resize(size_t(count) + 1);
        for (int64_t u = 1; u <= count; ++u) {
            jednotka& unit = s_.Units[u];
            const int xLine = in_.Line();
            unit.X = Plain<int32_t>("a unit's X");
            unit.ReservedA = Plain<int32_t>("a unit's ReservedA");
            const int yLine = in_.Line();
            unit.Y = Plain<int32_t>("a unit's Y");
            unit.ReservedB = Plain<int32_t>("a unit's ReservedB");
            unit.Owner = uint16_t(Ranged("a unit's Owner", 0, s_.PlayerCount));
            unit.Type = TableNumber<uint16_t>("a unit's Type", rules_.UnitTypes, "the unit types");
            unit.Health = Plain<uint16_t>("a unit's Health");
            unit.Moves = Plain<uint16_t>("a unit's Moves");
            unit.Role = Plain<uint16_t>("a unit's Role");
            // A live unit stands on the map; any other slot at least inside the map's margin,
            // so that a rule looking at its square reads memory that exists.
            const bool live = unit.IsLive();
            const bool xBad = live ? unit.X < 1 || unit.X > s_.MapSizeX : unit.X < 0 || unit.X > s_.MapSizeX + 2;
            const bool yBad = live ? unit.Y < 1 || unit.Y > s_.MapSizeY : unit.Y < 0 || unit.Y > s_.MapSizeY + 2;
            if (xBad || yBad)
                Fail(xBad ? xLine : yLine, "unit " + std::to_string(u) + " stands at (" + std::to_string(unit.X) + ", " +
                                    std::to_string(unit.Y) + "), outside the map of " + std::to_string(s_.MapSizeX) +
                                    " x " + std::to_string(s_.MapSizeY));
            const int64_t tasks = Count("the length of a unit's Tasks", TaskBytes);
            unit.Tasks.resize(size_t(tasks));
            for (TaskEntry& task : unit.Tasks) {
                task.Kind = Plain<uint8_t>("a task's Kind");
                task.Sequence = Plain<uint16_t>("a task's Sequence");
                task.ParamA = Plain<int32_t>("a task's ParamA");
                task.ParamB = Plain<int32_t>("a task's ParamB");
            }
        }
    }

    void ReadCities() {
        const int before = in_.Line();
        const int64_t count = in_.ReadInt("the city count");
        if (count < 1) Fail(ValueLine(before), "expected the city count (with the empty city 0) of 1 or more, found " + std::to_string(count));
        if (count - 1 > (int64_t(in_.RemainingBytes()) + 1) / CityBytes || count > INT32_MAX)
            Fail(ValueLine(before), "the city count is " + std::to_string(count) +
                                        ", more than the rest of the file can hold (the file is truncated or damaged)");
        s_.Cities.resize(size_t(count));  // city 0 is not in the file and comes back empty
        for (int64_t c = 1; c < count; ++c) ReadCity(c, s_.Cities[c]);
    }

    void ReadCity(int64_t number, mesto& city) {
        const int xLine = in_.Line();
        city.X = Plain<int32_t>("a city's X");
        const int yLine = in_.Line();
        city.Y = Plain<int32_t>("a city's Y");
        const bool xBad = city.X < 1 || city.X > s_.MapSizeX;
        if (xBad || city.Y < 1 || city.Y > s_.MapSizeY)
            Fail(xBad ? xLine : yLine, "city " + std::to_string(number) + " stands at (" + std::to_string(city.X) + ", " +
                                std::to_string(city.Y) + "), outside the map of " + std::to_string(s_.MapSizeX) + " x " +
                                std::to_string(s_.MapSizeY));
        for (int k = 1; k <= 4; ++k) city.Store[k] = in_.ReadInt("a city's Store");
        for (int k = 1; k <= 4; ++k) city.Invested[k] = in_.ReadInt("a city's Invested");
        city.Owner = int32_t(Ranged("a city's Owner", 0, s_.PlayerCount));
        city.Size = Plain<int32_t>("a city's Size");
        city.Number = Plain<int32_t>("a city's Number");
        city.NextUnitRole = Plain<uint8_t>("a city's NextUnitRole");
        for (int k = 1; k <= 13; ++k) city.Worked[k] = Plain<uint8_t>("a city's Worked flag");
        for (int k = 1; k <= 3; ++k) city.Specialists[k] = Plain<uint16_t>("a city's Specialists");
        city.ProducingUnit = TableNumber<int32_t>("a city's ProducingUnit", rules_.UnitTypes, "the unit types");
        city.ProducingBuilding =
            TableNumber<int32_t>("a city's ProducingBuilding", rules_.CityBuildingTypes, "the city building types");
        // Both lists count their empty entry 0; 0 (no entry at all) is kept as it was written.
        const int64_t buildings = Count("the length of a city's Buildings", NumberBytes, 1);
        if (buildings > 0) {
            city.Buildings.resize(size_t(buildings));
            for (int64_t b = 1; b < buildings; ++b)
                city.Buildings[b] =
                    TableNumber<uint8_t>("a city's building", rules_.CityBuildingTypes, "the city building types");
        }
        const int64_t queue = Count("the length of a city's Queue", QueueEntryBytes, 1);
        if (queue > 0) {
            city.Queue.resize(size_t(queue));
            for (int64_t q = 1; q < queue; ++q) {
                const int before = in_.Line();
                const int64_t item = in_.ReadInt("a queue entry's Item");
                const int itemLine = ValueLine(before);
                const uint8_t kind = Plain<uint8_t>("a queue entry's ItemKind");
                // Kinds 1 and 2 name a rule-table entry; production skips any other kind.
                const bool named = kind == QueueUnit || kind == QueueBuilding;
                const int64_t last = kind == QueueUnit ? RuleSet::Count(rules_.UnitTypes)
                                                       : RuleSet::Count(rules_.CityBuildingTypes);
                if (named && (item < 0 || item > last))
                    Fail(itemLine, "the queue item " + std::to_string(item) + " of city " + std::to_string(number) +
                                       " is not in the rule set (" + std::to_string(last) + " entries of kind " +
                                       std::to_string(kind) + ")");
                city.Queue[q] = QueueEntry{int32_t(item), kind};
            }
        }
    }

    TextReader& in_;
    const RuleSet& rules_;
    GameState& s_;
    int64_t highestSquareOwner_ = 0;
    int highestSquareOwnerLine_ = 0;
};

}  // namespace

void ReadSavedGame(TextReader& reader, const RuleSet& rules, GameState& into) {
    SavedGameReader(reader, rules, into).Read();
}

void AdoptLoadedState(GameWorld& world, GameState&& loaded) {
    world.MapSizeX = loaded.MapSizeX;
    world.MapSizeY = loaded.MapSizeY;
    world.Map = std::move(loaded.Map);
    world.Players = std::move(loaded.Players);
    world.PlayerCount = loaded.PlayerCount;
    world.Units = std::move(loaded.Units);
    world.LiveUnitCount = loaded.LiveUnitCount;
    world.Cities = std::move(loaded.Cities);
    world.MonthCounter = loaded.MonthCounter;
    world.CurrentUnit = loaded.CurrentUnit;
    world.ViewOriginX = loaded.ViewOriginX;
    world.ViewOriginY = loaded.ViewOriginY;
    // A loaded game is the human player's turn; nothing of the old game's fight or square
    // window can refer to the new map.
    world.CurrentPlayer = 1;
    world.SelectedX = 0;
    world.SelectedY = 0;
    world.Combat = CombatState{};
}

void LoadGame(GameWorld& world, const std::string& path) {
    if (!world.RulesComplete)
        throw FileError(path, 0,
                        "cannot be loaded: the rule set was not read completely (" +
                            (world.RulesFailure.empty() ? std::string("no rule files were read") : world.RulesFailure) + ")");
    TextReader reader = TextReader::Open(path);
    GameState loaded;
    ReadSavedGame(reader, world.Rules, loaded);
    AdoptLoadedState(world, std::move(loaded));
}

}  // namespace skyring
