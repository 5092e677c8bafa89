// The map screen's keys and the left click, acting on player 1's current unit.
#include "play/map_commands.h"

#include "editor/map_editor.h"
#include "play/builder.h"
#include "play/movement.h"
#include "play/nuclear.h"

namespace skyring {

namespace {

struct KeyEntry {
    char Key;
    MapKey Meaning;
};

// The map is drawn as a diamond: "w" is up on screen, one step in x and one back in y.
const KeyEntry KeyTable[] = {
    {'q', {MapCommand::Step, 0, -1}},  {'w', {MapCommand::Step, +1, -1}}, {'e', {MapCommand::Step, +1, 0}},
    {'a', {MapCommand::Step, -1, -1}}, {18, {MapCommand::Step, -1, -1}},  {'d', {MapCommand::Step, +1, +1}},
    {'y', {MapCommand::Step, -1, 0}},  {'z', {MapCommand::Step, -1, 0}},  {'x', {MapCommand::Step, -1, +1}},
    {'s', {MapCommand::Step, -1, +1}}, {'c', {MapCommand::Step, 0, +1}},  {' ', {MapCommand::NextUnit}},
    {'b', {MapCommand::FoundCity}},    {'r', {MapCommand::Road}},         {'p', {MapCommand::Field}},
    {13, {MapCommand::CityWindow}},  {'n', {MapCommand::NuclearBomb}},
};


// Every key but the space bar needs a current unit of player 1 with a movement point.
bool GateOpen(const GameWorld& world) {
    // The unit number is checked first, so the two reads of Units only happen on an index that
    // IsUnitNumber accepted. The space bar bypasses this gate in HandleMapKey.
    return world.IsUnitNumber(world.CurrentUnit) && world.Units[world.CurrentUnit].Moves > 0 &&
           world.Units[world.CurrentUnit].Owner == 1;
}

// "b", "r" and "p" also want the unit alive; the order then acts on its square.
bool SelectCurrentUnitSquare(GameWorld& world) {
    // Called only after GateOpen has passed, so CurrentUnit is a valid index. Health is the one
    // condition the gate did not already check.
    const jednotka& u = world.Units[world.CurrentUnit];
    if (u.Moves == 0 || u.Health == 0 || u.Owner != 1) return false;
    // The square is selected only once every check has passed, so a refused order leaves the
    // previous selection as it was.
    world.SelectedX = u.X;
    world.SelectedY = u.Y;
    return true;
}

}  // namespace

// A linear search in which each character appears once in the table. For example, "z" gives Step
// (-1, 0), the same as "y". Any other character, including upper case, gives Command None.
MapKey MapKeyFor(char key) {
    for (const auto& entry : KeyTable)
        if (entry.Key == key) return entry.Meaning;
    return MapKey{};
}

// Returns false with nothing revealed when the gate refuses or the target is off the map. Example:
// a unit at (1, 5) pressing "a" (dx -1, dy -1) gives tx 0, which is below 1, so it is refused
// before any reveal.
bool StepCurrentUnit(GameWorld& world, int dx, int dy) {
    if (!GateOpen(world)) return false;
    const int u = world.CurrentUnit;
    const int x = world.Units[u].X, y = world.Units[u].Y;
    const int tx = x + dx, ty = y + dy;
    // Only the coordinates that change are checked against the map's edge.
    if ((dx < 0 && tx < 1) || (dx > 0 && tx > world.MapSizeX) || (dy < 0 && ty < 1) || (dy > 0 && ty > world.MapSizeY))
        return false;
    // Both squares are revealed before the move is tried, so a blocked step or a fight still
    // uncovers the target's surroundings.
    RevealAround(world, x, y, 1);
    RevealAround(world, tx, ty, 1);
    // TryMoveUnit moves the unit only between square lists, so X and Y are written here after it
    // succeeds. A fight also returns false, and then no point is spent here.
    if (!TryMoveUnit(world, u, tx, ty, world.Units[u].Owner)) return false;
    world.Units[u].X = tx;
    world.Units[u].Y = ty;
    // Capture is checked after the new coordinates are stored, because CheckCityCapture reads the
    // unit's X and Y.
    CheckCityCapture(world, u);
    SpendMovementPoint(world);
    return true;
}

// There is no gate here: any valid unit number is skipped, whatever its owner or moves.
void SkipCurrentUnit(GameWorld& world) {
    if (!world.IsUnitNumber(world.CurrentUnit)) return;
    world.Units[world.CurrentUnit].Moves = 0;
    SelectNextUnit(world, CentredView);
}

MapKeyResult HandleMapKey(GameWorld& world, char key) {
    // The timer starts before the lookup, so an ignored key also sets it while the option is on.
    if (world.Options.On(SwitchRenderOnChange)) world.UI().SetMapTimer(true);
    const MapKey meaning = MapKeyFor(key);
    if (meaning.Command == MapCommand::None) return MapKeyResult::Ignored;
    if (meaning.Command == MapCommand::NextUnit) {
        if (!world.IsUnitNumber(world.CurrentUnit)) return MapKeyResult::Ignored;
        SkipCurrentUnit(world);
        return MapKeyResult::Done;
    }
    if (!GateOpen(world)) return MapKeyResult::Ignored;
    switch (meaning.Command) {
        case MapCommand::Step:
            // Returns Done even when the step was refused.
            StepCurrentUnit(world, meaning.Dx, meaning.Dy);
            return MapKeyResult::Done;
        case MapCommand::FoundCity:
            // Units of type 0 cannot found a city. This test comes before SelectCurrentUnitSquare,
            // so refusing it leaves the selection unchanged.
            if (world.Units[world.CurrentUnit].Type == 0 || !SelectCurrentUnitSquare(world)) return MapKeyResult::Ignored;
            FoundCity(world);
            world.UI().RedrawMinimap(120, 120);
            return MapKeyResult::Done;
        case MapCommand::Road:
            if (!SelectCurrentUnitSquare(world)) return MapKeyResult::Ignored;
            BuildRoad(world);
            return MapKeyResult::Done;
        case MapCommand::Field:
            if (!SelectCurrentUnitSquare(world)) return MapKeyResult::Ignored;
            BuildField(world);
            return MapKeyResult::Done;
        case MapCommand::CityWindow: {
            // Enter needs a square that is already selected and on the map. Only then does the
            // selection move to the current unit's square, where the caller opens the city window.
            if (world.SelectedX == 0 || world.SelectedY == 0 || !world.OnMap(world.SelectedX, world.SelectedY))
                return MapKeyResult::Ignored;
            const jednotka& u = world.Units[world.CurrentUnit];
            world.SelectedX = u.X;
            world.SelectedY = u.Y;
            return MapKeyResult::OpenCityWindow;
        }
        case MapCommand::NuclearBomb:
            // ArmNuclearBomb makes the same unit the attacker and starts the explosion only when
            // its type has the bomb special. The key returns Done either way.
            world.Combat.BombUnit = world.CurrentUnit;
            ArmNuclearBomb(world, BombArming::CurrentUnit);
            return MapKeyResult::Done;
        default:
            return MapKeyResult::Ignored;
    }
}

// A click needs no current unit and passes no gate. An off-map click leaves the selection
// untouched. In the editor the square is painted and no window is asked for.
MapKeyResult ClickMapSquare(GameWorld& world, int x, int y) {
    if (world.Options.On(SwitchRenderOnChange)) world.UI().SetMapTimer(true);
    if (!world.OnMap(x, y)) return MapKeyResult::Ignored;
    world.SelectedX = x;
    world.SelectedY = y;
    if (world.MapEditorMode) {
        PaintSquare(world, x, y);
        return MapKeyResult::Done;
    }
    return MapKeyResult::OpenCityWindow;
}

}  // namespace skyring
