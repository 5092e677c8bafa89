// The map generator: terrain draws by weight, the walks' start squares, line walks that end on
// the border, blob walks of extent 0 and walks stuck at the border, the gate, 8-bit counts.
#include <gtest/gtest.h>

#include "persist/small_world.h"
#include "setup/map_generation.h"
#include "setup/new_game.h"

namespace skyring {
namespace {

// Checks the map generator's pieces against small hand-built maps. MakeMap sets both sizes,
// allocates the map and writes the given terrain only into squares 1 to size on each axis, so the
// cells outside that range keep whatever AllocateMap left there. CountTerrain scans every
// allocated cell, that outer ring included, so a walk that wrote past the playing area would show
// up in its counts. Each generator test seeds world.Rng, either to replay the expected draws with
// a second generator or to repeat a walk over many seeds.
void MakeMap(GameWorld& world, int sizeX, int sizeY, uint8_t terrain) {
    world.MapSizeX = sizeX;
    world.MapSizeY = sizeY;
    AllocateMap(world);
    for (int x = 1; x <= sizeX; ++x)
        for (int y = 1; y <= sizeY; ++y) world.Map[x][y].Terrain = terrain;
}

int CountTerrain(const GameWorld& world, uint8_t terrain) {
    int count = 0;
    for (int x = 0; x < world.Map.Columns(); ++x)
        for (int y = 0; y < world.Map.Rows(); ++y) count += world.Map[x][y].Terrain == terrain;
    return count;
}

// With every weight at 255 each square's first candidate is accepted, so FillTerrain makes exactly
// two draws per square: the terrain code, then the acceptance draw. It fills x in the outer loop
// and y in the inner one. The unit and the pollution on (3, 2) show that filling also clears what
// stood on a square, and 252 is the visibility written to every square.
TEST(TerrainDraw, WeightsOf255AcceptTheFirstDrawOfEverySquare) {
    GameWorld world;
    testing::UseSmallRules(world);
    for (auto& t : world.Rules.TerrainTypes) t.GenerationWeight = 255;
    MakeMap(world, 5, 4, 0);
    world.Map[3][2].UnitsHere = {7};
    world.Map[3][2].Pollution = 9;
    world.Rng.Seed(77);
    FillTerrain(world, 252);

    // A second generator seeded with the same 77 replays FillTerrain's draws in the same order, so
    // one extra or missing draw shifts every later square and fails the comparison.
    RandomGenerator expected;
    expected.Seed(77);
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 4; ++y) {
            const uint32_t terrain = expected.Next(7) + 1;
            expected.Next(255);  // the acceptance draw
            EXPECT_EQ(world.Map[x][y].Terrain, terrain) << x << "," << y;
            EXPECT_EQ(world.Map[x][y].Visibility, 252);
        }
    EXPECT_TRUE(world.Map[3][2].UnitsHere.empty());
    EXPECT_EQ(world.Map[3][2].Pollution, 0);
    EXPECT_EQ(world.Map[0][0].Terrain, 0);  // the margin stays empty
    EXPECT_EQ(world.Map[6][5].Terrain, 0);
}

TEST(TerrainDraw, ASingleTerrainFillsTheMapEvenWithWeightZero) {
    GameWorld world;
    testing::UseSmallRules(world);
    // Resizing to two entries leaves index 1 as the only terrain code above 0, and the test
    // expects all 36 squares of the 6 × 6 map to get it despite its weight of 0.
    world.Rules.TerrainTypes.resize(2);
    world.Rules.TerrainTypes[1].GenerationWeight = 0;
    MakeMap(world, 6, 6, 0);
    FillTerrain(world, 0);
    EXPECT_EQ(CountTerrain(world, 1), 36);
}

TEST(TerrainDraw, WeightsDecideHowOftenATerrainIsChosen) {
    GameWorld world;
    testing::UseSmallRules(world);
    for (auto& t : world.Rules.TerrainTypes) t.GenerationWeight = 0;
    world.Rules.TerrainTypes[3].GenerationWeight = 255;
    // 40 × 40 gives 1600 squares, so more than 1500 means terrain 3 won over 93% of them.
    MakeMap(world, 40, 40, 0);
    FillTerrain(world, 0);
    // Weight 0 is accepted one draw in 255 against certain acceptance for the sea.
    EXPECT_GT(CountTerrain(world, 3), 1500);
}

// MapSizeY is size + 1, so Y may run from 2 to (size + 1) - 2 = size - 1. With size 5, for
// example, Y lies in 2..4 while X lies in 2..3. Because the two axes have different bounds, a walk
// start with its axes swapped would fail.
TEST(WalkStart, StaysTwoSquaresInsideTheBorderAndOnTheMapFromThreeSquares) {
    GameWorld world;
    testing::UseSmallRules(world);
    for (int size = 3; size <= 9; ++size) {
        MakeMap(world, size, size + 1, 1);
        for (int draw = 0; draw < 200; ++draw) {
            const MapPoint p = WalkStart(world);
            // For size 3 the lower bound 2 lies above size - 2 = 1, and the upper bound wins,
            // which puts the start on the border column.
            if (size == 3) {
                EXPECT_EQ(p.X, 1);  // raised to 2, then lowered to size - 2
            } else {
                EXPECT_GE(p.X, 2);
                EXPECT_LE(p.X, size - 2);
            }
            EXPECT_GE(p.Y, 2);
            EXPECT_LE(p.Y, size - 1);
        }
    }
}

TEST(LineWalk, EndsOnTheFirstBorderSquareItReaches) {
    GameWorld world;
    testing::UseSmallRules(world);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        // The map is rebuilt for each seed so that sea left by the previous walk is not counted
        // again.
        MakeMap(world, 9, 7, TerrainPlain);
        world.Rng.Seed(seed);
        LineWalk(world, TerrainSea);
        int onBorder = 0;
        for (int x = 1; x <= 9; ++x)
            for (int y = 1; y <= 7; ++y)
                if (world.Map[x][y].Terrain == TerrainSea && (x == 1 || x == 9 || y == 1 || y == 7)) ++onBorder;
        EXPECT_EQ(onBorder, 1);
        // Nothing outside the playing area was written.
        int margin = 0;
        // The loops reach one square beyond each edge of the 9 × 7 map, and OnMap decides which of
        // those squares count as outside.
        for (int x = 0; x <= 10; ++x)
            for (int y = 0; y <= 8; ++y)
                if (!world.OnMap(x, y)) margin += world.Map[x][y].Terrain != 0;
        EXPECT_EQ(margin, 0);
    }
}

