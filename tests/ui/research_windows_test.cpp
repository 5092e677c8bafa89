// The research window and the research-choice window, opened from the menu "Výzkum", and the
// announcement of a new level with its way to the choice.
#include <gtest/gtest.h>

#include "screen/information_window.h"
#include "screen/research_choice_window.h"
#include "screen/research_window.h"
#include "turn/research.h"
#include "ui/windows_test_support.h"

namespace skyring::uitest {
namespace {

using screen::InformationWindow;
using screen::ResearchChoiceWindow;
using screen::ResearchWindow;

// Joins the interface's message history, each entry on its own indented line, so a failed script's
// message also shows every message shown before the stall.
std::string History(UiHarness& ui) {
    std::string all;
    for (const auto& line : ui.Main->Ui().History()) all += "\n  " + line;
    return all;
}

TEST(ResearchWindows, ChoosingAFieldSetsTheTargetAndTheWindowShowsItsCost) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    hraciinfo& player = world.Players[1];
    // Target 0 stands for no research: the window then shows "Nic se nezkoumá" and the field "NIC"
    // instead of a cost.
    player.ResearchTarget = 0;
    player.ResearchPoints = 99.5L;

    // ClickItem, WaitForWindow and Do only queue steps, which run frame by frame in RunScript; so
    // the player's values set above are in place before the first click is handled.
    ui.ClickItem("Výzkum");
    ui.WaitForWindow("Vyzkum");
    ui.Do([&] {
        ResearchWindow* window = Top<ResearchWindow>(ui);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Text().SavedPoints, "Naspořeno výzkumných bodů : 100");  // 99.5 to even
        EXPECT_EQ(window->Text().NeededPoints, "Nic se nezkoumá");
        EXPECT_EQ(window->Text().Topic, "Výzkum je prováděn v oboru : NIC");
    });
    ui.ClickItem("Změnit cíl výzkumu");
    ui.WaitForWindow("Nový výzkum");
    ui.Do([&] {
        ResearchChoiceWindow* choice = Top<ResearchChoiceWindow>(ui);
        ASSERT_NE(choice, nullptr);
        // With no target set, the choice opens with field 0 selected.
        EXPECT_EQ(choice->SelectedField(), 0);
    });
    Picture(ui, "research_choice");
    ui.ClickItem("Field3");
    // An empty step lets one more frame run before the selection is read.
    ui.Then([] { return true; }, "a frame");
    ui.Do([&] { EXPECT_EQ(Top<ResearchChoiceWindow>(ui)->SelectedField(), 3); });
    ui.ClickItem("OK");
    WaitForMap(ui);  // the choice closes, and the research window behind it
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    // player refers into the harness's world, so it sees the target stored when OK closed the
    // choice.
    EXPECT_EQ(player.ResearchTarget, 3);

    ui.ClickItem("Výzkum");
    ui.WaitForWindow("Vyzkum");
    ui.Do([&] {
        const ResearchWindowText& t = Top<ResearchWindow>(ui)->Text();
        EXPECT_EQ(t.Topic, "Výzkum je prováděn v oboru : LETECTVO");
        // The cost is asked of ResearchCost for player 1 and field 3; the level shown is the one
        // being worked towards, one above the level reached.
        EXPECT_EQ(t.NeededPoints, "Potřeba výzkumných bodů : " + std::to_string(ResearchCost(world, 1, 3)));
        EXPECT_EQ(t.Level, "Zkoumaná úroveň : " + std::to_string(player.ResearchLevel[3] + 1));
    });
    Picture(ui, "research_window");
    ui.ClickItem("OK");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
}

TEST(ResearchWindows, OkWithoutAnyTargetTellsThatPointsKeepAddingUp) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    ui.World.Players[1].ResearchTarget = 0;
    ui.ClickItem("Výzkum");
    ui.WaitForWindow("Vyzkum");
    ui.ClickItem("Změnit cíl výzkumu");
    ui.WaitForWindow("Nový výzkum");
    ui.ClickItem("OK");
    // With nothing selected, OK gives a notice rather than a box, and the target stays 0.
    ui.WaitForNotice("Není zvolen žádný cíl výzkumu.");
    WaitForMap(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    EXPECT_EQ(ui.World.Players[1].ResearchTarget, 0);
}

TEST(ResearchWindows, ANewLevelIsAnnouncedAndTheAnnouncementLeadsToTheChoice) {
    UiHarness ui;
    StartSmallGame(ui);
    ASSERT_TRUE(ui.RunScript()) << ui.Failed();
    GameWorld& world = ui.World;
    hraciinfo& player = world.Players[1];
    player.ResearchTarget = 1;
    const int level = player.ResearchLevel[1];
    // Five points more than the cost of field 1, so ending the turn completes a level of that
    // field.
    player.ResearchPoints = ResearchCost(world, 1, 1) + 5;

    // WaitForInformation queues the click on "Konec kola" and waits for the information window
    // with picture 2.
    WaitForInformation(ui, 2, [&] { ui.ClickItem("Konec kola"); });
    ui.Do([&] {
        InformationWindow* info = Top<InformationWindow>(ui);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->PictureNumber(), 2);
        // rfind with position 0 only matches at the start, so this checks that the text begins
        // with the heading.
        EXPECT_EQ(info->Text().rfind("BYL UČINĚN NOVÝ VÝZKUM", 0), 0u);
    });
    Picture(ui, "information_research");
    ui.ClickItem("Změnit cíl výzkumu");
    ui.WaitForWindow("Nový výzkum");
    ResumeAutoOk(ui);
    // The choice opened from the announcement starts on the field just researched.
    ui.Do([&] { EXPECT_EQ(Top<ResearchChoiceWindow>(ui)->SelectedField(), 1); });
    ui.ClickItem("Field6");
    ui.ClickItem("OK");
    WaitForMap(ui);
    // On failure the message history is added to the harness's reason.
    ASSERT_TRUE(ui.RunScript()) << ui.Failed() << History(ui);
    // The level rose by exactly one, and the new target is the field picked in the choice.
    EXPECT_EQ(player.ResearchLevel[1], level + 1);
    EXPECT_EQ(player.ResearchTarget, 6);
}

}  // namespace
}  // namespace skyring::uitest
