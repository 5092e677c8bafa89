// Research: costs, the monthly step, computer players' target choice and the window texts.
#include "turn/research.h"

#include <climits>
#include <set>

#include "fixture.h"

namespace skyring::testing {
namespace {

using ResearchTest = TurnTest;

TEST_F(ResearchTest, CostFollowsTheLadderAndRepeatsItsLastLevel) {
    // Levels 1..5 cost 100..500.
    const struct { uint16_t level; int32_t cost; } cases[] = {{0, 100}, {1, 200}, {4, 500}, {5, 500}, {40, 500}};
    for (const auto& t : cases) {
        world.Players[1].ResearchLevel[FieldNavy] = t.level;
        EXPECT_EQ(ResearchCost(world, 1, FieldNavy), t.cost) << "level " << t.level;
    }
    EXPECT_EQ(ResearchCost(world, 1, 0), INT32_MAX);
    EXPECT_EQ(ResearchCost(world, 1, 9), INT32_MAX);
    world.Rules.TechLevels[FieldSpace] = {technologie{}};
    EXPECT_EQ(ResearchCost(world, 1, FieldSpace), INT32_MAX);
}

TEST_F(ResearchTest, OneLevelPerMonthAndPointsToSpareStay) {
    hraciinfo& p = world.Players[1];
    p.ResearchTarget = FieldTanks;
    p.ResearchPoints = 250;

    AdvanceResearch(world, 1);
    EXPECT_EQ(p.ResearchLevel[FieldTanks], 1);
    EXPECT_EQ(p.ResearchPoints, 150);
    EXPECT_EQ(p.ResearchTarget, FieldTanks);  // player 1 keeps the field
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFORMATION 2: BYL UČINĚN NOVÝ VÝZKUM - Podivejte se do sekce VYZKUM a "
                                                   "pripadne nastavte novy smer vyzkumu"}));

    AdvanceResearch(world, 1);  // level 2 costs 200: not yet
    EXPECT_EQ(p.ResearchLevel[FieldTanks], 1);
    EXPECT_EQ(p.ResearchPoints, 150);
}

