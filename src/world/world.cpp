// The model operations: units entering and leaving squares, creating and killing units,
// compacting the unit array and the square lists, founding city records, resetting the world.
#include "world/world.h"

namespace skyring {

// Keeps the unit array, the per-square unit lists and the city records in step as units are
// created, killed and compacted. Entry 0 of the unit array stays empty, and each unit stands in
// its square's UnitsHere list by its number, where a 0 marks a freed place. CreateUnit and
// KillUnit adjust LiveUnitCount by one. CreateUnit compares it with the array size to decide
// whether a free slot exists, and CompactUnits uses it to count its passes and then recounts it.
// Resize drops the old squares entirely, so every square starts default-constructed.
void SquareGrid::Resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    squares_.clear();
    squares_.shrink_to_fit();
    squares_.resize(size_t(columns) * size_t(rows));
}

// The grid is three squares wider and taller than the map, so a 64 x 64 map allocates 67 x 67
// squares.
void AllocateMap(GameWorld& world) { world.Map.Resize(world.MapSizeX + 3, world.MapSizeY + 3); }

// Refills the first 0 left by RemoveUnitFromSquare before appending, so a list only grows when
// every place in it is taken.
void AddUnitToSquare(GameWorld& world, uint32_t unit, int x, int y) {
    auto& list = world.Map[x][y].UnitsHere;
    for (auto& entry : list) {
        if (entry == 0) {
            entry = unit;
            return;
        }
    }
    list.push_back(unit);
}

// Matching entries are zeroed rather than erased, so other entries keep their places until
// CompactSquareLists runs; off-map positions do nothing.
void RemoveUnitFromSquare(GameWorld& world, uint32_t unit, int x, int y) {
    if (!world.OnMap(x, y)) return;
    for (auto& entry : world.Map[x][y].UnitsHere)
        if (entry == unit) entry = 0;
}

int32_t CreateUnit(GameWorld& world, int x, int y, int producingCity, uint16_t type, uint16_t owner) {
    auto& units = world.Units;
    if (units.empty()) units.resize(1);  // the empty entry 0
    int32_t slot = 0;
    // Scans only when there are more slots than live units, with size - 1 leaving out entry 0: ten
    // entries and eight live units leave one free slot, so the scan runs from 9 downward.
    if (int64_t(units.size()) - 1 > world.LiveUnitCount) {
        // Reuse the highest-numbered free slot.
        for (int32_t i = int32_t(units.size()) - 1; i >= 1; --i) {
            // Either a zero health or a zero owner marks a slot as free here, while CompactUnits
            // needs both.
            if (units[i].Health == 0 || units[i].Owner == 0) {
                slot = i;
                break;
            }
        }
    }
    if (slot == 0) {
        units.emplace_back();
        slot = int32_t(units.size()) - 1;
    }
    jednotka& unit = units[slot];
    unit.X = x;
    unit.Y = y;
    unit.Owner = owner;
    unit.Type = type;
    unit.Role = RoleIdle;
    // The city's queued role goes to this one unit and is then cleared; city 0 or an out-of-range
    // number leaves RoleIdle.
    if (producingCity > 0 && producingCity < int(world.Cities.size())) {
        unit.Role = world.Cities[producingCity].NextUnitRole;
        world.Cities[producingCity].NextUnitRole = 0;
    }
    // An unknown type gets zero health and moves, so the scan above sees its slot as free.
    const bool knownType = type < world.Rules.UnitTypes.size();
    unit.Health = knownType ? world.Rules.UnitTypes[type].MaxHealth : 0;
    unit.Moves = knownType ? world.Rules.UnitTypes[type].MaxMoves : 0;
    unit.Tasks.assign(1, TaskEntry{});
    AddUnitToSquare(world, uint32_t(slot), x, y);
    world.LiveUnitCount += 1;
    return slot;
}

void KillUnit(GameWorld& world, int32_t number) {
    // Numbers outside 1 to size - 1 are ignored, so entry 0 is never touched.
    if (number <= 0 || number >= int32_t(world.Units.size())) return;
    jednotka& unit = world.Units[number];
    RemoveUnitFromSquare(world, uint32_t(number), unit.X, unit.Y);
    // Zeroing owner and health makes the slot free for both CreateUnit and CompactUnits.
    unit.X = unit.Y = 0;
    unit.Owner = unit.Type = unit.Health = unit.Moves = unit.Role = 0;
    unit.Tasks.clear();
    world.LiveUnitCount -= 1;
}

int64_t CountLiveUnits(const GameState& state) {
    int64_t live = 0;
    for (size_t i = 1; i < state.Units.size(); ++i)
        if (state.Units[i].IsLive()) ++live;
    return live;
}

void CompactUnits(GameWorld& world) {
    auto& units = world.Units;
    // Each pass removes one free slot: eleven entries with six live units give four passes.
    const int64_t repetitions = (int64_t(units.size()) - 1) - world.LiveUnitCount;
    auto isFree = [](const jednotka& u) { return u.Owner == 0 && u.Health == 0; };
    for (int64_t r = 0; r < repetitions; ++r) {
        if (units.size() >= 2 && isFree(units.back())) units.pop_back();
        for (size_t slot = 1; slot < units.size(); ++slot) {
            if (!isFree(units[slot])) continue;
            const size_t last = units.size() - 1;
            if (slot != last) {
                jednotka& moved = units[last];
                // The moved unit leaves its square under its old number and re-enters under the
                // new one; otherwise the square would still name a slot about to be popped.
                RemoveUnitFromSquare(world, uint32_t(last), moved.X, moved.Y);
                units[slot] = std::move(moved);
                if (world.OnMap(units[slot].X, units[slot].Y))
                    AddUnitToSquare(world, uint32_t(slot), units[slot].X, units[slot].Y);
            }
            // Pops the now-duplicate last entry, or the free slot itself when it was the last.
            units.pop_back();
            break;
        }
    }
    world.LiveUnitCount = CountLiveUnits(world);
}

