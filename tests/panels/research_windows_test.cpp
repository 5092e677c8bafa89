// The research windows: their texts for player 1, and the choice's "OK".
#include "panels/research_windows.h"

#include "turn/fixture.h"
#include "panels/in_english.h"
#include "turn/research.h"

namespace skyring::testing {
namespace {

using ResearchTest = TurnTest;

// Points are rounded half to even: 99.5 rounds up to 100 and 100.5 rounds down to 100.
TEST_F(ResearchTest, SavedPointsAreShownRoundedHalvesToEven) {
    hraciinfo& p = world.Players[1];
    p.ResearchPoints = 99.5L;
    EXPECT_EQ(DescribeResearch(world).SavedPoints, "Naspořeno výzkumných bodů : 100");
    p.ResearchPoints = 100.5L;  // halves go to the even neighbour
    EXPECT_EQ(DescribeResearch(world).SavedPoints, "Naspořeno výzkumných bodů : 100");
}

// With no research target, every line shows its placeholder text and the description points to the
// change-target button.
TEST_F(ResearchTest, ResearchWindowTexts) {
    hraciinfo& p = world.Players[1];
    ResearchWindowText text = DescribeResearch(world);
    EXPECT_EQ(text.NeededPoints, "Nic se nezkoumá");
    EXPECT_EQ(text.Level, "Žádná úroveň se nezkoumá");
    EXPECT_EQ(text.Topic, "Výzkum je prováděn v oboru : NIC");
    EXPECT_EQ(text.Description,
              "POPIS : Nic se momentálně nezkoumá. Klikněte na tlačítko \"ZMĚNIT CÍL VÝZKUMU\" k nastavení výzkumu");

    // At level 2 the field is working toward level 3, which costs 300 points in the fixture's
    // rules. 150 saved of 300 gives the 50 percent shown.
    p.ResearchTarget = FieldMassDestruction;
    p.ResearchLevel[FieldMassDestruction] = 2;
    p.ResearchPoints = 150;
    text = DescribeResearch(world);
    EXPECT_EQ(text.NeededPoints, "Potřeba výzkumných bodů : 300");
    EXPECT_EQ(text.Level, "Zkoumaná úroveň : 3");
    EXPECT_EQ(text.Topic, "Výzkum je prováděn v oboru : HROMADNÉ ZBRANĚ");
    EXPECT_EQ(text.Description, "POPIS: Úroveň 3");
    // FieldLevels is indexed by field number: mass destruction is 8 and infantry is 1.
    EXPECT_EQ(text.FieldLevels[8], "ZBRANĚ HROMADNÉHO NIČENÍ : 2");
    EXPECT_EQ(text.FieldLevels[1], "PĚCHOTA : 0");
    EXPECT_EQ(text.ProgressPercent, 50);

    // Past the ladder: the level keeps counting, no description.
    p.ResearchLevel[FieldMassDestruction] = 5;
    // Level 5 makes the target level 6, which is still counted and priced at 500 but has no
    // description text.
    text = DescribeResearch(world);
    EXPECT_EQ(text.Level, "Zkoumaná úroveň : 6");
    EXPECT_EQ(text.NeededPoints, "Potřeba výzkumných bodů : 500");
    EXPECT_EQ(text.Description, "");
}

TEST_F(ResearchTest, AStandstillWithoutAnySourceOfPointsSaysWhereTheyComeFrom) {
    const int city = FoundCity(world, 5, 5, 1);
    mesto& c = world.Cities[city];
    // Specialists slot 2 holds the scientists. With none and only a farm, player 1 has no source
    // of points, so the window explains where points come from.
    c.Specialists[2] = 0;
    c.Buildings = {0, Farm};
    EXPECT_NE(DescribeResearch(world).NoSource.find("vědci (specialisté ve městě"), std::string::npos);
    c.Specialists[2] = 1;  // a scientist
    EXPECT_EQ(DescribeResearch(world).NoSource, "");
    c.Specialists[2] = 0;
    c.Buildings = {0, Farm, Lab};  // a building that makes research
    EXPECT_EQ(DescribeResearch(world).NoSource, "");
    // Another player's laboratory earns nothing for player 1.
    c.Owner = 2;
    // Handing the city to player 2 takes its laboratory away from player 1, so the explanation
    // returns.
    EXPECT_NE(DescribeResearch(world).NoSource, "");
}

TEST_F(ResearchTest, ChoiceWindowTexts) {
    hraciinfo& p = world.Players[1];
    p.ResearchTarget = FieldNavy;
    p.ResearchLevel[FieldNavy] = 5;
    p.ResearchLevel[FieldInfantry] = 1;
    // Each field label gives the next level and its cost: infantry goes from 1 to 2 at 200, and
    // navy from 5 to 6 at 500. Navy's level 6 has no name.
    const ResearchChoiceText text = DescribeResearchChoice(world);
    EXPECT_EQ(text.SelectedField, FieldNavy);
    EXPECT_EQ(text.FieldLabels[1], "PĚCHOTA 2   Bude potřeba: 200 výzkumných bodů");
    EXPECT_EQ(text.FieldLabels[4], "NÁMOŘNICTVO 6   Bude potřeba: 500 výzkumných bodů");
    EXPECT_EQ(text.LevelNames[1], "Úroveň 2");
    EXPECT_EQ(text.LevelNames[4], "");
}

TEST_F(ResearchTest, ChoosingATargetKeepsThePoints) {
    hraciinfo& p = world.Players[1];
    p.ResearchPoints = 77;
    // With no target set, choosing none warns that points will still be saved.
    ChooseResearchTarget(world, 0);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFO: Není zvolen žádný cíl výzkumu. Výzkum nebude prováděn, dokud "
                                                   "nezvolíte cíl výzkumu ! Výzkumné body, ale budou hromaděny."}));
    ui.Lines.clear();
    ChooseResearchTarget(world, FieldSkyring);
    EXPECT_EQ(p.ResearchTarget, FieldSkyring);
    // Once a target is set, choosing 0 changes nothing: it keeps the 77 points and prints nothing.
    ChooseResearchTarget(world, 0);  // no button: the old target stays
    EXPECT_EQ(p.ResearchTarget, FieldSkyring);
    EXPECT_EQ(p.ResearchPoints, 77);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(ResearchTest, TheWindowsInEnglishCountPointsWithTheirPlural) {
    hraciinfo& p = world.Players[1];
    p.ResearchTarget = FieldMassDestruction;
    p.ResearchLevel[FieldMassDestruction] = 2;
    p.ResearchLevel[FieldInfantry] = 1;
    // A cost of 1 for infantry's level 2 checks the singular "point". Navy at level 0 needs 100
    // for level 1.
    world.Rules.TechLevels[FieldInfantry][2].Cost = 1;
    const InEnglish english;
    ASSERT_TRUE(english.Active());
    const ResearchWindowText text = DescribeResearch(world);
    EXPECT_EQ(text.Topic, "Research is done in the field: MASS WEAPONS");
    EXPECT_EQ(text.FieldLevels[8], "WEAPONS OF MASS DESTRUCTION: 2");
    EXPECT_EQ(text.NeededPoints, "Research points needed: 300");
    EXPECT_EQ(text.Description, "DESCRIPTION: " + TrName("Úroveň 3"));
    const ResearchChoiceText choice = DescribeResearchChoice(world);
    EXPECT_EQ(choice.FieldLabels[1], "INFANTRY 2   Needs 1 research point");
    EXPECT_EQ(choice.FieldLabels[4], "NAVY 1   Needs 100 research points");
    // The sentence of "OK" is recorded in Czech.
    p.ResearchTarget = 0;
    ChooseResearchTarget(world, 0);
    ASSERT_FALSE(ui.Lines.empty());
    // rfind at position 0 checks only that the recorded line starts with the Czech sentence.
    EXPECT_EQ(ui.Lines.back().rfind("INFO: Není zvolen žádný cíl výzkumu.", 0), 0u);
}

}  // namespace
}  // namespace skyring::testing
