// The nuclear bomb: arming, the explosion's frames and the blast.
#include "play/nuclear.h"

#include <algorithm>

#include "play/movement.h"
#include "turn/city_economy.h"
#include "world/notify.h"

namespace skyring {

namespace {


// Shrinks the city until nothing is left of it and takes it from its owner.
void DestroyCity(GameWorld& world, int city) {
    mesto& c = world.Cities[city];
    if (c.Owner == 0 && c.Size == 0) return;  // a record destroyed before
    while (world.Cities[city].Size > 0) {
        const int before = world.Cities[city].Size;
        ShrinkCity(world, city);
        if (world.Cities[city].Size >= before) break;  // never loop on a city that will not shrink
    }
    mesto& gone = world.Cities[city];
    gone.Owner = 0;
    NotifySwitchable(world, SwitchImportantMoments, LogKind::Information,
                     Say("Město na pozici X:{1} Y:{2} bylo zničeno jadernou zbraní...", gone.X, gone.Y),
                     IllustrationCityDestroyed);
}

void BlastSquare(GameWorld& world, int x, int y) {
    udaje& square = world.Map[x][y];
    square.Pollution = 65535;
    // KillUnit writes into this list; walk a copy.
    const std::vector<uint32_t> listed = square.UnitsHere;
    for (uint32_t entry : listed) {
        if (entry == 0) continue;
        // A stale entry of a unit that stands elsewhere does not kill that unit.
        if (world.IsLiveUnit(entry) && world.Units[entry].X == x &&
            world.Units[entry].Y == y)
            KillUnit(world, int32_t(entry));
    }
    // Entries of units that were already dead (or never existed) go too.
    std::fill(square.UnitsHere.begin(), square.UnitsHere.end(), 0u);
    if (square.Building == BuildingCity) {
        for (int c = 1; c < int(world.Cities.size()); ++c)
            if (world.Cities[c].X == x && world.Cities[c].Y == y) DestroyCity(world, c);
    }
    if (square.Building >= BuildingCity && square.Building <= LastSquareBuilding) square.Building = BuildingNone;
}

}  // namespace

void ArmNuclearBomb(GameWorld& world, BombArming mode) {
    if (mode == BombArming::CurrentUnit) world.Combat.Attacker = world.CurrentUnit;
    if (mode == BombArming::Attacker || mode == BombArming::CurrentUnit) {
        const int attacker = world.Combat.Attacker;
        if (world.IsUnitNumber(attacker) && world.ValidUnitType(world.Units[attacker].Type) &&
            world.TypeOf(world.Units[attacker]).HasSpecial(SpecialNuclearBomb)) {
            world.Combat.ExplosionFrame = 0;
            world.Combat.ExplosionActive = true;
            if (world.Options.On(SwitchNuclearMaxDrawing)) world.UI().SetMapTimer(true);
        }
    }
    world.UI().SetMapTimerInterval(ExplosionInterval);
}

void ExplosionStep(GameWorld& world) {
    CombatState& combat = world.Combat;
    if (!combat.ExplosionActive) return;
    CentreViewOn(world, int(combat.BombUnit));
    if (combat.ExplosionFrame <= ExplosionFrames - 1) {
        if (combat.ExplosionFrame > 1) world.UI().SetMapTimerInterval(ExplosionInterval);
        combat.ExplosionFrame += 1;
    }
    if (combat.ExplosionFrame >= ExplosionFrames) DetonateBomb(world);
}

void DetonateBomb(GameWorld& world) {
    CombatState& combat = world.Combat;
    combat.ExplosionFrame = 0;
    combat.ExplosionActive = false;
    world.UI().SetMapTimerInterval(world.Options.Numbers[NumberMapTimerInterval]);
    if (world.Options.On(SwitchNuclearMaxDrawing)) world.UI().SetMapTimer(true);
    // Why: a bomb unit that died while the frames played has no square any more (its X and Y
    // are 0); blasting around (0, 0) would lay waste to the map's corner.
    if (!world.IsLiveUnit(combat.BombUnit)) return;

    const int bx = world.Units[combat.BombUnit].X;
    const int by = world.Units[combat.BombUnit].Y;
    NotifySwitchable(world, SwitchImportantMoments, LogKind::Information,
                     Say("Atomova bomba bouchla na pozici:{1}Y:{2}", bx, by), IllustrationExplosion);
    for (int i = bx - BlastRadius; i <= bx + BlastRadius; ++i)
        for (int j = by - BlastRadius; j <= by + BlastRadius; ++j)
            if (world.OnMap(i, j)) BlastSquare(world, i, j);

    int last = 0;
    for (int u = 1; u < int(world.Units.size()); ++u) {
        const jednotka& unit = world.Units[u];
        if (unit.Owner == world.CurrentPlayer && unit.Health > 0 && unit.Moves > 0) last = u;
    }
    if (last != 0) {
        world.CurrentUnit = last;
        CentreViewOn(world, last);
    }
    if (world.IsUnitNumber(world.CurrentUnit) && world.Units[world.CurrentUnit].Health == 0) world.CurrentUnit = 0;
}

void PlayExplosionToEnd(GameWorld& world) {
    while (world.Combat.ExplosionActive) ExplosionStep(world);
}

}  // namespace skyring
