// Relations between players: first contact, the change arithmetic, war caps, drift, bands.
#include "play/diplomacy.h"

#include "fixture.h"

namespace skyring::testing {
namespace {

// Exercises the relation store, in which each player keeps a list of RelationEntry values toward
// the others. PlayerRelation reads the store, ChangeRelation moves values, CapRelationAtWar caps
// them and DriftRelations nudges them each month. SetRelation appends an entry directly, without
// the first-contact rules. Of exposes a player's list so the tests can see which side gained or
// changed entries. Values stop at a ceiling of 65500, and 15000 is the war cap.
class Diplomacy : public PlayWorld {
protected:
    void SetRelation(int p, int q, uint16_t value) { world.Players[p].Relations.push_back({uint32_t(q), value}); }
    const std::vector<RelationEntry>& Of(int p) { return world.Players[p].Relations; }
};

TEST_F(Diplomacy, InitialRelationFollowsAggression) {
    struct Case { int aggression; uint16_t initial; const char* band; };
    // The first value is 40000 less 100 per point of aggression: 100 gives 30000 and 255 gives
    // 14500.
    const Case cases[] = {{0, 40000, "mir"}, {100, 30000, "neutralni stav"}, {255, 14500, "valka"}};
    for (const auto& c : cases) {
        world.Players[2].Aggression = uint8_t(c.aggression);
        world.Players[2].Relations.clear();
        EXPECT_EQ(PlayerRelation(world, 2, 1), c.initial) << c.aggression;
        EXPECT_STREQ(RelationBandName(c.initial), c.band);
        ASSERT_EQ(Of(2).size(), 1u);
        EXPECT_TRUE(Of(1).empty()) << "only the asking player's list grows";
    }
}

TEST_F(Diplomacy, PlayerRelationReturnsAStoredZeroWithoutAddingEntries) {
    // A stored 0 is returned as it is, not taken for a missing entry that would need creating.
    SetRelation(1, 2, 0);
    EXPECT_EQ(PlayerRelation(world, 1, 2), 0);
    EXPECT_EQ(Of(1).size(), 1u);
}

TEST_F(Diplomacy, ChangeArithmeticAtTheLimits) {
    struct Case { uint16_t before; int delta; uint16_t after; };
    // 1 - 1 = 0 is a fall below 1 and so ends at 1, unlike 2 - 1, which lands exactly on 1 and
    // keeps the old value.
    const Case cases[] = {
        {30000, -500, 29500},
        {30000, 700, 30700},
        {5, -10, 1},          // a fall below 1 stops at 1
        {1000, -999, 1000},   // a result of exactly 1 leaves the value
        {65400, 200, 65500},  // a rise above 65500 stops there
        {65400, 100, 65400},  // exactly 65500 leaves the value
        {65535, -10, 65490},  // above the ceiling and lowered: 65500 + delta
        {65535, -40, 65495},
        {1, -1, 1},
        {2, -1, 2},           // 2 - 1 is exactly 1
        {15000, -100, 14900},
    };
    for (const auto& c : cases) {
        world.Players[1].Relations.clear();
        SetRelation(1, 2, c.before);
        ChangeRelation(world, 1, 2, c.delta);
        EXPECT_EQ(Of(1)[0].Value, c.after) << c.before << " " << c.delta;
        EXPECT_TRUE(Of(2).empty()) << "an existing entry changes only p's side";
        // Player 2's list is cleared too, so each case checks the other side starting from empty.
        world.Players[2].Relations.clear();
    }
}

TEST_F(Diplomacy, FirstContactCreatesBothEntriesAndForgivesTheAct) {
    // With no entries on either side, the call creates both at their first values, 30000 for
    // player 2 and 40000 for player 1, and does not apply the -5000. The second call finds the
    // entry and applies the change.
    ChangeRelation(world, 2, 1, -5000);
    ASSERT_EQ(Of(1).size(), 1u);
    ASSERT_EQ(Of(2).size(), 1u);
    EXPECT_EQ(Of(2)[0].Value, 30000);  // player 2, aggression 100
    EXPECT_EQ(Of(1)[0].Value, 40000);
    EXPECT_EQ(Of(1)[0].OtherPlayer, 2u);
    ChangeRelation(world, 2, 1, -5000);
    EXPECT_EQ(Of(2)[0].Value, 25000);
    EXPECT_EQ(Of(2).size(), 1u);
}

TEST_F(Diplomacy, WarCapLowersOnlyOneDirection) {
    SetRelation(1, 2, 40000);
    SetRelation(2, 1, 45000);
    CapRelationAtWar(world, 1, 2);
    EXPECT_EQ(Of(1)[0].Value, 15000);
    EXPECT_EQ(Of(2)[0].Value, 45000);
    // At or below the cap the value stays, and no entry is added.
    world.Players[1].Relations[0].Value = 9000;
    CapRelationAtWar(world, 1, 2);
    EXPECT_EQ(Of(1)[0].Value, 9000);
    EXPECT_EQ(Of(1).size(), 1u);
}

TEST_F(Diplomacy, WarCapAtFirstContactStartsBothAt15000) {
    // With no entry yet, both sides start at 15000, even player 1, whose first value would be
    // 40000.
    CapRelationAtWar(world, 1, 2);
    ASSERT_EQ(Of(1).size(), 1u);
    ASSERT_EQ(Of(2).size(), 1u);
    EXPECT_EQ(Of(1)[0].Value, 15000);
    EXPECT_EQ(Of(2)[0].Value, 15000);
}

TEST_F(Diplomacy, DriftForTheCurrentPlayer) {
    struct Case { int aggression; uint16_t before; uint16_t after; };
    // The rise per drift is 26 at aggression 0, 16 at 100 and 1 at 247 and 255. A value at or
    // above 65500 ends at 65500.
    const Case cases[] = {{0, 40000, 40026}, {255, 14500, 14501}, {247, 100, 101},
                          {100, 30000, 30016}, {0, 65490, 65500}, {0, 65535, 65500}};
    for (const auto& c : cases) {
        world.Players[2].Aggression = uint8_t(c.aggression);
        world.Players[2].Relations = {{1, c.before}};
        world.Players[1].Relations = {{2, 1000}};
        world.CurrentPlayer = 2;
        DriftRelations(world);
        EXPECT_EQ(Of(2)[0].Value, c.after) << c.aggression << " " << c.before;
        EXPECT_EQ(Of(1)[0].Value, 1000) << "only the current player drifts";
    }
}

TEST_F(Diplomacy, PeacefulNeighboursReachTheCeilingAfter981Months) {
    world.Players[2].Aggression = 0;
    PlayerRelation(world, 2, 1);
    world.CurrentPlayer = 2;
    // Player 2 starts at 40000. 980 drifts of 26 reach 65480, still below the ceiling; the 981st
    // would give 65506, which stops at 65500.
    for (int month = 0; month < 980; ++month) DriftRelations(world);
    EXPECT_LT(Of(2)[0].Value, 65500);
    DriftRelations(world);
    EXPECT_EQ(Of(2)[0].Value, 65500);
}

TEST_F(Diplomacy, BandsCoverEveryValue) {
    struct Case { uint16_t value; int band; };
    // The band edges are 1000, 15000, 20000, 30000, 50000 and 60000, each the top value of the
    // lower band.
    const Case cases[] = {{0, 1}, {1000, 1}, {1001, 2}, {15000, 2}, {15001, 3}, {20000, 3}, {20001, 4},
                          {30000, 4}, {30001, 5}, {50000, 5}, {50001, 6}, {60000, 6}, {60001, 7}, {65535, 7}};
    for (const auto& c : cases) EXPECT_EQ(RelationBandOf(c.value), c.band) << c.value;
    EXPECT_STREQ(RelationBands[3].Label, " 15 001..20 000 catch fire stav");
}

TEST_F(Diplomacy, NoPlayerKeepsARelationTowardItself) {
    // A player asked about itself gets SelfRelation and nothing is stored. Changes and caps toward
    // itself are ignored, and a player number beyond the list yields 0.
    EXPECT_EQ(PlayerRelation(world, 2, 2), SelfRelation);
    ChangeRelation(world, 2, 2, -500);
    CapRelationAtWar(world, 2, 2);
    EXPECT_TRUE(Of(2).empty());
    EXPECT_EQ(PlayerRelation(world, 9, 1), 0) << "not a player";
    EXPECT_TRUE(Of(1).empty());
}

TEST_F(Diplomacy, UnitVariantsUseTheOwners) {
    const int mine = Unit(Soldier, 1, 2, 2);
    const int theirs = Unit(Soldier, 2, 3, 3);
    // The unit variants map the units to their owners, 2 and 1, so the cap sets player 2's view of
    // player 1 to 15000.
    CapUnitRelationAtWar(world, theirs, mine);
    EXPECT_EQ(UnitRelation(world, theirs, mine), 15000);
    ChangeUnitRelation(world, theirs, mine, -100);
    EXPECT_EQ(PlayerRelation(world, 2, 1), 14900);
    // A dead unit has no owner and starts no relation.
    KillUnit(world, mine);
    ChangeUnitRelation(world, theirs, mine, -100);
    EXPECT_EQ(PlayerRelation(world, 2, 1), 14900);
    EXPECT_EQ(Of(2).size(), 1u);
}

}  // namespace
}  // namespace skyring::testing
