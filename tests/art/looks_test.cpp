// What the pictures must be for the map to work: tiles that join without gaps, minimap samples
// of the terrains that stay apart (also for colour-blind players), marks that let the terrain
// show, unit looks chosen by class and tier, and the rule reader that feeds them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <array>

#include <unistd.h>

#include "painters.h"
#include "rule_names.h"
#include "colour_vision.h"
#include "style.h"
#include "unit_looks.h"

namespace {

bool IsKey(const art::Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return p[0] == 255 && p[1] == 0 && p[2] == 255;
}

// The smallest CIEDE2000 difference between any two of the samples, as the viewer sees them.
double SmallestDifference(const std::vector<std::array<uint8_t, 3>>& samples, art::Vision v) {
    double least = 1e9;
    for (size_t i = 0; i < samples.size(); ++i)
        for (size_t j = i + 1; j < samples.size(); ++j) {
            const auto& x = samples[i];
            const auto& y = samples[j];
            least = std::min(least, art::DeltaE2000(art::SeenAs(x[0], x[1], x[2], v), art::SeenAs(y[0], y[1], y[2], v)));
        }
    return least;
}

std::array<uint8_t, 3> Sample(const art::Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2]};
}

}  // namespace

TEST(TerrainTiles, FillTheirDiamondExactlySoNeighboursJoinWithoutGaps) {
    for (int t = 1; t <= 7; ++t) {
        SCOPED_TRACE(t);
        art::Image img = art::PaintTerrain(t);
        int wrong = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x) wrong += IsKey(img, x, y) == art::InDiamond(x, y);
        EXPECT_EQ(wrong, 0);
    }
    // Laid as the map lays them, the diamonds of a square and of its four neighbours cover
    // every pixel of the square's rectangle exactly once.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            // The four neighbours sit half a tile away, at plus or minus 64 across and 32 down. A
            // total of 0 would be a gap and 2 an overlap.
            int owners = art::InDiamond(x, y) + art::InDiamond(x - 64, y - 32) + art::InDiamond(x + 64, y - 32) +
                         art::InDiamond(x - 64, y + 32) + art::InDiamond(x + 64, y + 32);
            ASSERT_EQ(owners, 1) << x << "," << y;
        }
}

TEST(MinimapSamples, TerrainsStayApartForEveryViewer) {
    std::vector<std::array<uint8_t, 3>> terrains;
    // Samples each terrain at its centre pixel, (64, 32).
    for (int t = 1; t <= 7; ++t) terrains.push_back(Sample(art::PaintTerrain(t), 64, 32));
    for (art::Vision v : art::EveryVision) EXPECT_GT(SmallestDifference(terrains, v), 7.0) << art::VisionName(v);
}

TEST(PlayerPictures, MarksLetTheTerrainShowAndTheFogIsAnEvenWash) {
    for (int p : {1, 2, 8, 24}) {
        SCOPED_TRACE(p);
        art::Image img = art::PaintPlayerMark(p);
        int inside = 0, painted = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x)
                if (art::InDiamond(x, y)) {
                    ++inside;
                    painted += !IsKey(img, x, y);
                }
        // The mark may cover less than a third of the diamond but must cover more than a twentieth
        // of it.
        EXPECT_LT(painted * 3, inside) << "a territory mark must leave most of the terrain visible";
        EXPECT_GT(painted * 20, inside) << "a territory mark must be seen";
        art::Colour c = art::PlayerColour(p);
        // Pixel (18, 26) must hold the player colour with each channel rounded to an integer.
        EXPECT_EQ(Sample(img, 18, 26), (std::array<uint8_t, 3>{uint8_t(std::lround(c.r)), uint8_t(std::lround(c.g)), uint8_t(std::lround(c.b))}));
    }
    // The fog: one colour, spread evenly over the whole diamond (no border, no flag): every
    // 8 x 8 block inside the diamond holds as many veil pixels as any other.
    art::Image fog = art::PaintRememberedWash();
    std::set<std::array<uint8_t, 3>> colours;
    std::set<int> blockCounts;
    for (int by = 0; by < 64; by += 8)
        for (int bx = 0; bx < 128; bx += 8) {
            // The picture splits into 16 by 8 blocks. Only blocks whose four corners lie in the
            // diamond add to blockCounts.
            bool whole = art::InDiamond(bx, by) && art::InDiamond(bx + 7, by) && art::InDiamond(bx, by + 7) && art::InDiamond(bx + 7, by + 7);
            int n = 0;
            for (int y = by; y < by + 8; ++y)
                for (int x = bx; x < bx + 8; ++x)
                    if (!IsKey(fog, x, y)) {
                        ++n;
                        colours.insert(Sample(fog, x, y));
                    }
            if (whole) blockCounts.insert(n);
        }
    // Colours come from every block, partial ones included. The per-block counts come only from
    // whole blocks: one value, above 4.
    EXPECT_EQ(colours.size(), 1u);
    EXPECT_EQ(blockCounts.size(), 1u);
    EXPECT_GT(*blockCounts.begin(), 4);
}

