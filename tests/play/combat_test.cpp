// One round of a fight with a seeded generator, the kills it causes, what starting a fight does
// to the relations, and the headless window that fights at once.
#include "play/combat.h"

#include <cmath>

#include "play/diplomacy.h"
#include "fixture.h"

namespace skyring::testing {
namespace {

// Checks CombatRound, BeginFight and the headless combat window against numbers the tests work out
// themselves. Fight stores the attacker and defender in world.Combat, which every round then
// reads. NextDraws predicts a round's two random draws by reseeding a copy of world.Rng the same
// way the round does. This leaves world.Rng untouched, so the round that follows makes exactly
// those draws. Where a test needs particular draws, it searches seeds and reseeds world.Rng with
// the chosen one before the round.
class Combat : public PlayWorld {
protected:
    // The two draws the next round will make: r1 then r2, after the clock re-seed.
    std::pair<int, int> NextDraws() {
        RandomGenerator copy = world.Rng;
        copy.ReseedFromClock();
        // Each draw is Next(100) plus one. r1 weighs the attacker's loss and r2 the defender's.
        const int r1 = int(copy.Next(100)) + 1;
        const int r2 = int(copy.Next(100)) + 1;
        return {r1, r2};
    }
    void Fight(int a, int d) {
        world.Combat.Attacker = a;
        world.Combat.Defender = d;
    }
};

TEST_F(Combat, ARoundFollowsTheFormulaWithTheSeededDraws) {
    const int a = Unit(Soldier, 1, 4, 4);   // attack 4
    const int d = Unit(Walker, 2, 5, 4);    // defence 2
    U(a).Health = 200;
    U(d).Health = 200;
    Fight(a, d);
    for (int round = 0; round < 20; ++round) {
        const auto [r1, r2] = NextDraws();
        // The factors 3 and 5 match the defender's defence plus one (2 + 1) and the attacker's
        // attack plus one (4 + 1). With r1 = 50 the attacker drops from 200 to 198.5, which
        // nearbyint rounds to 198.
        const double A = U(a).Health - r1 / 100.0 * 3.0;
        const double D = U(d).Health - r2 / 100.0 * 5.0;
        // At most 3 and 5 points go per round, so twenty rounds from 200 leave both units alive
        // and the fight unfinished.
        EXPECT_FALSE(CombatRound(world));
        EXPECT_EQ(U(a).Health, uint16_t(std::nearbyint(A))) << round;
        EXPECT_EQ(U(d).Health, uint16_t(std::nearbyint(D))) << round;
    }
}

TEST_F(Combat, ADefenderWithoutDefenceStillStrikesBack) {
    const int a = Unit(Soldier, 1, 4, 4);
    const int d = Unit(Bomb, 2, 5, 4);  // defence 0
    U(a).Health = 200;
    U(d).Health = 200;
    Fight(a, d);
    int lost = 0;
    for (int round = 0; round < 30; ++round) {
        const int before = U(a).Health;
        CombatRound(world);
        lost += before - U(a).Health;
        // With defence 0 the defender's blow is r1 / 100 * 1, at most one point, yet over thirty
        // rounds some of it must land.
        EXPECT_LE(before - U(a).Health, 1);
    }
    EXPECT_GT(lost, 0);
}

TEST_F(Combat, AKilledDefenderDoesNotStrikeBack) {
    world.Players[2].Relations = {{1, 30000}};
    world.Players[1].Relations = {{2, 40000}};
    const int a = Unit(Soldier, 1, 4, 4);
    const int d = Unit(Scout, 2, 5, 4);
    U(a).Health = 1;
    U(d).Health = 1;
    Fight(a, d);
    world.CurrentUnit = a;
    // A blow of r2 in 10..19 leaves the defender a fraction of a point that rounds to 0: it is
    // dead, and the dead do not strike back, so both never die in one round.
    uint64_t seed = 0;
    // Seeds are tried from 0 upward until the predicted r2 falls in 10..19. The generator is then
    // reseeded with that seed so the round repeats the same draws.
    for (;; ++seed) {
        world.Rng.Seed(seed);
        const int r2 = NextDraws().second;
        if (r2 >= 10 && r2 <= 19) break;
    }
    world.Rng.Seed(seed);
    EXPECT_TRUE(CombatRound(world));
    EXPECT_EQ(U(a).Health, 1);
    EXPECT_FALSE(U(d).IsLive());
    EXPECT_EQ(Sq(5, 4).UnitsHere, std::vector<uint32_t>{0});
    EXPECT_EQ(world.LiveUnitCount, 1);
    EXPECT_EQ(PlayerRelation(world, 2, 1), 30000 - 100) << "the victim's owner resents the kill";
    EXPECT_EQ(PlayerRelation(world, 1, 2), 40000);
    EXPECT_EQ(world.CurrentUnit, a) << "a winning attacker stays current";
}

TEST_F(Combat, HealthsAreRoundedHalvesToEven) {
    // 12.5 -> 12, 13.5 -> 14: search seeded draws that leave halves on the attacker.
    const int a = Unit(Soldier, 1, 4, 4);
    const int d = Unit(Walker, 2, 5, 4);  // defence 2: hit on attacker r1 * 0.03
    Fight(a, d);
    bool sawEvenDown = false, sawEvenUp = false;
    // One seed with r1 = 50 serves both starting healths, because the generator is reseeded before
    // each round. The loop stops once both results have been seen.
    for (uint64_t seed = 0; seed < 4000 && !(sawEvenDown && sawEvenUp); ++seed) {
        world.Rng.Seed(seed);
        const auto [r1, r2] = NextDraws();
        if (r1 != 50) continue;  // 1.5 off the attacker
        for (int start : {14, 15}) {
            U(a).Health = uint16_t(start);
            U(d).Health = 200;
            world.Rng.Seed(seed);
            CombatRound(world);
            if (start == 14) { EXPECT_EQ(U(a).Health, 12); sawEvenDown = true; }
            if (start == 15) { EXPECT_EQ(U(a).Health, 14); sawEvenUp = true; }
        }
    }
    EXPECT_TRUE(sawEvenDown && sawEvenUp);
}

TEST_F(Combat, APlayerOneAttackerThatDiesHandsOverToTheNextUnit) {
    const int spare = Unit(Soldier, 1, 2, 2);
    const int a = Unit(Soldier, 1, 4, 4);
    const int d = Unit(Ship, 2, 8, 4);
    U(a).Health = 1;
    U(d).Health = 250;
    world.CurrentUnit = a;
    Fight(a, d);
    // Rounds repeat until CombatRound reports the end. With health 1 against 250, the attacker is
    // the one that dies.
    while (!CombatRound(world)) {
    }
    EXPECT_FALSE(U(a).IsLive());
    EXPECT_TRUE(U(d).IsLive());
    // The spare soldier, player 1's other unit, becomes current. The view moves to -(2 + 3) = -5
    // and 15 - 2 = 13.
    EXPECT_EQ(world.CurrentUnit, spare);
    EXPECT_EQ(world.ViewOriginX, -(2 + 3));
    EXPECT_EQ(world.ViewOriginY, 15 - 2);
}

TEST_F(Combat, ARoundWithoutLiveUnitsEndsTheFightAndKillsNobody) {
    const int a = Unit(Soldier, 1, 4, 4);
    // Unit 99 was never created, so the round has no live defender.
    Fight(a, 99);
    const int64_t live = world.LiveUnitCount;
    EXPECT_TRUE(CombatRound(world));
    EXPECT_EQ(world.LiveUnitCount, live);
    EXPECT_TRUE(U(a).IsLive());
}

TEST_F(Combat, AttackCapsBothRelationsAtWar) {
    world.Players[1].Relations = {{2, 40000}};
    world.Players[2].Relations = {{1, 30000}};
    const int a = Unit(Soldier, 1, 4, 4);
    const int d = Unit(Scout, 2, 5, 4);
    Fight(a, d);
    // BeginFight lowers both players' views to the war cap of 15000: player 1's from 40000 and
    // player 2's from 30000.
    BeginFight(world);
    EXPECT_EQ(PlayerRelation(world, 1, 2), 15000);
    EXPECT_EQ(PlayerRelation(world, 2, 1), 15000);
}

TEST_F(Combat, TheHeadlessWindowFightsToTheEndAndRecordsOneLine) {
    const int a = Unit(Soldier, 1, 4, 4);
    const int d = Unit(Scout, 2, 5, 4);
    U(a).Health = 250;
    Fight(a, d);
    // The attacker with 250 health kills the scout within this one call, and exactly one summary
    // line is recorded.
    ui.OpenCombat(world);
    EXPECT_FALSE(U(d).IsLive());
    EXPECT_TRUE(U(a).IsLive());
    ASSERT_EQ(ui.Lines.size(), 1u);
    EXPECT_EQ(ui.Lines[0], "COMBAT " + std::to_string(a) + " " + std::to_string(d) + ": defender killed");
}

TEST_F(Combat, TheSameSeedFightsTheSameFight) {
    // Each run builds its own world rather than the fixture's, so only the seed 77 and the two
    // units decide the outcome. Equal healths mean the fight can be reproduced from its seed.
    auto play = [](uint64_t seed) {
        GameWorld w;
        HeadlessUserInterface quiet;
        w.Ui = &quiet;
        BuildPlayRules(w.Rules);
        w.MapSizeX = w.MapSizeY = 10;
        AllocateMap(w);
        w.Players.resize(3);
        w.Units.resize(1);
        w.Rng.Seed(seed);
        const int a = CreateUnit(w, 4, 4, 0, Soldier, 1);
        const int d = CreateUnit(w, 5, 4, 0, Walker, 2);
        w.Combat.Attacker = a;
        w.Combat.Defender = d;
        quiet.OpenCombat(w);
        return std::make_pair(w.Units[a].Health, w.Units[d].Health);
    };
    EXPECT_EQ(play(77), play(77));
}

}  // namespace
}  // namespace skyring::testing