void CompactSquareLists(GameWorld& world) {
    for (int x = 1; x <= world.MapSizeX; ++x) {
        udaje* column = world.Map[x];
        for (int y = 1; y <= world.MapSizeY; ++y) {
            auto& list = column[y].UnitsHere;
            const size_t startLength = list.size();
            // The bound is fixed at the starting length; each 0 takes the list's last entry, so
            // order is not kept, and a 0 in the last place stays.
            for (size_t k = 0; k < startLength; ++k) {
                if (k >= list.size()) continue;
                if (list[k] == 0 && k != list.size() - 1) {
                    list[k] = list.back();
                    list.pop_back();
                }
            }
        }
    }
}

int32_t CreateCity(GameWorld& world, int x, int y, int owner) {
    const int32_t number = int32_t(world.Cities.size());
    world.Cities.emplace_back();
    mesto& city = world.Cities.back();
    city.X = x;
    city.Y = y;
    city.Owner = owner;
    // The check covers the whole grid, including the margin, not only OnMap.
    if (x >= 0 && x < world.Map.Columns() && y >= 0 && y < world.Map.Rows()) {
        world.Map[x][y].SurfaceOwner = uint8_t(owner);
        world.Map[x][y].BuildingOwner = uint8_t(owner);
    }
    city.Size = 1;
    city.Number = number;
    city.Store[1] = 10;
    city.Worked[7] = 1;
    city.Queue.assign(1, QueueEntry{});
    city.Buildings.assign(1, 0);
    // City 0 reveals nothing; player 1's other cities reveal a 7 x 7 block, clipped to the map.
    if (number > 0 && owner == 1) {
        for (int i = x - 3; i <= x + 3; ++i)
            for (int j = y - 3; j <= y + 3; ++j)
                if (world.OnMap(i, j)) world.Map[i][j].Visibility = VisibilityInView;
    }
    return number;
}

void ResetWorld(GameWorld& world) {
    world.UI().SetMapTimer(false);
    world.Units.clear();
    world.Players.clear();
    world.Cities.clear();
    world.MapSizeX = world.MapSizeY = 0;
    // With both sizes at 0, this leaves a 3 x 3 grid.
    AllocateMap(world);
    world.Players.resize(2);
}

bool CanEnterSquare(const GameWorld& world, int subject, int x, int y, EnterSubject mode) {
    if (!world.OnMap(x, y)) return false;
    int type = 0;
    if (mode == EnterSubject::Unit) {
        if (subject < 0 || subject >= int(world.Units.size())) return false;
        type = world.Units[subject].Type;
    } else if (mode == EnterSubject::UnitType) {
        type = subject;
    } else {
        return false;
    }
    return TerrainEnterable(world, type, world.Map[x][y].Terrain);
}

bool TerrainEnterable(const GameWorld& world, int type, int terrain) {
    const auto& rules = world.Rules;
    if (type < 0 || type >= int(rules.UnitTypes.size()) || terrain < 0 || terrain >= int(rules.TerrainTypes.size()))
        return false;
    const auto& flags = rules.TerrainTypes[terrain].MoveClass;
    const auto& specials = rules.UnitTypes[type].Specials;
    // Checks special slots 1 to 10; the first one that matches the terrain's move class allows
    // entry, and aircraft and spacecraft accept any of classes 1 to 4.
    for (int s = 1; s <= 10; ++s) {
        switch (specials[s]) {
            case SpecialLandUnit: if (flags[1] == 1) return true; break;
            case SpecialShip: if (flags[2] == 1) return true; break;
            case SpecialAircraft:
            case SpecialSpacecraft:
                if (flags[1] == 1 || flags[2] == 1 || flags[3] == 1 || flags[4] == 1) return true;
                break;
            default: break;
        }
    }
    return false;
}

void RevealAround(GameWorld& world, int x, int y, int radius) {
    for (int i = x - radius; i <= x + radius; ++i)
        for (int j = y - radius; j <= y + radius; ++j)
            if (world.OnMap(i, j)) world.Map[i][j].Visibility = VisibilityInView;
}

int32_t FindNextMovableUnit(const GameWorld& world) {
    // Takes player 1's lowest-numbered unit that has a type, health and moves left, or 0 when
    // there is none.
    for (int32_t i = 1; i < int32_t(world.Units.size()); ++i) {
        const jednotka& u = world.Units[i];
        if (u.Owner == 1 && u.Moves > 0 && u.Health > 0 && u.Type > 0) return i;
    }
    return 0;
}

void PlaceView(GameWorld& world, int x, int y, ViewPlacement placement) {
    // With x = 10 and Dx = 5 the origin is -15; with y = 10 and Dy = 3 it is -7.
    world.ViewOriginX = -(x + placement.Dx);
    world.ViewOriginY = placement.Dy - y;
}

void SelectNextUnit(GameWorld& world, ViewPlacement placement) {
    world.CurrentUnit = FindNextMovableUnit(world);
    // The view stays where it is when no unit can move.
    if (world.CurrentUnit != 0) {
        const jednotka& u = world.Units[world.CurrentUnit];
        PlaceView(world, u.X, u.Y, placement);
    }
}

}  // namespace skyring
