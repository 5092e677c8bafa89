// The map keys and the movement rule: steps and their bounds, revealing, move classes, fights
// instead of steps, city capture, the space bar and the gate.
#include "play/map_commands.h"
#include "play/movement.h"
#include "play/diplomacy.h"

#include "fixture.h"

namespace skyring::testing {
namespace {

// Tests movement through HandleMapKey and ClickMapSquare, the entry points for player 1's keys and
// clicks, and through TryMoveUnit and CanEnterSquare directly. Current creates a unit of player 1
// of any type and makes it current, since the keys act only on the current unit. Listed looks for
// a unit number in a square's UnitsHere list, which must follow every step. A step costs one
// point, squares are revealed even when a step fails, and a step onto an enemy becomes a fight or
// a city capture instead.
class Movement : public PlayWorld {
protected:
    // A soldier of player 1 at (x, y), the current unit.
    int Current(int type, int x, int y) {
        const int u = Unit(type, 1, x, y);
        world.CurrentUnit = u;
        return u;
    }
    bool Listed(int unit, int x, int y) {
        for (uint32_t e : Sq(x, y).UnitsHere)
            if (e == uint32_t(unit)) return true;
        return false;
    }
};

TEST_F(Movement, EveryDirectionKeyStepsAndPaysOnePoint) {
    struct Case { char key; int dx; int dy; };
    // Eleven keys step. 'y' and 'z' both go (-1, 0), 'x' and 's' both go (-1, 1), and key 18 goes
    // (-1, -1) like 'a'.
    const Case cases[] = {{'q', 0, -1}, {'w', 1, -1}, {'e', 1, 0},  {'a', -1, -1}, {18, -1, -1}, {'d', 1, 1},
                          {'y', -1, 0}, {'z', -1, 0}, {'x', -1, 1}, {'s', -1, 1},  {'c', 0, 1}};
    for (const auto& c : cases) {
        const int u = Current(Soldier, 4, 4);
        EXPECT_EQ(HandleMapKey(world, c.key), MapKeyResult::Done);
        EXPECT_EQ(U(u).X, 4 + c.dx) << int(c.key);
        EXPECT_EQ(U(u).Y, 4 + c.dy) << int(c.key);
        EXPECT_TRUE(Listed(u, 4 + c.dx, 4 + c.dy));
        EXPECT_FALSE(Listed(u, 4, 4));
        EXPECT_EQ(U(u).Moves, 2);
        // After a step the view follows the unit: for (5, 3) it is -(5 + 2) = -7 and 11 - 3 = 8.
        EXPECT_EQ(world.ViewOriginX, -(4 + c.dx + 2));
        EXPECT_EQ(world.ViewOriginY, 11 - (4 + c.dy));
        // Each case removes its unit, so the next one starts alone on (4, 4) with full points.
        KillUnit(world, u);
    }
}

TEST_F(Movement, KeysAtTheMapEdgeDoNothing) {
    struct Case { char key; int x; int y; };
    const Case cases[] = {{'q', 5, 1},  {'w', 5, 1},  {'w', 10, 5}, {'e', 10, 5}, {'a', 1, 5},  {'a', 5, 1},
                          {'d', 5, 10}, {'d', 10, 5}, {'y', 1, 5},  {'x', 1, 5},  {'x', 5, 10}, {'c', 5, 10}};
    for (const auto& c : cases) {
        // The walker enters land and sea alike, so only the map's 1..10 bounds stop it, and it
        // keeps both its points.
        const int u = Current(Walker, c.x, c.y);
        HandleMapKey(world, c.key);
        EXPECT_EQ(U(u).X, c.x) << c.key << " at " << c.x << "," << c.y;
        EXPECT_EQ(U(u).Y, c.y) << c.key << " at " << c.x << "," << c.y;
        EXPECT_EQ(U(u).Moves, 2);
        KillUnit(world, u);
    }
}

TEST_F(Movement, UpperCaseAndUnknownKeysDoNothing) {
    const int u = Current(Soldier, 4, 4);
    for (char key : {'X', 'Q', 'B', 'N', 'k', '1'}) EXPECT_EQ(HandleMapKey(world, key), MapKeyResult::Ignored);
    EXPECT_EQ(U(u).X, 4);
    EXPECT_EQ(U(u).Moves, 3);
    // Visibility stays 0: an ignored key reveals nothing, unlike a failed step.
    EXPECT_EQ(Sq(4, 4).Visibility, 0);
}

TEST_F(Movement, AFailedStepStillRevealsAroundBothSquares) {
    const int u = Current(Soldier, 7, 5);  // column 8 is sea
    HandleMapKey(world, 'e');
    EXPECT_EQ(U(u).X, 7);
    EXPECT_EQ(U(u).Moves, 3);
    // The squares within one of (7, 5) and of the refused (8, 5) are revealed: columns 6..9 and
    // rows 4..6. Columns 5 and 10 stay hidden.
    for (int x = 6; x <= 9; ++x)
        for (int y = 4; y <= 6; ++y) EXPECT_EQ(Sq(x, y).Visibility, 255) << x << "," << y;
    EXPECT_EQ(Sq(5, 5).Visibility, 0);
    EXPECT_EQ(Sq(10, 5).Visibility, 0);
}

TEST_F(Movement, MoveClassesDecideTheTerrain) {
    world.Map[5][5].Terrain = Mountain;
    world.Map[6][6].Terrain = Void;
    struct Case { int type; int terrain; bool enters; };
    const Case cases[] = {{Soldier, Land, true},  {Soldier, Sea, false},  {Soldier, Mountain, false},
                          {Ship, Sea, true},      {Ship, Land, false},    {Walker, Land, true},
                          {Walker, Sea, true},    {Walker, Mountain, true}, {Walker, Void, false}};
    // Row k holds a square of terrain number k: (3, 3) is land, (8, 3) the sea column, (5, 5)
    // mountain and (6, 6) void.
    const int at[5][2] = {{0, 0}, {3, 3}, {8, 3}, {5, 5}, {6, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(CanEnterSquare(world, c.type, at[c.terrain][0], at[c.terrain][1], EnterSubject::UnitType), c.enters)
            << c.type << " on " << c.terrain;
}

TEST_F(Movement, StepOntoAnEnemyFightsAndCostsNoPoint) {
    const int u = Current(Soldier, 4, 4);
    U(u).Health = 250;  // a fight it surely wins
    const int enemy = Unit(Scout, 2, 5, 4);
    // The fight happens in place of the step: the attacker keeps its square and its 3 points.
    HandleMapKey(world, 'e');
    EXPECT_TRUE(Said("COMBAT " + std::to_string(u) + " " + std::to_string(enemy) + ": defender killed"));
    EXPECT_FALSE(U(enemy).IsLive());
    EXPECT_EQ(U(u).X, 4) << "the attacker stays where it is";
    EXPECT_TRUE(Listed(u, 4, 4));
    EXPECT_EQ(U(u).Moves, 3);
    // The square is free now: the next step goes through and pays.
    HandleMapKey(world, 'e');
    EXPECT_EQ(U(u).X, 5);
    EXPECT_EQ(U(u).Moves, 2);
}

TEST_F(Movement, AComputerUnitLooksForNoDefender) {
    // The computer players check their paths themselves; the rule only fights for player 1.
    const int theirs = Unit(Soldier, 2, 4, 4);
    Unit(Soldier, 1, 5, 4);
    // For player 2 the rule starts no fight. The move onto the square of player 1's soldier
    // returns true.
    EXPECT_TRUE(TryMoveUnit(world, theirs, 5, 4, 2));
    EXPECT_FALSE(Said("COMBAT"));
}

TEST_F(Movement, AUnitWithoutAttackIsRefusedAgainstAnEnemy) {
    const int u = Current(Scout, 4, 4);
    Unit(Soldier, 2, 5, 4);
    HandleMapKey(world, 'e');
    EXPECT_TRUE(Said("INFO: Tato jednotka nemuze utocit."));
    EXPECT_FALSE(Said("COMBAT"));
    EXPECT_EQ(U(u).X, 4);
    // A computer reporter hears nothing.
    ui.Lines.clear();
    // Called with 2 as the last argument, the refusal returns false and records no line.
    EXPECT_FALSE(TryMoveUnit(world, u, 5, 4, 2));
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(Movement, EnemyUnitOnAnEnemyCityIsFoughtBeforeTheCityIsTaken) {
    const int city = City(2, 5, 4);
    const int u = Current(Soldier, 4, 4);
    U(u).Health = 250;  // a fight it surely wins
    Unit(Scout, 2, 5, 4);
    // The first step only fights the defender, so the city is still player 2's. The second step
    // enters the emptied square and captures it.
    HandleMapKey(world, 'e');
    EXPECT_TRUE(Said("COMBAT"));
    EXPECT_EQ(U(u).X, 4);
    EXPECT_EQ(world.Cities[city].Owner, 2);
    HandleMapKey(world, 'e');
    EXPECT_EQ(U(u).X, 5);
    EXPECT_EQ(world.Cities[city].Owner, 1);
    EXPECT_EQ(Sq(5, 4).BuildingOwner, 1);
    EXPECT_EQ(Sq(5, 4).SurfaceOwner, 1) << "the worked city square changes hands";
}

TEST_F(Movement, CaptureChangesRelationsAndAnnounces) {
    world.Players[1].Relations = {{2, 40000}};
    world.Players[2].Relations = {{1, 30000}};
    const int city = City(2, 5, 4);
    world.Cities[city].Worked[3] = 1;  // (6, 4)
    Sq(6, 4).SurfaceOwner = 2;
    Current(Soldier, 4, 4);
    HandleMapKey(world, 'e');
    // Capture caps player 1's view of player 2 at 15000. It lowers player 2's view of player 1 by
    // 1000, from 30000 to 29000, and hands the worked square to player 1.
    EXPECT_EQ(PlayerRelation(world, 1, 2), 15000);
    EXPECT_EQ(PlayerRelation(world, 2, 1), 30000 - 10 * 100);
    EXPECT_EQ(Sq(6, 4).SurfaceOwner, 1);
    EXPECT_TRUE(Said("INFORMATION 1: Hráč : 1 dobyl město hráče : 2 na souřadnicích X: 5 Y: 4"));
}

TEST_F(Movement, AUnitWithoutAttackWalksIntoACityWithoutTakingIt) {
    const int city = City(2, 5, 4);
    const int u = Current(Scout, 4, 4);
    // A scout has no attack, so it enters the city square like any other square, and ownership
    // stays with player 2.
    HandleMapKey(world, 'e');
    EXPECT_EQ(U(u).X, 5);
    EXPECT_EQ(world.Cities[city].Owner, 2);
    EXPECT_EQ(Sq(5, 4).BuildingOwner, 2);
}

TEST_F(Movement, CaptureOfACityOfAPlayerThatNeverExistedWarnsAndGoesOn) {
    // Player 7 lies beyond the world's two players. The warning is shown, and the capture still
    // goes ahead.
    const int city = City(7, 5, 4);
    Current(Soldier, 4, 4);
    world.Options.Switches[SwitchDebugMenus] = 1;  // the program's inner state: said in debug mode
    HandleMapKey(world, 'e');
    EXPECT_TRUE(Said("INFO: Mesto patri hraci ktery nikdy neexistoval, mesto udajne patri hraci c.7"));
    EXPECT_EQ(world.Cities[city].Owner, 1);
}

TEST_F(Movement, TheGateNeedsACurrentUnitWithPoints) {
    const int u = Current(Soldier, 4, 4);
    U(u).Moves = 0;
    EXPECT_EQ(HandleMapKey(world, 'e'), MapKeyResult::Ignored);
    EXPECT_EQ(U(u).X, 4);
    world.CurrentUnit = 0;
    // With no current unit, the key is ignored as well.
    EXPECT_EQ(HandleMapKey(world, 'e'), MapKeyResult::Ignored);
    // A computer player's unit is never moved by the keys.
    const int theirs = Unit(Soldier, 2, 2, 2);
    world.CurrentUnit = theirs;
    EXPECT_EQ(HandleMapKey(world, 'e'), MapKeyResult::Ignored);
    EXPECT_EQ(U(theirs).X, 2);
}

TEST_F(Movement, SpaceWithOneMovableUnitLeavesNoCurrentUnit) {
    // With no current unit, space does nothing.
    EXPECT_EQ(HandleMapKey(world, ' '), MapKeyResult::Ignored);
    const int u = Current(Soldier, 4, 4);
    EXPECT_EQ(HandleMapKey(world, ' '), MapKeyResult::Done);
    // Space spends the current unit's points. With no other movable unit of player 1, no unit
    // becomes current.
    EXPECT_EQ(U(u).Moves, 0);
    EXPECT_EQ(world.CurrentUnit, 0);
}

TEST_F(Movement, SpaceOffersUnitsInNumberOrder) {
    const int first = Unit(Soldier, 1, 2, 2);
    const int second = Unit(Soldier, 1, 6, 3);
    Unit(Soldier, 2, 3, 3);
    world.CurrentUnit = second;
    HandleMapKey(world, ' ');
    // Player 2's soldier is skipped. The first soldier becomes current, and the view moves to -(2
    // + 2) = -4 and 11 - 2 = 9. A second space spends it too, leaving no current unit.
    EXPECT_EQ(world.CurrentUnit, first);
    EXPECT_EQ(world.ViewOriginX, -4);
    EXPECT_EQ(world.ViewOriginY, 9);
    HandleMapKey(world, ' ');
    EXPECT_EQ(world.CurrentUnit, 0);
}

TEST_F(Movement, EnterOpensTheCityWindowOnlyWithASelectedSquare) {
    Current(Soldier, 4, 4);
    EXPECT_EQ(HandleMapKey(world, 13), MapKeyResult::Ignored);
    world.SelectedX = 9;
    world.SelectedY = 9;
    // Enter opens the window once a square is selected, and moves the selection to the current
    // unit's square.
    EXPECT_EQ(HandleMapKey(world, 13), MapKeyResult::OpenCityWindow);
    EXPECT_EQ(world.SelectedX, 4);
    EXPECT_EQ(world.SelectedY, 4);
}

TEST_F(Movement, ClickOnTheMapSelectsOpensOrPaints) {
    // Column 0 is off the map, so the click is ignored and nothing is selected.
    EXPECT_EQ(ClickMapSquare(world, 0, 3), MapKeyResult::Ignored);
    EXPECT_EQ(world.SelectedX, 0);
    EXPECT_EQ(ClickMapSquare(world, 3, 2), MapKeyResult::OpenCityWindow);
    EXPECT_EQ(world.SelectedX, 3);
    world.MapEditorMode = true;
    world.EditorTerrain = Mountain;
    // In editor mode a click paints EditorTerrain on the square and asks for one minimap redraw
    // instead of opening the window.
    EXPECT_EQ(ClickMapSquare(world, 2, 2), MapKeyResult::Done);
    EXPECT_EQ(Sq(2, 2).Terrain, Mountain);
    EXPECT_EQ(ui.MinimapRedraws, 1);
}

TEST_F(Movement, RenderOnChangeReenablesTheMapTimer) {
    world.Options.Switches[SwitchRenderOnChange] = 1;
    ui.MapTimerEnabled = false;
    // 'K' is an ignored key, yet with the switch on the map timer is turned back on.
    HandleMapKey(world, 'K');
    EXPECT_TRUE(ui.MapTimerEnabled);
}

}  // namespace
}  // namespace skyring::testing
