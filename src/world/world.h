// GameWorld: the one world of a run, and the model operations that keep its cross-references
// (unit <-> square list, city <-> square marks, live-unit count) consistent. Every other part
// reads and writes the records directly by number; units and cities are created and removed
// only through these operations.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/message_log.h"
#include "world/random.h"
#include "world/records.h"
#include "world/settings.h"
#include "world/user_interface.h"

namespace skyring {

// The map: MapSizeX + 3 columns of MapSizeY + 3 squares, x and y from 0, the playing area
// 1..MapSizeX x 1..MapSizeY, the rest a zero margin. One contiguous block, column by column,
// so Map[x][y] reads as the rules write it and whole-map passes walk memory in order.
class SquareGrid {
public:
    void Resize(int columns, int rows);  // zero-filled; previous squares are dropped
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    udaje* operator[](int x) { return &squares_[size_t(x) * size_t(rows_)]; }
    const udaje* operator[](int x) const { return &squares_[size_t(x) * size_t(rows_)]; }
    std::vector<udaje>& All() { return squares_; }
    const std::vector<udaje>& All() const { return squares_; }

private:
    int columns_ = 0;
    int rows_ = 0;
    std::vector<udaje> squares_;
};

// The state of a fight and of the nuclear explosion, shared by the movement rule, the
// combat window and the computer players.
struct CombatState {
    int32_t Attacker = 0;
    int32_t Defender = 0;
    int64_t BombUnit = 0;
    uint8_t ExplosionFrame = 0;
    bool ExplosionActive = false;
};

// The map editor paints plains until the player chooses another terrain.
inline constexpr uint8_t DefaultEditorTerrain = TerrainPlain;

// Everything a saved game holds, plus the interaction state the rules touch.
struct GameState {
    int32_t MapSizeX = 0;
    int32_t MapSizeY = 0;
    SquareGrid Map;
    std::vector<hraciinfo> Players;
    uint16_t PlayerCount = 0;
    std::vector<jednotka> Units;
    int64_t LiveUnitCount = 0;
    std::vector<mesto> Cities;
    int32_t MonthCounter = 0;
    uint16_t CurrentPlayer = 1;

    int32_t CurrentUnit = 0;
    int32_t ViewOriginX = 0;
    int32_t ViewOriginY = 0;
    int32_t SelectedX = 0;
    int32_t SelectedY = 0;

    CombatState Combat;
    bool MapEditorMode = false;
    uint8_t EditorTerrain = DefaultEditorTerrain;  // terrain the map editor paints
};

// Counters of the loaded pictures and music that rules read (flag count limits flag numbers).
struct AssetCounts {
    uint16_t FlagPictures = 0;
    uint16_t LabelPictures = 0;
    uint8_t MusicFiles = 0;
};

struct GameWorld : GameState {
    // Run-wide, not part of the saved game: a loaded game replaces only the GameState part.
    RuleSet Rules;
    Settings Options = Settings::Defaults();
    RandomGenerator Rng;
    AssetCounts Assets;
    // Whether the rule set was read completely; a new game or a load is refused otherwise,
    // naming the file that failed (RulesFailure).
    bool RulesComplete = false;
    std::string RulesFailure;
    // The city-name list (LoadCityNames in world/city_names.h); empty: "Město " + number.
    std::vector<std::string> CityNames;
    UserInterface* Ui = &silent_;
    // Two slots the world keeps for the run for folders above it, which alone know what they
    // hold (the world must not depend on them): the computer players' work memory, made on
    // first use so that their searches allocate nothing per call (ai/: AiScratch(world)), and
    // the session of play, the recorder of the player's actions and the windows' state
    // (session/: SessionOf(world)). Never part of a saved game.
    std::shared_ptr<void> AiScratch;
    std::shared_ptr<void> Session;
    // Every message of the run (the logging user interface and hidden switchable messages
    // write it); never part of a saved game.
    MessageLog Log;

