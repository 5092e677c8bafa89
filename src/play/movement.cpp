// The movement rule: stepping, fighting instead of stepping, city capture, movement points.
#include "play/movement.h"

#include "play/diplomacy.h"
#include "play/fight_report.h"
#include "world/notify.h"

namespace skyring {

namespace {

// Player 0 is never a player; valid numbers run from 1 to size-1.
bool IsPlayer(const GameWorld& world, int p) { return p >= 1 && p < int(world.Players.size()); }

// A unit with an invalid type counts as attack 0, so it can neither attack nor take a city.
int AttackOf(const GameWorld& world, const jednotka& unit) {
    return world.ValidUnitType(unit.Type) ? world.TypeOf(unit).Attack : 0;
}

// The first living enemy listed on (tx, ty) that stands there, or 0. Only player 1's units
// look for defenders: the computer players check their paths themselves.
int FindDefender(const GameWorld& world, const jednotka& mover, int tx, int ty) {
    if (mover.Owner != 1) return 0;
    // Each entry is checked against the unit list and against the unit's own X and Y, so zero or
    // stale entries are skipped. Owner-0 units are never defenders.
    for (uint32_t entry : world.Map[tx][ty].UnitsHere) {
        if (entry == 0 || entry >= world.Units.size()) continue;
        const jednotka& v = world.Units[entry];
        if (v.Type == 0 || v.Health == 0) continue;
        if (v.Owner == 0 || v.Owner == mover.Owner) continue;
        if (v.X != tx || v.Y != ty) continue;
        return int(entry);
    }
    return 0;
}

}  // namespace

// Scans every city without stopping, so with duplicates the highest number wins. Index 0 is never
// returned as a match.
int CityAt(const GameWorld& world, int x, int y) {
    int found = 0;
    for (int c = 1; c < int(world.Cities.size()); ++c)
        if (world.Cities[c].X == x && world.Cities[c].Y == y) found = c;
    return found;
}

// The defender search and the no-attack refusal run only for on-map targets. CanEnterSquare is
// asked before any fight, so a square that cannot be entered is never attacked. Square lists are
// updated from the old X and Y, which the caller overwrites afterwards.
bool TryMoveUnit(GameWorld& world, int u, int tx, int ty, int reporter) {
    if (!world.IsUnitNumber(u)) return false;
    jednotka& mover = world.Units[u];
    int defender = 0;
    if (world.OnMap(tx, ty)) {
        defender = FindDefender(world, mover, tx, ty);
        if (defender != 0 && AttackOf(world, mover) == 0) {
            // Only reporter 1 sees the refusal; for others the call just returns false.
            if (reporter == 1) world.UI().Message("Tato jednotka nemuze utocit.");
            return false;
        }
    }
    if (!CanEnterSquare(world, u, tx, ty, EnterSubject::Unit)) return false;
    if (defender != 0) {
        FightWithPlayer(world, u, defender);
        return false;  // the attacker stays where it is, whatever the outcome
    }
    RemoveUnitFromSquare(world, uint32_t(u), mover.X, mover.Y);
    AddUnitToSquare(world, uint32_t(u), tx, ty);
    return true;
}

void CheckCityCapture(GameWorld& world, int u) {
    if (!world.IsUnitNumber(u)) return;
    const jednotka& unit = world.Units[u];
    if (!world.OnMap(unit.X, unit.Y)) return;
    udaje& square = world.Map[unit.X][unit.Y];
    if (square.Building != BuildingCity || square.BuildingOwner == unit.Owner) return;
    // For example, a unit whose type has Attack 0, standing on an enemy city, changes nothing.
    if (AttackOf(world, unit) == 0 || unit.Health == 0) return;

    const int taker = unit.Owner;
    // War is set before the city record is looked up, so it happens even when no record exists.
    CapRelationAtWar(world, taker, square.BuildingOwner);

    const int city = CityAt(world, unit.X, unit.Y);
    if (city == 0) {
        // A city mark without a city record: only the mark changes hands.
        square.BuildingOwner = uint8_t(taker);
        return;
    }
    mesto& c = world.Cities[city];
    const int oldOwner = c.Owner;
    // An owner outside the player range is only reported. The capture still proceeds, with no
    // relation change.
    if (!IsPlayer(world, oldOwner))
        NotifyDebug(world, Say("Mesto patri hraci ktery nikdy neexistoval, mesto udajne patri hraci c.{1}", oldOwner));
    if (oldOwner != taker && IsPlayer(world, oldOwner))
        ChangeRelation(world, oldOwner, taker, -10 * int(world.Players[oldOwner].Aggression));
    NotifySwitchable(world, SwitchImportantMoments, LogKind::Information,
                     Say("Hráč : {1} dobyl město hráče : {2} na souřadnicích X: {3} Y: {4}", taker, oldOwner, c.X, c.Y),
                     IllustrationCityTaken);
    c.Owner = taker;
    square.BuildingOwner = uint8_t(taker);
    // Every on-map square of slots 1 to 13 whose Worked value is 1 passes to the taker. Off-map
    // slots are skipped.
    for (int slot = 1; slot <= 13; ++slot) {
        if (c.Worked[slot] != 1) continue;
        const int x = c.X + CitySlotOffsets[slot].dx;
        const int y = c.Y + CitySlotOffsets[slot].dy;
        if (world.OnMap(x, y)) world.Map[x][y].SurfaceOwner = uint8_t(taker);
    }
}

void CentreViewOn(GameWorld& world, int unit) {
    if (!world.IsUnitNumber(unit)) return;
    PlaceView(world, world.Units[unit].X, world.Units[unit].Y, CentredView);
}

void CentreViewOnSquare(GameWorld& world, int x, int y) {
    if (world.OnMap(x, y)) PlaceView(world, x, y, CentredView);
}

void SpendUnitMovementPoint(GameWorld& world, int unit) {
    if (!world.IsUnitNumber(unit)) return;
    jednotka& u = world.Units[unit];
    // A dead unit or one with no moves pays nothing, and the view stays put. Otherwise the view is
    // centred before the point is taken.
    if (u.Moves == 0 || u.Health == 0) return;
    CentreViewOn(world, unit);
    u.Moves -= 1;
}

void SpendMovementPoint(GameWorld& world) { SpendUnitMovementPoint(world, world.CurrentUnit); }

bool HasSpecialCode(GameWorld& world, int u, int c) {
    // An out-of-range unit index or unit type is reported as a debug notice and answers false.
    if (u < 0 || u >= int(world.Units.size())) {
        NotifyDebug(world, Say("Zjistuji specialitu neexistujici jednotky ! a to jednotky: {1} Na souradnicich X:  Y: ", u));
        return false;
    }
    const jednotka& unit = world.Units[u];
    if (unit.Type >= world.Rules.UnitTypes.size()) {
        NotifyDebug(world, Say("Zjistuji specialitu neexistujiho typu jednotky a to typu: {1} Na souradnicich X: {2} Y: {3}",
                               unit.Type, unit.X, unit.Y));
        return false;
    }
    return world.Rules.UnitTypes[unit.Type].HasSpecial(uint8_t(c));
}

}  // namespace skyring