TEST_F(ResearchTest, FractionShortOfTheCostIsNotEnough) {
    hraciinfo& p = world.Players[1];
    p.ResearchTarget = FieldInfantry;
    p.ResearchPoints = 99.5L;
    world.Options.Switches[SwitchImportantMoments] = 0;
    AdvanceResearch(world, 1);
    EXPECT_EQ(p.ResearchLevel[FieldInfantry], 0);
    EXPECT_EQ(DescribeResearch(world).SavedPoints, "Naspořeno výzkumných bodů : 100");
    p.ResearchPoints = 100.5L;  // halves go to the even neighbour
    EXPECT_EQ(DescribeResearch(world).SavedPoints, "Naspořeno výzkumných bodů : 100");
    p.ResearchPoints = 100;
    AdvanceResearch(world, 1);
    EXPECT_EQ(p.ResearchLevel[FieldInfantry], 1);
    EXPECT_EQ(p.ResearchPoints, 0);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(ResearchTest, PlayerOneWithoutTargetOnlyCollects) {
    world.Players[1].ResearchPoints = 1000;
    AdvanceResearch(world, 1);
    EXPECT_EQ(world.Players[1].ResearchTarget, 0);
    EXPECT_EQ(world.Players[1].ResearchPoints, 1000);
}

TEST_F(ResearchTest, ComputerPlayerPicksItsFocusOnceAnotherFieldCatchesUp) {
    hraciinfo& p = world.Players[2];
    p.TechFocus = FieldAirForce;
    p.ResearchTarget = FieldAirForce;
    p.ResearchLevel = {0, 3, 3, 3, 3, 3, 3, 3, 3};
    p.ResearchPoints = 400;

    AdvanceResearch(world, 2);  // reaches level 4 in its focus: strictly ahead now
    EXPECT_EQ(p.ResearchLevel[FieldAirForce], 4);
    EXPECT_GE(p.ResearchTarget, 1);
    EXPECT_LE(p.ResearchTarget, 8);

    // Strictly ahead, the choice is left to chance: over many draws more than one field comes up.
    std::set<int> chosen;
    for (int i = 0; i < 40; ++i) {
        p.ResearchTarget = 0;
        p.ResearchPoints = 0;
        AdvanceResearch(world, 2);
        chosen.insert(p.ResearchTarget);
    }
    EXPECT_GT(chosen.size(), 1u);

    p.ResearchLevel[FieldSpace] = 4;
    p.ResearchTarget = 0;
    AdvanceResearch(world, 2);
    EXPECT_EQ(p.ResearchTarget, FieldAirForce);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(ResearchTest, ResearchWindowTexts) {
    hraciinfo& p = world.Players[1];
    ResearchWindowText text = DescribeResearch(world);
    EXPECT_EQ(text.NeededPoints, "Nic se nezkoumá");
    EXPECT_EQ(text.Level, "Žádná úroveň se nezkoumá");
    EXPECT_EQ(text.Topic, "Výzkum je prováděn v oboru : NIC");
    EXPECT_EQ(text.Description,
              "POPIS : Nic se momentálně nezkoumá. Klikněte na tlačítko \"ZMĚNIT CÍL VÝZKUMU\" k nastavení výzkumu");

    p.ResearchTarget = FieldMassDestruction;
    p.ResearchLevel[FieldMassDestruction] = 2;
    p.ResearchPoints = 150;
    text = DescribeResearch(world);
    EXPECT_EQ(text.NeededPoints, "Potřeba výzkumných bodů : 300");
    EXPECT_EQ(text.Level, "Zkoumaná úroveň : 3");
    EXPECT_EQ(text.Topic, "Výzkum je prováděn v oboru : HROMADNÉ ZBRANĚ");
    EXPECT_EQ(text.Description, "POPIS: Úroveň 3");
    EXPECT_EQ(text.FieldLevels[8], "ZBRANĚ HROMADNÉHO NIČENÍ : 2");
    EXPECT_EQ(text.FieldLevels[1], "PĚCHOTA : 0");
    EXPECT_EQ(text.ProgressPercent, 50);

    // Past the ladder: the level keeps counting, no description.
    p.ResearchLevel[FieldMassDestruction] = 5;
    text = DescribeResearch(world);
    EXPECT_EQ(text.Level, "Zkoumaná úroveň : 6");
    EXPECT_EQ(text.NeededPoints, "Potřeba výzkumných bodů : 500");
    EXPECT_EQ(text.Description, "");
}

TEST_F(ResearchTest, ChoiceWindowTexts) {
    hraciinfo& p = world.Players[1];
    p.ResearchTarget = FieldNavy;
    p.ResearchLevel[FieldNavy] = 5;
    p.ResearchLevel[FieldInfantry] = 1;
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
    ChooseResearchTarget(world, 0);
    EXPECT_EQ(ui.Lines, (std::vector<std::string>{"INFO: Není zvolen žádný cíl výzkumu. Výzkum nebude prováděn, dokud "
                                                   "nezvolíte cíl výzkumu ! Výzkumné body, ale budou hromaděny."}));
    ui.Lines.clear();
    ChooseResearchTarget(world, FieldSkyring);
    EXPECT_EQ(p.ResearchTarget, FieldSkyring);
    ChooseResearchTarget(world, 0);  // no button: the old target stays
    EXPECT_EQ(p.ResearchTarget, FieldSkyring);
    EXPECT_EQ(p.ResearchPoints, 77);
    EXPECT_TRUE(ui.Lines.empty());
}

TEST_F(ResearchTest, LevelAtItsLimitDoesNotWrap) {
    hraciinfo& p = world.Players[1];
    p.ResearchTarget = FieldTanks;
    p.ResearchLevel[FieldTanks] = UINT16_MAX;
    p.ResearchPoints = 10000;
    AdvanceResearch(world, 1);
    EXPECT_EQ(p.ResearchLevel[FieldTanks], UINT16_MAX);
    EXPECT_EQ(p.ResearchPoints, 10000);
}

}  // namespace
}  // namespace skyring::testing
