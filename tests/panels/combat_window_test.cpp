// The combat window: both sides' texts and gauges, the gauge colours, and which buttons show.
#include "panels/combat_window.h"

#include "play/fixture.h"
#include "panels/in_english.h"

namespace skyring::testing {
namespace {

// Fight only sets the two unit indices the window reads; the units themselves come from the
// PlayWorld helpers.
class Combat : public PlayWorld {
protected:
    void Fight(int a, int d) {
        world.Combat.Attacker = a;
        world.Combat.Defender = d;
    }
};

// Above 80 per cent the gauge is blue, 50 to 80 green, 21 to 49 yellow, 20 and below red.
TEST_F(Combat, GaugeColoursInTheirOrder) {
    struct Case { int percent; GaugeColour colour; };
    const Case cases[] = {{100, GaugeColour::Blue}, {81, GaugeColour::Blue}, {80, GaugeColour::Green},
                          {50, GaugeColour::Green}, {49, GaugeColour::Yellow}, {21, GaugeColour::Yellow},
                          {20, GaugeColour::Red}, {0, GaugeColour::Red}};
    for (const auto& c : cases) EXPECT_EQ(GaugeColourFor(c.percent), c.colour) << c.percent;
    EXPECT_EQ(HealthPercent(5, 10), 50);
    // A most health of 0 yields 0 rather than dividing by zero.
    EXPECT_EQ(HealthPercent(1, 8), 12);  // 12.5 rounds to even
    EXPECT_EQ(HealthPercent(3, 0), 0);
}

// The defending Scout, whose most health is 6, shows a gauge of 3 / 6 = 50 per cent, which is
// green; opening the window stops the map timer.
TEST_F(Combat, TheWindowShowsBothSidesAndTheRightButtons) {
    const int a = Unit(Soldier, 1, 4, 4);
    const int d = Unit(Scout, 2, 5, 4);
    U(d).Health = 3;
    Fight(a, d);
    CombatWindowState w = OpenCombatWindow(world);
    EXPECT_FALSE(ui.MapTimerEnabled);
    EXPECT_TRUE(w.AttackVisible);
    EXPECT_TRUE(w.CancelVisible);
    EXPECT_FALSE(w.OkVisible);
    EXPECT_FALSE(w.NuclearVisible);
    EXPECT_EQ(w.Attacker.Attack, "Útok : 4");
    EXPECT_EQ(w.Attacker.Defence, "Obrana : 2");
    EXPECT_EQ(w.Attacker.Health, "Zdraví : 10");
    EXPECT_EQ(w.Attacker.Player, "Útočí hráč : 1");
    EXPECT_EQ(w.Attacker.Bonus, "Bonus k útoku : 0%");  // no rule gives one
    EXPECT_EQ(w.Defender.Player, "Brání se hráč : 2");
    EXPECT_EQ(w.Defender.Bonus, "Bonus k obraně : 0%");
    EXPECT_EQ(w.Defender.Gauge, 50);
    EXPECT_EQ(w.Defender.Colour, GaugeColour::Green);
    EXPECT_EQ(w.Defender.Picture, Scout);

    // A bomb offers only "Atomový útok"; a computer attacker takes away "Storno".
    const int bomb = Unit(Bomb, 2, 5, 5);
    // Player 2 attacks with the bomb, so along with the ordinary attack button the window also
    // hides Cancel.
    Fight(bomb, a);
    w = OpenCombatWindow(world);
    EXPECT_TRUE(w.NuclearVisible);
    EXPECT_FALSE(w.AttackVisible);
    EXPECT_FALSE(w.CancelVisible);

    // "Útok" and then "OK": only "OK" shows while the rounds run; closing starts the map timer.
    Fight(a, d);
    w = OpenCombatWindow(world);
    PressCombatAttack(world, w);
    ShowCombatRoundButtons(w);
    EXPECT_TRUE(w.OkVisible);
    EXPECT_FALSE(w.AttackVisible || w.CancelVisible);
    CloseCombatWindow(world, w);
    EXPECT_TRUE(ui.MapTimerEnabled);
}

// The same fight as above: only the labels follow the language, the numbers stay.
TEST_F(Combat, BothSidesInEnglish) {
    const int a = Unit(Soldier, 1, 4, 4);
    const int d = Unit(Scout, 2, 5, 4);
    U(d).Health = 3;
    Fight(a, d);
    const InEnglish english;
    ASSERT_TRUE(english.Active());
    const CombatWindowState w = OpenCombatWindow(world);
    EXPECT_EQ(w.Attacker.Attack, "Attack: 4");
    EXPECT_EQ(w.Attacker.Player, "Attacking player: 1");
    EXPECT_EQ(w.Attacker.Bonus, "Attack bonus: 0%");
    EXPECT_EQ(w.Defender.Health, "Health: 3");
    EXPECT_EQ(w.Defender.Player, "Defending player: 2");
}

}  // namespace
}  // namespace skyring::testing
