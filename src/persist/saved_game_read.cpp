// Reading a saved game. The file is read into a fresh state and checked as it is read: every
// count against what the rest of the file can hold (before any memory is reserved), every
// number that indexes a rule table or the file's own tables against that table. Only a file
// that was read up to its last city is put into the world, so a truncated or hostile file leaves
// the game in progress as it was. The file is read piece by piece as it is parsed.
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
    // The file ends after the last city. Whatever follows is not read, as the game has always
    // stopped there (an editor's blank line, a note someone appended).
    void ReadEnd() {}

    // ---- Reading single values ----------------------------------------------------------

    // The line the last value stood on.
    int ValueLine() const { return in_.LastValueLine(); }
    // What the rest of the file can hold is counted in bytes; the last line may lack its break.
    int64_t Room() const { return int64_t(in_.RemainingBytes()) + 1; }

    [[noreturn]] void Fail(int line, const Phrase& message) const { throw FileError(in_.FileName(), line, message); }

    int64_t Ranged(const char* what, int64_t low, int64_t high) {
        const int64_t value = in_.ReadInt(what);
        if (value < low || value > high)
            Fail(ValueLine(), Say("pro {1} se čekala hodnota od {2} do {3}, je tam {4}", what, low, high, value));
        return value;
    }

    // A list length: refused when negative or when the rest of the file could not hold that
    // many entries of at least `bytesEach` bytes, before anything is reserved for it. Lists
    // that count their unwritten entry 0 have one entry fewer in the file (`unwritten` 1).
    int64_t Count(const char* what, int64_t bytesEach, int64_t unwritten = 0) {
        const int64_t count = in_.ReadInt(what);
        CheckCount(what, count, ValueLine(), bytesEach, unwritten);
        return count;
    }
    void CheckCount(const char* what, int64_t count, int line, int64_t bytesEach, int64_t unwritten = 0) const {
        if (count < 0) Fail(line, Say("pro {1} se čekala hodnota 0 nebo více, je tam {2}", what, count));
        // Most lists are empty: no division for them.
        if (count - unwritten > 0 && count - unwritten > Room() / bytesEach)
            Fail(line, Say("{1} je {2}, víc, než se vejde do zbytku souboru (soubor je zkrácený nebo poškozený)", what, count));
    }

    // A rule-table number: 0 (none) up to the last entry of the loaded table.
    template <typename T, typename Table>
    T TableNumber(const char* what, const Table& table, const Phrase& tableName) {
        const int64_t value = in_.ReadInt(what);
        const int64_t last = std::min<int64_t>(RuleSet::Count(table), std::numeric_limits<T>::max());
        if (value < 0 || value > last)
            Fail(ValueLine(), Say("{1} {2} pravidla hry neznají ({3} má {4} položek); nebyla hra uložena s jinými pravidly?",
                                  what, value, tableName, last));
        return T(value);
    }

    // Money and research points: no game makes them NaN or infinite, and either would spoil
    // every sum it enters (a city's income, the buy price, the overview).
    long double Finite(const char* what) {
        const long double value = in_.ReadReal(what);
        if (!std::isfinite(value))
            in_.FailAtLastValue(Say("pro {1} se čekalo konečné číslo, je tam {2}", what,
                                    std::isnan(value) ? "nan" : value > 0 ? "inf" : "-inf"));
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
            Fail(line, Say("mapa {2} × {1} polí je větší než {3} polí", sizeX, sizeY, MaxMapSquares));
        const int64_t room = Room() / SquareBytes;
        if (sizeX * sizeY > room)
            Fail(line, Say("mapa {2} × {1} polí se do zbytku souboru nevejde (soubor je zkrácený nebo poškozený)", sizeX, sizeY));
        s_.MapSizeX = int32_t(sizeX);
        s_.MapSizeY = int32_t(sizeY);
        s_.Map.Resize(s_.MapSizeX + 3, s_.MapSizeY + 3);

        terrains_ = RuleSet::Count(rules_.TerrainTypes);
        buildingNames_ = RuleSet::Count(rules_.BuildingNames);
        for (int x = 1; x <= s_.MapSizeX; ++x) {
            udaje* column = s_.Map[x];
            for (int y = 1; y <= s_.MapSizeY; ++y) ReadSquare(x, y, column[y]);
        }
    }

    // A square is eight numbers and the length of its unit list. As the game writes them, each
    // stands alone on its line, and the nine are taken in one go; otherwise (blank lines, a
    // comment after a number, a mistake) they are read one by one. Either way each is checked in
    // file order, so the first wrong value is the one named.
    static constexpr int SquareNumbers = 9;
    static constexpr const char* SquareNames[SquareNumbers] = {
        "a square's Terrain",   "a square's SurfaceOwner",  "a square's Building",
        "a square's Reserved",  "a square's BuildingOwner", "a square's Pollution",
        "a square's PollutionInflow", "a square's Visibility", "the length of a square's unit list",
    };

    void ReadSquare(int x, int y, udaje& square) {
        int64_t v[SquareNumbers];
        if (in_.ReadPlainLines(v, SquareNumbers)) {
            // The usual square passes these at once; any other is checked number by number.
            const bool fine = v[0] >= 0 && v[0] <= terrains_ && v[1] >= 0 && v[1] <= highestSquareOwner_ && v[2] >= 0 &&
                              v[2] <= 255 && (v[2] >= FirstSpecialObject || v[2] <= buildingNames_) && v[4] >= 0 &&
                              v[4] <= highestSquareOwner_ && v[8] == 0;
            if (!fine) {
                const int first = in_.Line() - SquareNumbers;
                for (int i = 0; i < SquareNumbers; ++i) CheckSquareNumber(i, v[i], first + i, x, y);
            }
        } else {
            for (int i = 0; i < SquareNumbers; ++i) {
                v[i] = in_.ReadInt(SquareNames[i]);
                CheckSquareNumber(i, v[i], ValueLine(), x, y);
            }
        }
        square.Terrain = uint8_t(v[0]);
        square.SurfaceOwner = uint8_t(v[1]);
        square.Building = uint8_t(v[2]);
        square.Reserved = uint8_t(v[3]);
        square.BuildingOwner = uint8_t(v[4]);
        square.Pollution = uint16_t(v[5]);
        square.PollutionInflow = uint16_t(v[6]);
        square.Visibility = uint8_t(v[7]);
        if (v[8] > 0) {
            square.UnitsHere.resize(size_t(v[8]));
            // Entries beyond the unit table are kept: every rule that reads a square's list
            // skips numbers it has no unit for.
            for (auto& entry : square.UnitsHere) entry = Plain<uint32_t>("a unit number of a square's list");
        }
    }

    void CheckSquareNumber(int index, int64_t value, int line, int x, int y) {
        switch (index) {
            case 0:
                if (value < 0 || value > terrains_)
                    Fail(line, Say("povrch {1} pole ({2}, {3}) pravidla hry neznají (mají {4} druhů povrchu)", value, x, y,
                                   terrains_));
                break;
            case 1:
            case 4: CheckOwner8(SquareNames[index], value, line); break;
            case 2:
                // Codes below the special objects name an entry of the building tables.
                if (value < 0 || value > 255 || (value < FirstSpecialObject && value > buildingNames_))
                    Fail(line, Say("stavbu {1} na poli ({2}, {3}) pravidla hry neznají (mají {4} kódů staveb na poli)", value, x,
                                   y, buildingNames_));
                break;
            case 8: CheckCount(SquareNames[index], value, line, NumberBytes); break;
            default: break;  // kept in the field's width, as every reader of the file did
        }
    }

    // Square owners come before the players in the file; the highest is checked once the
    // player count is known.
    void CheckOwner8(const char* what, int64_t value, int line) {
        if (value < 0 || value > 255) Fail(line, Say("pro {1} se čekala hodnota od {2} do {3}, je tam {4}", what, 0, 255, value));
        if (value > highestSquareOwner_) {
            highestSquareOwner_ = value;
            highestSquareOwnerLine_ = line;
        }
    }

    void CheckSquareOwners() const {
        if (highestSquareOwner_ > s_.PlayerCount)
            Fail(highestSquareOwnerLine_, Say("pole patří hráči {1}, hra však má jen {2} hráčů", highestSquareOwner_, s_.PlayerCount));
    }

    void ReadPlayers() {
        const int64_t count = Ranged("PlayerCount", 1, UINT16_MAX);
        if (count > Room() / PlayerBytes)
            Fail(ValueLine(), Say("{1} je {2}, víc, než se vejde do zbytku souboru (soubor je zkrácený nebo poškozený)", "PlayerCount",
                                  count));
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
            player.Race = TableNumber<uint16_t>("a player's Race", rules_.MilitaryGroups, Say("vojenské skupiny"));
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
        if (count > INT32_MAX - 1) Fail(ValueLine(), Say("počet živých jednotek {1} je příliš velký", count));
        s_.LiveUnitCount = count;
        // The current unit is stored as it was; one above the stored units (a unit whose slot
        // was not saved) is no current unit.
        const int64_t current = in_.ReadInt("the current unit");
        if (current < 0)
            Fail(ValueLine(), Say("pro {1} se čekala hodnota 0 nebo více, je tam {2}", "the current unit", current));
        s_.CurrentUnit = current > count ? 0 : int32_t(current);
        s_.ViewOriginX = Plain<int32_t>("the view origin's x");
        s_.ViewOriginY = Plain<int32_t>("the view origin's y");
        s_.Units.resize(size_t(count) + 1);
        for (int64_t u = 1; u <= count; ++u) {
            jednotka& unit = s_.Units[u];
            unit.X = Plain<int32_t>("a unit's X");
            const int xLine = ValueLine();
            unit.ReservedA = Plain<int32_t>("a unit's ReservedA");
            unit.Y = Plain<int32_t>("a unit's Y");
            const int yLine = ValueLine();
            unit.ReservedB = Plain<int32_t>("a unit's ReservedB");
            unit.Owner = uint16_t(Ranged("a unit's Owner", 0, s_.PlayerCount));
            unit.Type = TableNumber<uint16_t>("a unit's Type", rules_.UnitTypes, Say("typy jednotek"));
            unit.Health = Plain<uint16_t>("a unit's Health");
            unit.Moves = Plain<uint16_t>("a unit's Moves");
            unit.Role = Plain<uint16_t>("a unit's Role");
            // A live unit stands on the map; any other slot at least inside the map's margin,
            // so that a rule looking at its square reads memory that exists.
            const bool live = unit.IsLive();
            const bool xBad = live ? unit.X < 1 || unit.X > s_.MapSizeX : unit.X < 0 || unit.X > s_.MapSizeX + 2;
            const bool yBad = live ? unit.Y < 1 || unit.Y > s_.MapSizeY : unit.Y < 0 || unit.Y > s_.MapSizeY + 2;
            if (xBad || yBad)
                Fail(xBad ? xLine : yLine, Say("jednotka {1} stojí na ({2}, {3}), mimo mapu {5} × {4}", u, unit.X, unit.Y,
                                               s_.MapSizeX, s_.MapSizeY));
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
        const int64_t count = in_.ReadInt("the city count");
        if (count < 1) Fail(ValueLine(), Say("počet měst (s prázdným městem 0) má být 1 nebo více, je tam {1}", count));
        if (count - 1 > Room() / CityBytes || count > INT32_MAX)
            Fail(ValueLine(), Say("{1} je {2}, víc, než se vejde do zbytku souboru (soubor je zkrácený nebo poškozený)",
                                  "the city count", count));
        s_.Cities.resize(size_t(count));  // city 0 is not in the file and comes back empty
        for (int64_t c = 1; c < count; ++c) ReadCity(c, s_.Cities[c]);
    }

    void ReadCity(int64_t number, mesto& city) {
        city.X = Plain<int32_t>("a city's X");
        const int xLine = ValueLine();
        city.Y = Plain<int32_t>("a city's Y");
        const int yLine = ValueLine();
        const bool xBad = city.X < 1 || city.X > s_.MapSizeX;
        if (xBad || city.Y < 1 || city.Y > s_.MapSizeY)
            Fail(xBad ? xLine : yLine, Say("město {1} stojí na ({2}, {3}), mimo mapu {5} × {4}", number, city.X, city.Y,
                                           s_.MapSizeX, s_.MapSizeY));
        for (int k = 1; k <= 4; ++k) city.Store[k] = in_.ReadInt("a city's Store");
        for (int k = 1; k <= 4; ++k) city.Invested[k] = in_.ReadInt("a city's Invested");
        city.Owner = int32_t(Ranged("a city's Owner", 0, s_.PlayerCount));
        city.Size = Plain<int32_t>("a city's Size");
        city.Number = Plain<int32_t>("a city's Number");
        city.NextUnitRole = Plain<uint8_t>("a city's NextUnitRole");
        for (int k = 1; k <= 13; ++k) city.Worked[k] = Plain<uint8_t>("a city's Worked flag");
        for (int k = 1; k <= 3; ++k) city.Specialists[k] = Plain<uint16_t>("a city's Specialists");
        city.ProducingUnit = TableNumber<int32_t>("a city's ProducingUnit", rules_.UnitTypes, Say("typy jednotek"));
        city.ProducingBuilding =
            TableNumber<int32_t>("a city's ProducingBuilding", rules_.CityBuildingTypes, Say("typy městských budov"));
        // Both lists count their empty entry 0; 0 (no entry at all) is kept as it was written.
        const int64_t buildings = Count("the length of a city's Buildings", NumberBytes, 1);
        if (buildings > 0) {
            city.Buildings.resize(size_t(buildings));
            for (int64_t b = 1; b < buildings; ++b)
                city.Buildings[b] =
                    TableNumber<uint8_t>("a city's building", rules_.CityBuildingTypes, Say("typy městských budov"));
        }
        const int64_t queue = Count("the length of a city's Queue", QueueEntryBytes, 1);
        if (queue > 0) {
            city.Queue.resize(size_t(queue));
            for (int64_t q = 1; q < queue; ++q) {
                const int64_t item = in_.ReadInt("a queue entry's Item");
                const int itemLine = ValueLine();
                const uint8_t kind = Plain<uint8_t>("a queue entry's ItemKind");
                // Kinds 1 and 2 name a rule-table entry; production skips any other kind.
                const bool named = kind == QueueUnit || kind == QueueBuilding;
                const int64_t last = kind == QueueUnit ? RuleSet::Count(rules_.UnitTypes)
                                                       : RuleSet::Count(rules_.CityBuildingTypes);
                if (named && (item < 0 || item > last))
                    Fail(itemLine, Say("položku fronty {1} města {2} pravidla hry neznají ({3} položek druhu {4})", item, number,
                                       last, kind));
                city.Queue[q] = QueueEntry{int32_t(item), kind};
            }
        }
    }

    TextReader& in_;
    const RuleSet& rules_;
    GameState& s_;
    int64_t terrains_ = 0;
    int64_t buildingNames_ = 0;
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
                        Say("hru nelze nahrát, protože pravidla hry se nenačetla celá ({1})",
                            world.RulesFailure.empty() ? Say("nenačetl se žádný soubor pravidel") : Phrase(world.RulesFailure)));
    TextReader reader = TextReader::Open(path);
    GameState loaded;
    ReadSavedGame(reader, world.Rules, loaded);
    AdoptLoadedState(world, std::move(loaded));
}

}  // namespace skyring