TEST(UnitLooks, ClassComesFromSpecialCodesThenNumberThenName) {
    struct Case {
        const char* name;
        std::vector<uint8_t> specials;
        int type;
        uint8_t field;
        art::UnitClass expected;
    };
    const Case cases[] = {
        {"stavitel", {3, 1}, 1, 0, art::UnitClass::Builder},
        {"atomova bomba", {3, 6}, 2, 8, art::UnitClass::Bomb},
        {"pechota", {3}, art::RaiderUnitType, 1, art::UnitClass::Raider},
        {"barbar", {3}, 9, 1, art::UnitClass::Raider},
        {"raketoplan", {5}, 3, 5, art::UnitClass::Space},
        {"stihacka", {4}, 4, 3, art::UnitClass::Aircraft},
        {"fregata", {7}, 5, 4, art::UnitClass::Ship},
        {"obojzivelny tank", {3, 7}, 6, 2, art::UnitClass::Tank},
        {"tezky tank", {3}, 7, 0, art::UnitClass::Tank},
        {"gardista", {3}, 8, 1, art::UnitClass::Infantry},
        {"ponorka", {}, 10, 4, art::UnitClass::Ship},
    };
    for (const Case& c : cases) {
        art::UnitTypeInfo u;
        u.Name = c.name;
        // Special codes are stored from slot 1, so the first code goes to Specials[1].
        for (size_t i = 0; i < c.specials.size(); ++i) u.Specials[i + 1] = c.specials[i];
        u.ReqField1 = c.field;
        EXPECT_EQ(art::ClassifyUnit(c.type, u), c.expected) << c.name;
    }
}

TEST(UnitLooks, TierFollowsTheResearchLevelWithinTheClassAndShows) {
    art::RuleNames r;
    r.Units.resize(4);
    for (int t = 1; t <= 3; ++t) {
        r.Units[size_t(t)].Name = "tank";
        r.Units[size_t(t)].Specials[1] = 3;
        r.Units[size_t(t)].ReqField1 = 2;
    }
    r.Units[1].ReqLevel1 = 0;
    r.Units[2].ReqLevel1 = 4;
    r.Units[3].ReqLevel2 = 9;  // the second requirement counts too
    EXPECT_EQ(art::LookOfUnit(1, r).Tier, 1);
    EXPECT_EQ(art::LookOfUnit(2, r).Tier, 3);
    EXPECT_EQ(art::LookOfUnit(3, r).Tier, 5);
    // Comparing the rgb buffers shows that the tier changes the pixels, not just the number.
    EXPECT_NE(art::PaintUnit(1, r).rgb, art::PaintUnit(3, r).rgb);
}

