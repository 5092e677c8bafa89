// A short game played through typed keys alone: found a city, lay a road and a field, take an
// enemy city, win a fight and set off a bomb, checking the world after each step.
#include "play/key_script.h"

#include "play/diplomacy.h"
#include "fixture.h"

namespace skyring::testing {
namespace {

class ShortGame : public PlayWorld {};

// All steps share one world, and each relies on the units, moves and buildings the one before left
// behind.
TEST_F(ShortGame, PlayedThroughTheKeys) {
    const int settler = Unit(Builder, 1, 2, 2);
    const int worker = Unit(Builder, 1, 5, 2);
    const int soldier = Unit(Soldier, 1, 4, 6);
    const int bomb = Unit(Bomb, 1, 10, 10);
    const int guard = Unit(Scout, 2, 7, 6);
    const int target = Unit(Soldier, 2, 9, 9);
    const int enemyCity = City(2, 6, 6);
    world.CurrentUnit = settler;

    // 'b' founds a city with the settler at (2, 2). The new city takes number 2 because the enemy
    // city already holds 1, the settler is used up, and the worker becomes current.
    TypeMapKeys(world, "b");
    EXPECT_EQ(Sq(2, 2).Building, BuildingCity);
    ASSERT_EQ(world.LastCityNumber(), 2);
    EXPECT_EQ(world.Cities[2].Owner, 1);
    EXPECT_FALSE(U(settler).IsLive());
    EXPECT_EQ(world.CurrentUnit, worker);

    TypeMapKeys(world, "r");
    EXPECT_EQ(Sq(5, 2).Building, BuildingRoad);
    // 'p' on the road square makes it a field with a road and uses up the worker's moves. So the
    // next 'r' builds nothing and prints no INFO line.
    TypeMapKeys(world, "p");
    EXPECT_EQ(Sq(5, 2).Building, BuildingFieldRoad);
    EXPECT_EQ(U(worker).Moves, 0);
    TypeMapKeys(world, "r");  // no points left: the gate holds
    EXPECT_FALSE(Said("INFO:"));

    // The space passes to the soldier. "ee" moves it from (4, 6) to (6, 6), which takes the enemy
    // city, sets the relation to 15000 and leaves one move.
    TypeMapKeys(world, " ");
    EXPECT_EQ(world.CurrentUnit, soldier);
    TypeMapKeys(world, "ee");
    EXPECT_EQ(U(soldier).X, 6);
    EXPECT_EQ(world.Cities[enemyCity].Owner, 1);
    EXPECT_EQ(Sq(6, 6).BuildingOwner, 1);
    EXPECT_EQ(PlayerRelation(world, 1, 2), 15000);
    EXPECT_EQ(U(soldier).Moves, 1);

    // The third 'e' attacks the guard at (7, 6) instead of moving.
    TypeMapKeys(world, "e");
    EXPECT_TRUE(Said("COMBAT " + std::to_string(soldier) + " " + std::to_string(guard) + ": defender killed"));
    EXPECT_FALSE(U(guard).IsLive());
    EXPECT_EQ(U(soldier).X, 6) << "the attacker stays where it stood";
    EXPECT_EQ(U(soldier).Moves, 1) << "an attack costs no point";

    // The space makes the bomb at (10, 10) current, and 'n' plays its whole explosion. The blast
    // block (7..13) holds the target at (9, 9) and the square (7, 7), but not the soldier at (6,
    // 6).
    TypeMapKeys(world, " n");
    EXPECT_FALSE(world.Combat.ExplosionActive);
    EXPECT_FALSE(U(bomb).IsLive());
    EXPECT_FALSE(U(target).IsLive());
    EXPECT_EQ(Sq(7, 7).Pollution, 65535);
    EXPECT_EQ(Sq(6, 6).Pollution, 0);
    EXPECT_TRUE(U(soldier).IsLive());
    EXPECT_EQ(world.CurrentUnit, 0);
    EXPECT_EQ(world.LiveUnitCount, 2);
}

// Both "\n" and "\r" decode to CR, "\s" to a space and "\\" to one backslash. "\x" takes exactly
// two hex digits (0x12 is 18). An unknown escape, a single hex digit or a trailing backslash
// throws invalid_argument.
TEST(KeyText, EscapesBecomeKeys) {
    EXPECT_EQ(DecodeKeyText("ab c"), "ab c");
    EXPECT_EQ(DecodeKeyText("\\n\\r"), std::string("\r\r"));
    EXPECT_EQ(DecodeKeyText("x\\sy"), "x y");
    EXPECT_EQ(DecodeKeyText("\\\\"), "\\");
    EXPECT_EQ(DecodeKeyText("\\x12"), std::string(1, char(18)));
    EXPECT_THROW(DecodeKeyText("\\q"), std::invalid_argument);
    EXPECT_THROW(DecodeKeyText("\\x1"), std::invalid_argument);
    EXPECT_THROW(DecodeKeyText("a\\"), std::invalid_argument);
}

}  // namespace
}  // namespace skyring::testing
