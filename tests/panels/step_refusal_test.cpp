// Why a step is refused: the edge of the map and a terrain the unit cannot stand on are told;
// a step that can be taken, a fight, a key that is no step or a unit without moves are not.
#include <gtest/gtest.h>

#include "panels/step_refusal.h"

#include "panels/in_english.h"
#include "play/fixture.h"

namespace skyring::testing {
namespace {

class StepRefusal : public PlayWorld {};

TEST_F(StepRefusal, NamesTheTerrainOrTheEdgeAndNothingElse) {
    struct Case {
        int X, Y;
        char Key;
        const char* Why;
    };
    const Case cases[] = {
        {7, 5, 'e', "Tato jednotka nemůže vstoupit na: More"},  // column 8 is sea
        {10, 5, 'e', "Tam už mapa končí."},
        {5, 5, 'e', ""},  // land
        {7, 5, 'b', ""},  // no step
        {7, 5, ' ', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.Key) + " from " + std::to_string(c.X) + "," + std::to_string(c.Y));
        world.CurrentUnit = Unit(2, 1, c.X, c.Y);
        EXPECT_EQ(WhyStepRefused(world, c.Key), c.Why);
    }
    // No moves left: the key does nothing at all, so nothing is explained.
    world.CurrentUnit = Unit(2, 1, 7, 5);
    U(world.CurrentUnit).Moves = 0;
    EXPECT_EQ(WhyStepRefused(world, 'e'), "");
    // Not the player's unit.
    world.CurrentUnit = Unit(2, 2, 7, 5);
    EXPECT_EQ(WhyStepRefused(world, 'e'), "");
}

// The refusal goes to the user-interface port: recorded in Czech, shown in English.
TEST_F(StepRefusal, IsRecordedInCzechAndShownInThePlayersLanguage) {
    const InEnglish english;
    ASSERT_TRUE(english.Active());
    world.CurrentUnit = Unit(2, 1, 7, 5);
    const Phrase sea = skyring::StepRefusal(world, 'e');
    EXPECT_EQ(sea.Czech(), "Tato jednotka nemůže vstoupit na: More");
    EXPECT_EQ(sea.Shown(), "This unit cannot enter: " + TrName("More"));
    EXPECT_EQ(WhyStepRefused(world, 'e'), "Tato jednotka nemůže vstoupit na: More");
    world.CurrentUnit = Unit(2, 1, 10, 5);
    EXPECT_EQ(skyring::StepRefusal(world, 'e').Shown(), "The map ends there.");
    world.CurrentUnit = Unit(2, 1, 5, 5);
    EXPECT_TRUE(skyring::StepRefusal(world, 'e').Empty());
}

}  // namespace
}  // namespace skyring::testing
