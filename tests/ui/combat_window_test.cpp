// The combat window as player 1 meets it: attacking with a direction key, being attacked by a
// computer player (no way out), closing a fight early, and the nuclear bomb from the "n" key
// and from "Atomový útok", with its explosion on the map.
#include <gtest/gtest.h>

#include "ai/unit_orders.h"
#include "play/map_commands.h"
#include "screen/combat_window.h"
#include "screen/information_window.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

using screen::CombatWindow;

// A unit type that can attack and stands on land like the builders do; 0 when none.
int SoldierType(const GameWorld& world, int builderType) {
    // The candidate must agree with the builder on special codes 3, 4 and 5 and 7, and it is the
    // lowest-numbered type that can attack and is neither a nuclear bomb nor a builder.
    const jednotkainfo& builder = world.Rules.UnitTypes[builderType];
    for (int t = 1; t < int(world.Rules.UnitTypes.size()); ++t) {
        const jednotkainfo& type = world.Rules.UnitTypes[t];
        bool sameClass = true;
        for (int code : {3, 4, 5, 7}) sameClass &= type.HasSpecial(uint8_t(code)) == builder.HasSpecial(uint8_t(code));
        if (type.Attack > 0 && sameClass && !type.HasSpecial(SpecialNuclearBomb) && !type.HasSpecial(SpecialBuilder))
            return t;
    }
    return 0;
}

// The lowest-numbered type with the nuclear-bomb special; 0 when there is none, which the tests
// assert against.
int BombType(const GameWorld& world) {
    for (int t = 1; t < int(world.Rules.UnitTypes.size()); ++t)
        if (world.Rules.UnitTypes[t].HasSpecial(SpecialNuclearBomb)) return t;
    return 0;
}

// Attacker and Defender are unit numbers; Key is the direction key that steps from the attacker
// onto the defender, and 0 means no neighbour could be used.
struct Duel {
    int Attacker = 0;
    int Defender = 0;
    char Key = 0;
};

// Puts a unit of `type` for player 1 where the current unit stands (it becomes current) and an
// enemy of player 2 on a neighbouring square it could step onto.
Duel PlaceDuel(GameWorld& world, int type, int enemyType) {
    Duel duel;
    const jednotka& start = world.Units[world.CurrentUnit];
    const int x = start.X, y = start.Y;
    // The attacker is created on the current unit's square and then made current, so a direction
    // key moves it and not the original unit.
    duel.Attacker = CreateUnit(world, x, y, 0, uint16_t(type), 1);
    world.CurrentUnit = duel.Attacker;
    // The eight direction keys are tried in this order, and MapKeyFor turns each into a step; the
    // first usable neighbour wins.
    for (char key : std::string("qweadyxc")) {
        const MapKey k = MapKeyFor(key);
        const int tx = x + k.Dx, ty = y + k.Dy;
        // Off-map squares and squares the attacker may not enter are skipped, so a key press
        // reaches the defender and not a refusal.
        if (!world.OnMap(tx, ty) || !CanEnterSquare(world, duel.Attacker, tx, ty, EnterSubject::Unit)) continue;
        bool occupied = false;
        for (uint32_t u : world.Map[tx][ty].UnitsHere) occupied |= u != 0 && world.Units[u].IsLive();
        // Squares that hold any live unit, or a city, are skipped, so the fight is one unit
        // against one.
        if (occupied || world.Map[tx][ty].Building == BuildingCity) continue;
        duel.Defender = CreateUnit(world, tx, ty, 0, uint16_t(enemyType), 2);
        duel.Key = key;
        return duel;
    }
    // When every neighbour fails, Key stays 0 and the test asserts on it.
    return duel;
}

