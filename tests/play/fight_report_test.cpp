// Fight reports: one log line for every fight of player 1, the player's loss told with switch 4,
// an enemy killed told with switch 6, and nothing of it changes the fight.
#include <gtest/gtest.h>

#include <tuple>

#include "play/fight_report.h"
#include "play/fixture.h"

namespace skyring::testing {
namespace {

// Runs FightWithPlayer between two soldiers and checks two records it leaves: the lines shown by
// the headless interface and the world log. FightLines keeps only log entries whose text begins
// with the fight prefix, and each fight must add exactly one such entry. Each case resets the
// options, turns on at most one report switch and clears both the log and the shown lines. It then
// gives one side health 1 and the other 5000, so the outcome is fixed before the fight starts.
class FightReport : public PlayWorld {
protected:
    std::vector<std::string> FightLines() const {
        std::vector<std::string> lines;
        for (const LogEntry& e : world.Log.Entries())
            if (e.Text.rfind("Souboj na ", 0) == 0) lines.push_back(e.Text);
        return lines;
    }
};

TEST_F(FightReport, TheSwitchesTellLossesAndKillsAndEveryFightIsLogged) {
    struct Case {
        int AttackerOwner;
        int Switch;       // the switch turned on, 0 none
        bool AttackerWins;
        const char* Told;  // "" when nothing is shown
    };
    const Case cases[] = {
        {2, SwitchReportUnitDeath, true, "INFO: Vaše jednotka Vojak padla na X: 6 Y: 5 v souboji s jednotkou Vojak hráče "},
        {2, 0, true, ""},
        {2, SwitchReportEnemyDeath, false, "INFO: Vaše jednotka Vojak zničila jednotku Vojak hráče "},
        {1, SwitchReportEnemyDeath, true, "INFO: Vaše jednotka Vojak zničila jednotku Vojak hráče "},
        {1, SwitchReportUnitDeath, false, "INFO: Vaše jednotka Vojak padla na X: 5 Y: 5"},
        {1, SwitchReportEnemyDeath, false, ""},  // a loss is not a kill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.AttackerOwner) + " attacks, switch " + std::to_string(c.Switch));
        world.Options = Settings{};
        if (c.Switch) world.Options.Switches[c.Switch] = 1;
        world.Log.Clear();
        ui.Lines.clear();
        const int a = Unit(2, c.AttackerOwner, 5, 5);
        // Unit type 2 is the soldier. The attacker stands at (5, 5) and the defender at (6, 5),
        // the square the log line names.
        const int d = Unit(2, c.AttackerOwner == 1 ? 2 : 1, 6, 5);
        // One blow decides.
        U(c.AttackerWins ? d : a).Health = 1;
        U(c.AttackerWins ? a : d).Health = 5000;
        FightWithPlayer(world, a, d);
        ASSERT_EQ(U(a).IsLive(), c.AttackerWins);
        // A report is shown only to player 1, and only under the matching switch, whichever side
        // attacked. SwitchReportUnitDeath covers the fall of its own unit, and
        // SwitchReportEnemyDeath the fall of an enemy.
        EXPECT_EQ(ui.Contains("Vaše jednotka"), std::string(c.Told) != "");
        if (*c.Told) EXPECT_TRUE(ui.Contains(c.Told)) << (ui.Lines.empty() ? "" : ui.Lines.back());
        const std::vector<std::string> lines = FightLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.AttackerWins ? "obránce padl." : "útočník padl."), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("Souboj na X: 6 Y: 5: Vojak ("), std::string::npos) << lines[0];
    }
}

TEST_F(FightReport, TheReportsChangeNothingOfTheFight) {
    auto fight = [&](bool reports) {
        GameWorld& w = world;
        w.Options = Settings{};
        if (reports) {
            w.Options.Switches[SwitchReportUnitDeath] = 1;
            w.Options.Switches[SwitchReportEnemyDeath] = 1;
        }
        w.Rng.Seed(99);
        const int a = Unit(2, 1, 5, 5), d = Unit(2, 2, 6, 5);
        U(a).Health = 40;
        U(d).Health = 40;
        FightWithPlayer(w, a, d);
        // The generator's state is compared as well, so turning the reports on must not draw any
        // extra random numbers.
        return std::make_tuple(U(a).Health, U(d).Health, w.Rng.State());
    };
    const auto quiet = fight(false);
    const auto told = fight(true);
    EXPECT_EQ(std::get<0>(quiet), std::get<0>(told));
    EXPECT_EQ(std::get<1>(quiet), std::get<1>(told));
    EXPECT_TRUE(std::get<2>(quiet) == std::get<2>(told));
}

}  // namespace
}  // namespace skyring::testing
