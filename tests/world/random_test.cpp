// The one random generator: a state taken and restored continues the same draws; a state of
// four zero words, from which the generator would draw 0 for ever, is refused.
#include "world/random.h"

#include <gtest/gtest.h>

namespace skyring {
namespace {

TEST(RandomGenerator, ARestoredStateContinuesTheSameDraws) {
    RandomGenerator first;
    first.Seed(42);
    first.Next(1000);
    const RandomState taken = first.State();
    RandomGenerator second;
    ASSERT_TRUE(second.Restore(taken));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(first.Next(3), second.Next(3));
}

TEST(RandomGenerator, AStuckStateIsRefusedAndTheGeneratorDrawsOn) {
    RandomGenerator generator;
    generator.Seed(42);
    RandomGenerator twin;
    twin.Seed(42);
    RandomState stuck;
    stuck.InitialSeed = 5;
    EXPECT_TRUE(stuck.Stuck());
    EXPECT_FALSE(generator.Restore(stuck));
    EXPECT_EQ(generator.State(), twin.State());
    for (int i = 0; i < 20; ++i) EXPECT_EQ(generator.Next(3), twin.Next(3));
}

}  // namespace
}  // namespace skyring