TEST(RuleNames, ReadFromTheRuleFilesWithAccentsFolded) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("skyring-art-names-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    {
        std::ofstream u(dir / "jednotky.vlk", std::ios::binary);
        u << "T\xec\x9e\x6b\xfd tank\r\n";
        for (int i = 0; i < 11; ++i) u << "5\r\n";
        // After the eleven 5s come 0, then field 2 and level 7 for the first requirement, then
        // field 1 and level 3 for the second. The tenth special slot holds 9, so Has(9) shows that
        // every slot is read.
        u << "0\r\n2\r\n7\r\n1\r\n3\r\nPopis\r\n3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n9\r\n";
        std::ofstream n(dir / "jmena.vlk", std::ios::binary);
        n << "M\xec\x73to\r\nD\xf9l\r\n";
    }
    art::RuleNames r = art::ReadRuleNames(dir.string());
    EXPECT_TRUE(r.FromFiles);
    // Two entries, because slot 0 of Units stays empty, as does slot 0 of BuildingNames.
    ASSERT_EQ(r.Units.size(), 2u);
    EXPECT_EQ(r.Units[1].Name, "tezky tank");
    EXPECT_EQ(r.Units[1].ReqField1, 2);
    EXPECT_EQ(r.Units[1].ReqLevel1, 7);
    EXPECT_EQ(r.Units[1].ReqField2, 1);
    EXPECT_EQ(r.Units[1].ReqLevel2, 3);
    EXPECT_TRUE(r.Units[1].Has(3));
    EXPECT_TRUE(r.Units[1].Has(9));
    EXPECT_EQ(r.BuildingNames, (std::vector<std::string>{"", "mesto", "dul"}));

    // A cut-short unit entry and a missing names file are refused with the file named.
    { std::ofstream(dir / "jednotky.vlk", std::ios::binary) << "Tank\r\n1\r\n2\r\n"; }
    try {
        art::ReadRuleNames(dir.string());
        ADD_FAILURE() << "a cut-short file was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("jednotky.vlk, line 4"), std::string::npos) << e.what();
    }
    // The unit file is still the cut-short one here, so the test passes only if the missing names
    // file is the one reported.
    fs::remove(dir / "jmena.vlk");
    try {
        art::ReadRuleNames(dir.string());
        ADD_FAILURE() << "a rule set without names was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("jmena.vlk"), std::string::npos) << e.what();
    }
    fs::remove_all(dir);
}

// The rule set that comes with the game: every class has its pictures, and the numbers the
// rules fix (builder 14, raiders 184) get the looks their roles need.
TEST(UnitLooks, TheGamesOwnRuleSetHasEveryClass) {
    // A relative path, so the test must run from the folder that holds game/.
    const std::string folder = "game/Data/Game data";
    ASSERT_TRUE(std::filesystem::exists(folder + "/jednotky.vlk")) << "no rule set in " << folder;
    art::RuleNames r = art::ReadRuleNames(folder);
    // At least 185 entries, so index 184 exists.
    ASSERT_GE(r.Units.size(), 185u);
    std::map<art::UnitClass, int> count;
    // Counts how many types fall into each class across the whole rule set.
    for (size_t t = 1; t < r.Units.size(); ++t) ++count[art::ClassifyUnit(int(t), r.Units[t])];
    for (art::UnitClass c : {art::UnitClass::Infantry, art::UnitClass::Tank, art::UnitClass::Aircraft, art::UnitClass::Ship,
                             art::UnitClass::Space, art::UnitClass::Builder, art::UnitClass::Bomb, art::UnitClass::Raider})
        EXPECT_GT(count[c], 0) << int(c);
    EXPECT_EQ(art::ClassifyUnit(14, r.Units[14]), art::UnitClass::Builder);
    EXPECT_EQ(art::ClassifyUnit(184, r.Units[184]), art::UnitClass::Raider);
    std::set<int> tiers;
    for (size_t t = 1; t < r.Units.size(); ++t)
        if (art::ClassifyUnit(int(t), r.Units[t]) == art::UnitClass::Tank) tiers.insert(art::LookOfUnit(int(t), r).Tier);
    // Five different tier values must appear among the tanks.
    EXPECT_EQ(tiers.size(), 5u) << "the tanks should spread over all five tiers";
}
