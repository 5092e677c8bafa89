// The map editor's menu entries as recorded actions: a terrain the rule set lacks is refused and
// paints nothing, and the editor's terrain at the start of a recording is its first action, so
// that the replay paints with it although session.txt no longer carries it.
#include <gtest/gtest.h>

#include "play/headless_ui.h"
#include "session/perform_action.h"
#include "session/play_session.h"
#include "session_fixture.h"

namespace skyring {
namespace {

class EditorActions : public ::testing::Test {
protected:
    void SetUp() override {
        testing::BuildSmallGame(world);
        world.Ui = &ui;
        world.MapEditorMode = true;
    }
    GameWorld world;
    HeadlessUserInterface ui;
};

TEST_F(EditorActions, ATerrainTheRulesLackIsRefusedAndPaintsNothing) {
    const int terrains = RuleSet::Count(world.Rules.TerrainTypes);
    for (int terrain : {0, terrains + 1, 255}) {
        PerformAction(world, action::EditorTerrain{uint8_t(terrain)});
        EXPECT_EQ(world.EditorTerrain, DefaultEditorTerrain) << terrain;
        PerformAction(world, action::EditorReset{uint8_t(terrain)});
        EXPECT_NE(world.Map[1][1].Terrain, terrain) << terrain;
    }
    EXPECT_TRUE(ui.Contains("ERROR: Editor map: povrch číslo 255 pravidla hry neznají."));

    PerformAction(world, action::EditorReset{TerrainSea});
    for (const udaje& square : world.Map.All()) ASSERT_EQ(square.Terrain, TerrainSea) << "margins too";
    PerformAction(world, action::EditorTerrain{TerrainMountain});
    PerformAction(world, action::Click{3, 4});
    EXPECT_EQ(world.Map[3][4].Terrain, TerrainMountain);
    EXPECT_EQ(world.Map[4][4].Terrain, TerrainSea);
}

TEST_F(EditorActions, ARecordingStartsWithTheTerrainChosenBeforeIt) {
    PerformAction(world, action::EditorTerrain{TerrainForest});
    StartRecording(world);
    PlaySession& session = SessionOf(world);
    ASSERT_EQ(session.Actions.size(), 1u);
    EXPECT_TRUE(SameAction(session.Actions[0].Action, action::EditorTerrain{TerrainForest}));
    EXPECT_FALSE(session.Start.Interaction.EditorTerrain.has_value());

    // A drag sends a view per frame; the record keeps where it ended.
    PerformAction(world, action::View{1, 2});
    PerformAction(world, action::View{3, 4});
    ASSERT_EQ(session.Actions.size(), 2u);
    EXPECT_TRUE(SameAction(session.Actions[1].Action, action::View{3, 4}));

    // The default terrain needs no action.
    PerformAction(world, action::EditorTerrain{DefaultEditorTerrain});
    StartRecording(world);
    EXPECT_TRUE(session.Actions.empty());
}

}  // namespace
}  // namespace skyring