TEST(CombatWindowState, AStepOntoAnEnemyOpensTheFightAndUtokFightsItToTheEnd) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    const int soldier = SoldierType(world, world.Units[world.CurrentUnit].Type);
    ASSERT_GT(soldier, 0);
    const Duel duel = PlaceDuel(world, soldier, soldier);
    ASSERT_NE(duel.Key, 0);
    const int ax = world.Units[duel.Attacker].X, ay = world.Units[duel.Attacker].Y;

    // Stepping onto the enemy opens the fight window rather than moving the unit.
    ui.TypeText(std::string(1, duel.Key));
    ui.WaitForWindow("Souboj");
    ui.Do([&] {
        CombatWindow* fight = Top<CombatWindow>(ui);
        ASSERT_NE(fight, nullptr);
        // A fight that player 1 starts can be declined: it has a close box and "Storno", and "OK"
        // only appears once the fight ends.
        EXPECT_FALSE(fight->ComputerAttack());
        EXPECT_TRUE(fight->HasCloseBox());
        SDL_Rect r;
        EXPECT_TRUE(ui.Window.ItemRect("Storno", r));
        EXPECT_TRUE(ui.Window.ItemRect("Útok", r));
        EXPECT_FALSE(ui.Window.ItemRect("OK", r));
        const jednotkainfo& type = world.Rules.UnitTypes[soldier];
        EXPECT_EQ(fight->Shown().Attacker.Attack, "Útok : " + std::to_string(type.Attack));
        EXPECT_EQ(fight->Shown().Defender.Player, "Brání se hráč : 2");
        EXPECT_EQ(fight->Shown().Attacker.Gauge, 100);
    });
    Picture(ui, "combat_start");
    // No attack modes to choose: none of them changed the fight.
    ui.Do([&] {
        SDL_Rect r;
        EXPECT_FALSE(ui.Window.ItemRect("Normální útok", r));
    });
    ui.ClickItem("Útok");
    // The test waits for the fight to end and then one more frame, so the buttons are swapped
    // before they are checked.
    ui.Then([&] { return Top<CombatWindow>(ui) && Top<CombatWindow>(ui)->Ended(); }, "the fight's end");
    ui.Then([] { return true; }, "a frame");
    ui.Do([&] {
        CombatWindow* fight = Top<CombatWindow>(ui);
        // The two liveness flags must differ, so exactly one of the two units dies.
        EXPECT_NE(world.IsLiveUnit(duel.Attacker), world.IsLiveUnit(duel.Defender)) << "exactly one unit dies";
        SDL_Rect r;
        EXPECT_TRUE(ui.Window.ItemRect("OK", r));
        EXPECT_FALSE(ui.Window.ItemRect("Storno", r));
        const CombatWindow& f = *fight;
        // Whichever unit died, its gauge reads 0.
        const int loser = world.IsLiveUnit(duel.Attacker) ? f.Shown().Defender.Gauge : f.Shown().Attacker.Gauge;
        EXPECT_EQ(loser, 0);
        EXPECT_FALSE(f.Outcome().empty());
    });
    Picture(ui, "combat_end");
    ui.ClickItem("OK");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    if (world.IsLiveUnit(duel.Attacker)) {
        // The winner stays where it attacked from.
        EXPECT_EQ(world.Units[duel.Attacker].X, ax);
        EXPECT_EQ(world.Units[duel.Attacker].Y, ay);
    }
    // Each fight writes a COMBAT line with the attacker's unit number into the UI history.
    EXPECT_TRUE(ui.Main->Ui().HistoryContains("COMBAT " + std::to_string(duel.Attacker)));
}

TEST(CombatWindowState, StornoDeclinesTheFightAndNobodyIsHurt) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    const int soldier = SoldierType(world, world.Units[world.CurrentUnit].Type);
    const Duel duel = PlaceDuel(world, soldier, soldier);
    ASSERT_NE(duel.Key, 0);
    const int health = world.Units[duel.Defender].Health;
    ui.TypeText(std::string(1, duel.Key));
    ui.WaitForWindow("Souboj");
    ui.ClickItem("Storno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_TRUE(world.IsLiveUnit(duel.Attacker));
    // Declining leaves the defender's health exactly as it was.
    EXPECT_EQ(world.Units[duel.Defender].Health, health);
}

