// Arming the bomb, the explosion's frames and the blast over the 7 x 7 block.
#include "play/nuclear.h"

#include "play/combat.h"
#include "play/map_commands.h"
#include "fixture.h"

namespace skyring::testing {
namespace {

class Nuclear : public PlayWorld {};

// Pressing 'n' arms the bomb, and each ExplosionStep advances one frame. The loop checks that the
// frame counter equals the number of steps taken so far. The explosion must end after exactly 23
// steps (frames 0 to 22), with the counter back at 0 and the blast already done.
TEST_F(Nuclear, TheNKeyArmsABombAndTheFramesPlayBeforeTheBlast) {
    const int bomb = Unit(Bomb, 1, 5, 5);
    world.CurrentUnit = bomb;
    EXPECT_EQ(HandleMapKey(world, 'n'), MapKeyResult::Done);
    EXPECT_TRUE(world.Combat.ExplosionActive);
    EXPECT_EQ(world.Combat.BombUnit, bomb);
    // While the frames play, the map timer runs at 100. Once the explosion ends, it must return to
    // the interval stored in the options.
    EXPECT_EQ(ui.MapTimerInterval, 100);
    int frames = 0;
    while (world.Combat.ExplosionActive) {
        EXPECT_EQ(world.Combat.ExplosionFrame, frames);
        ExplosionStep(world);
        ++frames;
    }
    EXPECT_EQ(frames, 23);
    EXPECT_EQ(world.Combat.ExplosionFrame, 0);
    EXPECT_EQ(ui.MapTimerInterval, world.Options.Numbers[NumberMapTimerInterval]);
    EXPECT_FALSE(U(bomb).IsLive());
    // The message is compared whole, so its exact wording and spacing matter.
    EXPECT_TRUE(Said("INFORMATION 3: Atomova bomba bouchla na pozici:5Y:5"));
}

// For a unit that is not a bomb, 'n' still sets the timer interval to 100 but starts no explosion.
TEST_F(Nuclear, ArmingAUnitThatIsNoBombOnlySetsTheInterval) {
    const int u = Unit(Soldier, 1, 5, 5);
    world.CurrentUnit = u;
    HandleMapKey(world, 'n');
    EXPECT_FALSE(world.Combat.ExplosionActive);
    EXPECT_EQ(ui.MapTimerInterval, 100);
}

TEST_F(Nuclear, TheBlastClearsTheBlockAndSparesTheGate) {
    const int bomb = Unit(Bomb, 1, 5, 5);
    const int city = City(2, 7, 7);
    world.Cities[city].Worked[3] = 1;  // (8, 7)
    Sq(8, 7).SurfaceOwner = 2;
    const int victim = Unit(Soldier, 2, 7, 7);
    const int own = Unit(Soldier, 1, 1, 1);
    const int outside = Unit(Soldier, 2, 9, 9);
    Sq(4, 4).Building = BuildingRoad;
    Sq(6, 3).Building = 200;
    Sq(3, 6).Building = BuildingSkyringGate;
    const int onGate = Unit(Soldier, 2, 3, 6);
    Sq(9, 9).Building = BuildingField;
    world.CurrentUnit = bomb;
    // The key handler is bypassed here, so both the current unit and BombUnit are set before
    // ArmNuclearBomb is called directly.
    world.Combat.BombUnit = bomb;
    ArmNuclearBomb(world, BombArming::CurrentUnit);
    PlayExplosionToEnd(world);

    // The block is the 7 x 7 square centred on the bomb at (5, 5), so it spans 2 to 8 on both
    // axes. (9, 5) and (5, 1) lie one step outside it and must stay at 0.
    for (int x = 2; x <= 8; ++x)
        for (int y = 2; y <= 8; ++y) EXPECT_EQ(Sq(x, y).Pollution, 65535) << x << "," << y;
    EXPECT_EQ(Sq(9, 5).Pollution, 0);
    EXPECT_EQ(Sq(5, 1).Pollution, 0);
    // Every unit inside the block dies, whatever its owner, even the one standing on the gate. Of
    // these four, only own at (1, 1) lives, and with outside at (9, 9) that makes 2 live units.
    for (int u : {bomb, victim, own, onGate}) EXPECT_EQ(U(u).IsLive(), u == own) << u;
    EXPECT_TRUE(U(outside).IsLive());
    EXPECT_EQ(world.LiveUnitCount, 2);
    // The road and the building of type 200 inside the block are cleared. The gate at (3, 6) stays
    // although it lies inside, and the field at (9, 9) is outside.
    EXPECT_EQ(Sq(4, 4).Building, 0);
    EXPECT_EQ(Sq(6, 3).Building, 0);
    EXPECT_EQ(Sq(3, 6).Building, BuildingSkyringGate);
    EXPECT_EQ(Sq(9, 9).Building, BuildingField);
    // The city keeps its record, with nothing left of it.
    EXPECT_EQ(Sq(7, 7).Building, 0);
    // The city at (7, 7) loses its size and owner, and its worked square (8, 7) loses its surface
    // owner too.
    EXPECT_EQ(world.Cities[city].Size, 0);
    EXPECT_EQ(world.Cities[city].Owner, 0);
    EXPECT_EQ(Sq(8, 7).SurfaceOwner, 0);
    EXPECT_TRUE(Said("INFORMATION 6: Město na pozici X:7 Y:7 bylo zničeno jadernou zbraní..."));
    // The last movable unit of the current player is current afterwards.
    EXPECT_EQ(world.CurrentUnit, own);
    // The view follows the new current unit, whose x is 1, and the expected origin is -3.
    EXPECT_EQ(world.ViewOriginX, -(1 + 2));
}

// The bomb at (1, 10) would blast x -2..4 and y 7..13. Cut to the 10 x 10 area checked, that
// leaves x 1..4 and y 7..10, which is 4 x 4 = 16 squares, with (4, 7) as the far corner.
TEST_F(Nuclear, TheBlockIsCutAtTheMapEdge) {
    const int bomb = Unit(Bomb, 1, 1, 10);
    world.CurrentUnit = bomb;
    world.Combat.BombUnit = bomb;
    ArmNuclearBomb(world, BombArming::CurrentUnit);
    PlayExplosionToEnd(world);
    int polluted = 0;
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) polluted += Sq(x, y).Pollution == 65535;
    EXPECT_EQ(polluted, 16);
    EXPECT_EQ(Sq(4, 7).Pollution, 65535);
    EXPECT_EQ(world.CurrentUnit, 0) << "no unit left to be current";
}

// The bomb dies after the first frame. The remaining frames still play out, but no blast touches
// the map.
TEST_F(Nuclear, ABombUnitThatDiedBeforeTheBlastLeavesTheMapAlone) {
    const int bomb = Unit(Bomb, 1, 6, 6);
    const int corner = Unit(Soldier, 1, 1, 1);
    world.CurrentUnit = bomb;
    HandleMapKey(world, 'n');
    ExplosionStep(world);
    KillUnit(world, bomb);
    PlayExplosionToEnd(world);
    EXPECT_FALSE(world.Combat.ExplosionActive);
    EXPECT_TRUE(U(corner).IsLive());
    EXPECT_EQ(Sq(1, 1).Pollution, 0);
    EXPECT_EQ(Sq(6, 6).Pollution, 0);
}

// The attacker at (3, 5) is a bomb, so the fight sets it off centred on the defender at (6, 5).
// That puts the block at x 3..9, which takes in the attacker three squares away, spares the unit
// at x 10, and reaches (9, 5) at its edge.
TEST_F(Nuclear, AtomicAttackFromTheCombatWindowCentresOnTheDefender) {
    const int bomb = Unit(Bomb, 1, 3, 5);
    const int target = Unit(Soldier, 2, 6, 5);
    const int far = Unit(Soldier, 2, 10, 5);
    world.Combat.Attacker = bomb;
    world.Combat.Defender = target;
    ASSERT_TRUE(FightUsesBomb(world));
    SetOffBombInFight(world);
    EXPECT_TRUE(Said("INFORMATION 4: Atomova bomba aktivovana na pozici X:6 Y:5"));
    EXPECT_EQ(world.Combat.BombUnit, target);
    PlayExplosionToEnd(world);
    EXPECT_FALSE(U(target).IsLive());
    EXPECT_FALSE(U(bomb).IsLive()) << "three squares from the defender";
    EXPECT_TRUE(U(far).IsLive()) << "four squares away";
    EXPECT_EQ(Sq(9, 5).Pollution, 65535);
}

}  // namespace
}  // namespace skyring::testing