    GameWorld() = default;
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    UserInterface& UI() { return *Ui; }
    bool InProgress() const { return MonthCounter > 0; }
    bool OnMap(int x, int y) const { return x >= 1 && x <= MapSizeX && y >= 1 && y <= MapSizeY; }
    udaje& Square(int x, int y) { return Map[x][y]; }
    const udaje& Square(int x, int y) const { return Map[x][y]; }
    int LastUnitNumber() const { return int(Units.size()) - 1; }
    int LastCityNumber() const { return int(Cities.size()) - 1; }
    const jednotkainfo& TypeOf(const jednotka& unit) const { return Rules.UnitTypes[unit.Type]; }
    bool ValidUnitType(int type) const { return type >= 1 && type < int(Rules.UnitTypes.size()); }
    // A number that names a record of the unit list (record 0 is never a unit).
    bool IsUnitNumber(int64_t unit) const { return unit >= 1 && unit < int64_t(Units.size()); }
    // ... and a unit still in play: a killed unit keeps its record, emptied.
    bool IsLiveUnit(int64_t unit) const { return IsUnitNumber(unit) && Units[unit].IsLive(); }

private:
    RecordingUserInterface silent_;
};

// ---- Model operations ----------------------------------------------------------------------

void AllocateMap(GameWorld& world);
void AddUnitToSquare(GameWorld& world, uint32_t unit, int x, int y);
void RemoveUnitFromSquare(GameWorld& world, uint32_t unit, int x, int y);
// Returns the new unit's number.
int32_t CreateUnit(GameWorld& world, int x, int y, int producingCity, uint16_t type, uint16_t owner);
void KillUnit(GameWorld& world, int32_t unit);
void CompactUnits(GameWorld& world);
void CompactSquareLists(GameWorld& world);
// Returns the new city's number.
int32_t CreateCity(GameWorld& world, int x, int y, int owner);
void ResetWorld(GameWorld& world);
int64_t CountLiveUnits(const GameState& state);

// ---- Shared movement helpers ---------------------------------------------------------------

// What CanEnterSquare's subject is: a unit number or a unit type number. Any other mode enters
// nowhere.
enum class EnterSubject : int { Unit = 1, UnitType = 2 };
// Whether the unit or unit type `subject` may stand on (x, y).
bool CanEnterSquare(const GameWorld& world, int subject, int x, int y, EnterSubject mode);
// The terrain part of CanEnterSquare: whether units of the type may stand on the terrain
// (false for a type or terrain the rules do not have).
bool TerrainEnterable(const GameWorld& world, int type, int terrain);
// Every square of the (2r+1) x (2r+1) block around (x, y) on the map becomes in view (255).
void RevealAround(GameWorld& world, int x, int y, int radius);
// Where the view puts a square (x, y): the view origin becomes (-(x + Dx), Dy - y).
struct ViewPlacement {
    int Dx;
    int Dy;
};
// The map keys, the minimap and a new game keep the square in the middle of the map view.
inline constexpr ViewPlacement CentredView{2, 11};
// A new month, a lost unit and a new city show the next unit one square off the middle, where
// the game has always put it.
inline constexpr ViewPlacement NextUnitView{3, 15};
void PlaceView(GameWorld& world, int x, int y, ViewPlacement placement);

// First unit of player 1 from unit 1 upwards with Moves, Health and Type above 0, or 0.
int32_t FindNextMovableUnit(const GameWorld& world);
// Selects FindNextMovableUnit as the current unit and, when there is one, places the view on it.
void SelectNextUnit(GameWorld& world, ViewPlacement placement);

// ---- Calendar ------------------------------------------------------------------------------

inline int GameMonth(int32_t monthCounter) { return monthCounter % 12; }
inline int GameYear(int32_t monthCounter) { return monthCounter / 12; }

// ---- City work area ------------------------------------------------------------------------

struct SlotOffset {
    int dx;
    int dy;
};
// Offsets of the thirteen work-area slots [1..13]; slot 7 is the city's own square.
inline constexpr SlotOffset CitySlotOffsets[14] = {
    {0, 0},  {2, 0},  {1, -1}, {1, 0},  {1, 1},  {0, -2}, {0, -1},
    {0, 0},  {0, 1},  {0, 2},  {-1, -1}, {-1, 0}, {-1, 1}, {-2, 0},
};

}  // namespace skyring