TEST(BlobWalk, ExtentZeroOrNegativeChangesNoSquare) {
    GameWorld world;
    testing::UseSmallRules(world);
    MakeMap(world, 12, 12, TerrainPlain);
    // Extent 0 is tried three times and a negative extent once; neither may paint a single square.
    for (int i = 0; i < 3; ++i) BlobWalk(world, 0, TerrainSea);
    BlobWalk(world, -40, TerrainSea);
    EXPECT_EQ(CountTerrain(world, TerrainSea), 0);
}

TEST(BlobWalk, ALongWalkStaysOnTheMapAndChangesAtMostOneSquareAStep) {
    GameWorld world;
    testing::UseSmallRules(world);
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        MakeMap(world, 6, 5, TerrainPlain);
        world.Rng.Seed(seed);
        BlobWalk(world, 5000, TerrainDesert);
        EXPECT_LE(CountTerrain(world, TerrainDesert), 30);
        EXPECT_GE(CountTerrain(world, TerrainDesert), 1);
        // Since CountTerrain also counts the cells outside the playing area, a total of exactly 6
        // × 5 = 30 shows the 5000-step walk wrote nothing outside the map.
        EXPECT_EQ(CountTerrain(world, TerrainPlain) + CountTerrain(world, TerrainDesert), 30);
    }
    // On a 3 x 3 map every walk starts on the border and stays there.
    MakeMap(world, 3, 3, TerrainPlain);
    // Here WalkStart puts X on 1, the border, so both walks end before their first change and all
    // nine squares stay plain.
    BlobWalk(world, 100, TerrainDesert);
    LineWalk(world, TerrainSea);
    EXPECT_EQ(CountTerrain(world, TerrainPlain), 9);
}

TEST(GenerateFeatures, PlacesExactlyOneGateOnPlainLand) {
    GameWorld world;
    testing::UseSmallRules(world);
    MakeMap(world, 30, 20, TerrainForest);
    // A default MapFeatures on an all-forest map must produce sea, mountain and desert. It must
    // also place the gate on a plain square, even though the map started with no plain at all.
    GenerateFeatures(world, MapFeatures{});
    int gates = 0;
    for (int x = 1; x <= 30; ++x)
        for (int y = 1; y <= 20; ++y)
            if (world.Map[x][y].Building == BuildingSkyringGate) {
                ++gates;
                EXPECT_EQ(world.Map[x][y].Terrain, TerrainPlain);
            }
    EXPECT_EQ(gates, 1);
    EXPECT_GT(CountTerrain(world, TerrainSea), 0);
    EXPECT_GT(CountTerrain(world, TerrainMountain), 0);
    EXPECT_GT(CountTerrain(world, TerrainDesert), 0);
}

TEST(GenerateFeatures, CountsKeepTheirLowEightBitsAndExtentsThirtyTwo) {
    NewGameSettings s;
    s.Seas = 300;
    s.Rivers = 256;
    s.Ranges = -1;
    s.SeaExtent = (int64_t(1) << 32) + 5;
    // Counts keep their low eight bits: 300 − 256 = 44, 256 becomes 0 and −1 becomes 255. Extents
    // keep their low 32 bits, so 2^32 + 5 becomes 5. DesertExtent was never set and comes through
    // as 130.
    const MapFeatures f = FeaturesOf(s);
    EXPECT_EQ(f.Seas, 44);
    EXPECT_EQ(f.Rivers, 0);
    EXPECT_EQ(f.Ranges, 255);
    EXPECT_EQ(f.SeaExtent, 5);
    EXPECT_EQ(f.DesertExtent, 130);
}

}  // namespace
}  // namespace skyring