TEST(CombatWindowState, AComputerAttackCannotBeEscapedAndOkBeforeTheEndLetsItRunOn) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    const int soldier = SoldierType(world, world.Units[world.CurrentUnit].Type);
    const Duel duel = PlaceDuel(world, soldier, soldier);
    ASSERT_NE(duel.Key, 0);
    // Long enough a fight that "OK" comes before its end.
    world.Units[duel.Attacker].Health = 150;
    world.Units[duel.Defender].Health = 150;

    // The computer player's unit attacks (as its orders do), after the frame.
    ui.Do([&] { ui.Window.Defer([&] { ComputerFight(world, duel.Defender, duel.Attacker); }); });
    ui.WaitForWindow("Souboj");
    ui.Do([&] {
        CombatWindow* fight = Top<CombatWindow>(ui);
        ASSERT_NE(fight, nullptr);
        // A computer attack offers no way out: there is no close box and no "Storno", and calling
        // OnCloseBox directly still leaves the window open.
        EXPECT_TRUE(fight->ComputerAttack());
        EXPECT_FALSE(fight->HasCloseBox());
        SDL_Rect r;
        EXPECT_FALSE(ui.Window.ItemRect("Storno", r));
        EXPECT_EQ(fight->Shown().Attacker.Player, "Útočí hráč : 2");
        // The close box is not there; pressing it anyway changes nothing.
        fight->OnCloseBox(ui.Window);
        EXPECT_FALSE(fight->Closed());
    });
    Picture(ui, "combat_computer");
    // Escape, the close box of other windows, does not end it either.
    ui.PressKey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    ui.Do([&] { EXPECT_NE(Top<CombatWindow>(ui), nullptr) << "the fight is still on screen"; });
    ui.ClickItem("Útok");
    // "OK" is clicked as soon as it appears after the first round, while both units are still
    // alive.
    ui.Then([&] { return Top<CombatWindow>(ui) && Top<CombatWindow>(ui)->Shown().OkVisible; }, "the first round");
    ui.ClickItem("OK");
    // Closing early opens a "Souboj pokračuje" window and the fight goes on away from the screen;
    // the larger RunScript budget lets it reach its end.
    ui.WaitForWindow("Souboj pokračuje");
    ui.Do([&] { EXPECT_TRUE(world.IsLiveUnit(duel.Attacker) && world.IsLiveUnit(duel.Defender)); });
    Picture(ui, "combat_goes_on");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript(20000)) << ui.Failed();
    EXPECT_NE(world.IsLiveUnit(duel.Attacker), world.IsLiveUnit(duel.Defender)) << "the fight went on to its end";
}

TEST(CombatWindowState, APlayersUnitKilledByAComputerIsToldWithSwitch4AndEveryFightIsLogged) {
    // The same fight runs twice, with the unit-death report switch on and then off.
    for (const bool report : {true, false}) {
        SCOPED_TRACE(report ? "switch 4 on" : "switch 4 off");
        UiHarness ui([report](Settings& s) { s.Switches[SwitchReportUnitDeath] = report ? 1 : 0; });
        StartSmallGame(ui);
        ASSERT_TRUE(ui.RunScript()) << ui.Failed();
        GameWorld& world = ui.World;
        const int soldier = SoldierType(world, world.Units[world.CurrentUnit].Type);
        const Duel duel = PlaceDuel(world, soldier, soldier);
        ASSERT_NE(duel.Key, 0);
        // The player's unit cannot survive the first blow.
        world.Units[duel.Attacker].Health = 1;
        world.Units[duel.Defender].Health = 400;
        const std::string type = world.Rules.UnitTypes[soldier].Name;

        ui.Do([&] { ui.Window.Defer([&] { ComputerFight(world, duel.Defender, duel.Attacker); }); });
        ui.WaitForWindow("Souboj");
        ui.ClickItem("Útok");
        ui.Then([&] { return Top<CombatWindow>(ui) && Top<CombatWindow>(ui)->Shown().OkVisible; }, "the first round");
        ui.ClickItem("OK");
        WaitForMap(ui);
        ASSERT_TRUE(ui.RunScript(2000)) << ui.Failed();
        ASSERT_FALSE(world.IsLiveUnit(duel.Attacker));
        // The death is reported in the history only when the switch is on; when it is on, the last
        // notice also names the killer's type.
        const bool told = ui.Main->Ui().HistoryContains("INFO: Vaše jednotka " + type + " padla na X: ");
        EXPECT_EQ(told, report);
        if (report) {
            ASSERT_FALSE(ui.Main->Notices().Shown().empty());
            EXPECT_NE(ui.Main->Notices().Shown().back().Text.find("v souboji s jednotkou " + type + " hráče "), std::string::npos);
        }
        int fightLines = 0;
        // Whatever the switch says, the log holds exactly one line starting "Souboj na ", and it
        // names both types and the defender's fall.
        for (const LogEntry& e : world.Log.Entries())
            if (e.Text.rfind("Souboj na ", 0) == 0) {
                ++fightLines;
                EXPECT_NE(e.Text.find(type + " (hráče "), std::string::npos) << e.Text;
                EXPECT_NE(e.Text.find("útočí na " + type + " (vás) – obránce padl."), std::string::npos) << e.Text;
            }
        EXPECT_EQ(fightLines, 1);
    }
}

