// Builder orders: founding a city with the distance rule, fields and roads, every refusal of
// BuildOnSquare, and the square's building texts.
#include "play/builder.h"

#include "play/map_commands.h"
#include "fixture.h"

namespace skyring::testing {
namespace {

// Drives the builder orders through the entry points the player uses: HandleMapKey with 'b', 'r'
// and 'p' for the current unit, and FoundCity for the selected square. CurrentBuilder creates a
// builder of player 1 and makes it the current unit. Each test then checks three things: the
// square's Building code, the unit's remaining Moves and the lines the headless interface
// recorded. A build that changes the square costs the builder one of its two points, while a
// refusal costs nothing. Looping tests clear the recorded lines so that Said sees only the current
// case's messages.
class Builders : public PlayWorld {
protected:
    int CurrentBuilder(int x, int y) {
        const int u = Unit(Builder, 1, x, y);
        world.CurrentUnit = u;
        return u;
    }
};

// Founding uses the builder up, so the next movable unit of player 1 becomes current: the soldier
// at (9, 9). The view moves to -(9 + 3) = -12 and 15 - 9 = 6. Cities[0] is the empty slot from the
// fixture, so the new city is entry 1.
TEST_F(Builders, FoundingACityUsesTheBuilderUpAndSelectsTheNextUnit) {
    const int next = Unit(Soldier, 1, 9, 9);
    const int b = CurrentBuilder(4, 4);
    EXPECT_EQ(HandleMapKey(world, 'b'), MapKeyResult::Done);
    EXPECT_EQ(Sq(4, 4).Building, BuildingCity);
    EXPECT_EQ(Sq(4, 4).BuildingOwner, 1);
    ASSERT_EQ(world.Cities.size(), 2u);
    EXPECT_EQ(world.Cities[1].X, 4);
    EXPECT_EQ(world.Cities[1].Owner, 1);
    EXPECT_FALSE(U(b).IsLive());
    EXPECT_EQ(world.CurrentUnit, next);
    EXPECT_EQ(world.ViewOriginX, -(9 + 3));
    EXPECT_EQ(world.ViewOriginY, 15 - 9);
    EXPECT_EQ(ui.MinimapRedraws, 1);
}

TEST_F(Builders, TheDistanceRule) {
    struct Case { int cityX; int cityY; bool allowed; };
    // The builder stands at (4, 4). A city on any of its eight neighbours is refused. A city two
    // squares away on either axis, as at (6, 4), (4, 2) or (2, 3), is allowed.
    const Case cases[] = {{5, 4, false}, {4, 5, false}, {3, 3, false}, {5, 5, false}, {3, 5, false},
                          {6, 4, true},  {4, 2, true},  {6, 6, true},  {2, 3, true}};
    for (const auto& c : cases) {
        // SetUp runs again so that every case starts with a fresh map and no city from the
        // previous case. The recorded lines live outside the world, so they are cleared by hand.
        SetUp();
        ui.Lines.clear();
        City(2, c.cityX, c.cityY);
        Sq(c.cityX, c.cityY).SurfaceOwner = 0;  // only the distance rule is tested here
        CurrentBuilder(4, 4);
        HandleMapKey(world, 'b');
        EXPECT_EQ(Sq(4, 4).Building == BuildingCity, c.allowed) << c.cityX << "," << c.cityY;
        EXPECT_EQ(Said("Nelze stavet takto blizko jinemu mestu"), !c.allowed);
    }
}

TEST_F(Builders, NoCityOnTheGate) {
    // The gate square is refused with the same text as a nearby city, and the gate stays on the
    // square.
    Sq(4, 4).Building = BuildingSkyringGate;
    CurrentBuilder(4, 4);
    HandleMapKey(world, 'b');
    EXPECT_TRUE(Said("INFO: Nelze stavet takto blizko jinemu mestu"));
    EXPECT_EQ(Sq(4, 4).Building, BuildingSkyringGate);
}

TEST_F(Builders, RoadsAndFieldsCombine) {
    struct Case { int before; char key; int after; const char* refusal; };
    // Building codes combine: a road (3) and a field (2) together make 4. A second road or field,
    // or a field on a city (1), is refused. Code 7 is replaced by the road. Codes 249 and 250 are
    // left as they are, with no message.
    const Case cases[] = {
        {0, 'r', 3, nullptr},
        {0, 'p', 2, nullptr},
        {2, 'r', 4, nullptr},
        {3, 'p', 4, nullptr},
        {4, 'r', 4, "Na tomto povrchu jiz tato budova stoji"},
        {4, 'p', 4, "Na tomto povrchu jiz tato budova stoji"},
        {3, 'r', 3, "Na tomto povrchu jiz tato budova stoji"},
        {2, 'p', 2, "Na tomto povrchu jiz tato budova stoji"},
        {1, 'p', 1, "Na tomto povrchu jiz tato budova stoji"},
        {7, 'r', 3, nullptr},  // a square building is replaced
        {249, 'r', 249, nullptr},  // special objects: nothing at all
        {250, 'p', 250, nullptr},
    };
    for (const auto& c : cases) {
        ui.Lines.clear();
        Sq(4, 4).Building = uint8_t(c.before);
        const int b = CurrentBuilder(4, 4);
        HandleMapKey(world, c.key);
        EXPECT_EQ(Sq(4, 4).Building, c.after) << c.before << " " << c.key;
        // A builder starts with 2 points and pays 1 only when the square's code changed, so
        // refusals and the silent cases keep both points.
        EXPECT_EQ(U(b).Moves, c.after != c.before ? 1 : 2) << c.before << " " << c.key;
        if (c.refusal) EXPECT_TRUE(Said(c.refusal)) << c.before << " " << c.key;
        if (!c.refusal) EXPECT_FALSE(Said("INFO:")) << c.before << " " << c.key;
        // Removing the builder keeps a builder spent in this case off the square, so the next
        // case's builder is the only one there.
        KillUnit(world, b);
    }
}

TEST_F(Builders, EveryRefusalOfBuildOnSquare) {
    // Workers of another player's city.
    Sq(4, 4).SurfaceOwner = 2;
    CurrentBuilder(4, 4);
    HandleMapKey(world, 'r');
    EXPECT_TRUE(Said("Na tomto povrchu uz pracuji delnici z nejakeho mesta, nejdrive delniky odvolejte-pokud se jedna o "
                     "vase delniky"));
    EXPECT_EQ(Sq(4, 4).Building, 0);

    // Own workers: a road is fine, a city is not.
    Sq(4, 4).SurfaceOwner = 1;
    ui.Lines.clear();
    HandleMapKey(world, 'r');
    EXPECT_EQ(Sq(4, 4).Building, BuildingRoad);
    // The road cost this builder one of its two points and it still has one. The city is therefore
    // refused because of the workers, not for a lack of points.
    HandleMapKey(world, 'b');
    EXPECT_TRUE(Said("Na tomto povrchu uz pracuji delnici"));
    EXPECT_EQ(Sq(4, 4).Building, BuildingRoad);

    // Unfit terrain: no field on mountains, though a road is allowed there.
    world.Map[6][6].Terrain = Mountain;
    // A second builder on the mountain has full points, so only the terrain decides. The field's
    // only site is land, and the refusal lists that terrain's name.
    CurrentBuilder(6, 6);
    HandleMapKey(world, 'p');
    // The refusal names where a field may stand.
    EXPECT_TRUE(Said("INFO: Nevhodny povrch pro tuto budovu. Lze ji postavit na: Pevnina."));
    EXPECT_EQ(Sq(6, 6).Building, 0);
    HandleMapKey(world, 'r');
    EXPECT_EQ(Sq(6, 6).Building, BuildingRoad);
}

TEST_F(Builders, ABuilderWithoutPointsCannotBuildEvenBesideOneThatCan) {
    const int soldier = Unit(Soldier, 1, 4, 4);
    const int tired = Unit(Builder, 1, 4, 4);
    U(tired).Moves = 0;
    world.CurrentUnit = soldier;
    HandleMapKey(world, 'r');
    EXPECT_TRUE(Said("Na tomto ctverci neni zadna jednotka se schopnosti Stavitel a s alespon jednim volnym pohybovym "
                     "bodem v tomto kole"));
    EXPECT_EQ(Sq(4, 4).Building, 0);
    // The soldier was current but is not a builder, so its 3 points are untouched.
    EXPECT_EQ(U(soldier).Moves, 3);
}

TEST_F(Builders, TheBuilderOnTheSquarePaysNotAUnitElsewhere) {
    // The city window orders on the selected square while another unit is current.
    Unit(Scout, 1, 1, 1);  // lower-numbered and movable: must not be chosen
    const int b = Unit(Builder, 1, 4, 4);
    const int soldier = Unit(Soldier, 1, 9, 9);
    world.CurrentUnit = soldier;
    world.SelectedX = 4;
    world.SelectedY = 4;
    EXPECT_TRUE(FoundCity(world));
    EXPECT_FALSE(U(b).IsLive());
    EXPECT_TRUE(U(soldier).IsLive());
    EXPECT_EQ(U(soldier).Moves, 3);
    // The builder paid by being used up. The soldier at (9, 9) stays current, since it was neither
    // used nor spent.
    EXPECT_EQ(world.CurrentUnit, soldier);
}

}  // namespace
}  // namespace skyring::testing