TEST(CombatWindowState, StornoLeavesALogLineAndNoReport) {
    UiHarness ui([](Settings& s) {
        s.Switches[SwitchReportUnitDeath] = 1;
        s.Switches[SwitchReportEnemyDeath] = 1;
    });
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    const int soldier = SoldierType(world, world.Units[world.CurrentUnit].Type);
    const Duel duel = PlaceDuel(world, soldier, soldier);
    ASSERT_NE(duel.Key, 0);
    ui.TypeText(std::string(1, duel.Key));
    ui.WaitForWindow("Souboj");
    ui.ClickItem("Storno");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    // Both report switches are on, yet a declined fight reports no death.
    EXPECT_FALSE(ui.Main->Ui().HistoryContains("Vaše jednotka"));
    ASSERT_FALSE(world.Log.Entries().empty());
    bool logged = false;
    // The fight is still logged, as one in which no fighting happened and both units survived.
    for (const LogEntry& e : world.Log.Entries()) logged |= e.Text.find("k boji nedošlo, oba přežili") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST(CombatWindowState, TheNKeySetsTheBombOffAfterItsFramesOnTheMap) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    const int bomb = BombType(world);
    ASSERT_GT(bomb, 0);
    const int soldier = SoldierType(world, world.Units[world.CurrentUnit].Type);
    // The bomb becomes the current unit, and the enemy soldier stands on a neighbouring square.
    const Duel duel = PlaceDuel(world, bomb, soldier);
    ASSERT_NE(duel.Key, 0);
    const int bx = world.Units[duel.Attacker].X, by = world.Units[duel.Attacker].Y;

    // "n" sets the bomb off where it stands, without a fight window; the picture is taken once the
    // explosion reaches frame 8.
    ui.TypeText("n");
    ui.Then([&] { return world.Combat.ExplosionActive && world.Combat.ExplosionFrame >= 8; }, "the explosion playing");
    Picture(ui, "explosion");
    ui.Then([&] { return !world.Combat.ExplosionActive; }, "the blast");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript(20000)) << ui.Failed();
    // The bomb's own square gets 65535 pollution; the bomb and the neighbouring defender both die.
    EXPECT_EQ(world.Map[bx][by].Pollution, 65535);
    EXPECT_FALSE(world.IsLiveUnit(duel.Attacker));
    EXPECT_FALSE(world.IsLiveUnit(duel.Defender));
    EXPECT_TRUE(ui.Main->Ui().HistoryContains("INFORMATION 3: Atomova bomba bouchla na pozici:" + std::to_string(bx)));
    Picture(ui, "after_blast");
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST(CombatWindowState, AtomovyUtokSetsTheBombOffOnTheDefendersSquare) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    const int bomb = BombType(world);
    const int soldier = SoldierType(world, world.Units[world.CurrentUnit].Type);
    ASSERT_GT(bomb, 0);
    const Duel duel = PlaceDuel(world, bomb, soldier);
    ASSERT_NE(duel.Key, 0);
    const int dx = world.Units[duel.Defender].X, dy = world.Units[duel.Defender].Y;

    ui.TypeText(std::string(1, duel.Key));
    ui.WaitForWindow("Souboj");
    ui.Do([&] {
        SDL_Rect r;
        // For a bomb the window offers "Atomový útok" in place of "Útok".
        EXPECT_TRUE(ui.Window.ItemRect("Atomový útok", r));
        EXPECT_FALSE(ui.Window.ItemRect("Útok", r));
    });
    // The attack opens information window 4, and its text names the defender's square.
    WaitForInformation(ui, 4, [&] { ui.ClickItem("Atomový útok"); });
    ui.Do([&] { EXPECT_NE(Top<screen::InformationWindow>(ui)->Text().find("X:" + std::to_string(dx) + " Y:" + std::to_string(dy)), std::string::npos); });
    Picture(ui, "information_bomb");
    ui.ClickItem("OK");
    // ResumeAutoOk is called after the OK is clicked by hand, and the test then waits for the
    // explosion to stop and no modal window to be open.
    ResumeAutoOk(ui);
    ui.Then([&] { return !world.Combat.ExplosionActive && !ui.Window.ModalOpen(); }, "the blast");
    ASSERT_TRUE(ui.RunScript(20000)) << ui.Failed();
    // Here the blast falls on the defender's square, not on the square the bomb set off from.
    EXPECT_EQ(world.Map[dx][dy].Pollution, 65535);
    EXPECT_FALSE(world.IsLiveUnit(duel.Defender));
}

}  // namespace
}  // namespace skyring::uitest
