// What makes the map readable: nation colours that every viewer tells apart, unit figures that
// stand out on every terrain and differ from one another, owner chevrons where the front end
// expects them, fog that hides the unexplored world without seams and a visible rim of the map.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "colour_vision.h"
#include "painters.h"
#include "rule_names.h"
#include "style.h"
#include "unit_looks.h"
#include "world/nation_colours.h"

namespace {

using art::Vision;

bool IsKey(const art::Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return p[0] == 255 && p[1] == 0 && p[2] == 255;
}

std::array<uint8_t, 3> Sample(const art::Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return {p[0], p[1], p[2]};
}

double Difference(const std::array<uint8_t, 3>& x, const std::array<uint8_t, 3>& y, Vision v = Vision::Normal) {
    return art::DeltaE2000(art::SeenAs(x[0], x[1], x[2], v), art::SeenAs(y[0], y[1], y[2], v));
}

struct Smallest {
    double Value = 1e9;
    int A = 0, B = 0;
};

// The closest pair among players first..last as viewer v sees the colours.
Smallest ClosestPair(const std::vector<std::array<uint8_t, 3>>& colours, int count, Vision v) {
    Smallest s;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            if (double d = Difference(colours[size_t(i)], colours[size_t(j)], v); d < s.Value) s = {d, i + 1, j + 1};
    return s;
}

// The ground as the eye sees it behind a figure's rim: the terrain's mean colour over the 5 x 5
// pixels around (x, y), inside its diamond.
std::array<uint8_t, 3> GroundAround(const art::Image& terrain, int x, int y) {
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            int px = std::clamp(x + dx, 0, terrain.w - 1), py = std::clamp(y + dy, 0, terrain.h - 1);
            if (IsKey(terrain, px, py)) continue;
            for (int k = 0; k < 3; ++k) sum[k] += terrain.At(px, py)[k];
            ++n;
        }
    if (n == 0) return Sample(terrain, x, y);
    return {uint8_t(sum[0] / n + 0.5), uint8_t(sum[1] / n + 0.5), uint8_t(sum[2] / n + 0.5)};
}

const art::RuleNames& GameRules() {
    static const art::RuleNames rules = art::ReadRuleNames("game/Data/Game data");
    return rules;
}

}  // namespace

// CIEDE2000 itself, against the published worked pairs of Sharma, Wu and Dalal (2005).
TEST(ColourMeasure, AgreesWithThePublishedCiede2000Pairs) {
    struct Pair {
        art::LabColour x, y;
        double expected;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Pair& p : pairs) {
        EXPECT_NEAR(art::DeltaE2000(p.x, p.y), p.expected, 5e-4);
        EXPECT_NEAR(art::DeltaE2000(p.y, p.x), p.expected, 5e-4) << "the measure is symmetric";
    }
    // The dichromacies keep greys grey and tell a red from a green apart only by lightness.
    for (Vision v : art::EveryVision) {
        art::LabColour grey = art::SeenAs(128, 128, 128, v);
        EXPECT_NEAR(grey.a, 0, 0.5) << art::VisionName(v);
        EXPECT_NEAR(grey.b, 0, 0.5) << art::VisionName(v);
    }
    const double normal = art::DeltaE2000(art::SeenAs(200, 60, 40, Vision::Normal), art::SeenAs(110, 110, 40, Vision::Normal));
    const double deutan = art::DeltaE2000(art::SeenAs(200, 60, 40, Vision::Deuteranopia), art::SeenAs(110, 110, 40, Vision::Deuteranopia));
    EXPECT_GT(normal, 3 * deutan) << "a red and an olive green look alike to a deuteranope";
}

// The colours as the generated pictures carry them: the minimap's sample of each player
// picture and the owner chevron of each label. The first eight are the nations of most games.
TEST(NationColours, TheFirstEightAreTwentyApartForEveryViewerAndAllTwentyFourEight) {
    std::vector<std::array<uint8_t, 3>> marks, chevrons;
    for (int p = 1; p <= skyring::NationColourCount; ++p) {
        marks.push_back(Sample(art::PaintPlayerMark(p), 18, 26));
        chevrons.push_back(Sample(art::PaintLabel(p, 1), art::OwnerChevronX, art::OwnerChevronY + 3));
        const skyring::NationColour c = skyring::NationColours[p];
        EXPECT_EQ(marks.back(), (std::array<uint8_t, 3>{c.R, c.G, c.B})) << "player picture " << p << " is not the table's colour";
        EXPECT_EQ(chevrons.back(), marks.back()) << "the label of player " << p << " is not in the player's colour";
    }
    for (Vision v : art::EveryVision) {
        const Smallest first = ClosestPair(marks, 8, v), all = ClosestPair(marks, 24, v);
        EXPECT_GE(first.Value, 20.0) << art::VisionName(v) << ": players " << first.A << " and " << first.B;
        EXPECT_GE(all.Value, 8.0) << art::VisionName(v) << ": players " << all.A << " and " << all.B;
    }
    // A name in the nation's colour must read on the labels' dark band, and the first eight are
    // colours, not greys.
    for (int p = 1; p <= skyring::NationColourCount; ++p) {
        const auto& c = marks[size_t(p - 1)];
        const art::LabColour lab = art::SeenAs(c[0], c[1], c[2], Vision::Normal);
        EXPECT_GE(lab.L, 40.0) << "player " << p << " is too dark for a name on a dark band";
        if (p <= 8) EXPECT_GE(std::hypot(lab.a, lab.b), 30.0) << "player " << p << " is a grey";
    }
    // Flags beyond the table repeat it rather than fall to black.
    EXPECT_EQ(skyring::NationColourOf(25).R, skyring::NationColours[1].R);
    EXPECT_EQ(skyring::NationColourOf(0).G, skyring::NationColours[0].G);
}

// A unit must be found on any ground: the rim of every figure (its drawn pixels next to the
// transparent key) stands apart from the ground around it, on every terrain.
TEST(UnitPictures, EveryFigureStandsOutOnEveryTerrain) {
    const art::RuleNames& rules = GameRules();
    ASSERT_GT(rules.Units.size(), 100u);
    std::vector<art::Image> terrains;
    for (int t = 1; t <= 7; ++t) terrains.push_back(art::PaintTerrain(t));
    for (size_t type = 1; type < rules.Units.size(); ++type) {
        const art::Image unit = art::PaintUnit(int(type), rules);
        int rim = 0;
        std::vector<int> apart(terrains.size(), 0);
        for (int y = 1; y < unit.h - 1; ++y)
            for (int x = 1; x < unit.w - 1; ++x) {
                if (IsKey(unit, x, y)) continue;
                bool edge = IsKey(unit, x - 1, y) || IsKey(unit, x + 1, y) || IsKey(unit, x, y - 1) || IsKey(unit, x, y + 1);
                if (!edge) continue;
                ++rim;
                for (size_t t = 0; t < terrains.size(); ++t)
                    if (IsKey(terrains[t], x, y) || Difference(Sample(unit, x, y), GroundAround(terrains[t], x, y)) >= 15) ++apart[t];
            }
        ASSERT_GT(rim, 20) << "unit " << type << " has no figure";
        for (size_t t = 0; t < terrains.size(); ++t)
            EXPECT_GE(apart[t] * 100, rim * 95) << "unit " << type << " (" << rules.Units[type].Name << ") melts into terrain " << t + 1;
    }
}

// Types that used to share a figure get their own: the militia, the scout and the light
// infantry all stand at the first tier, so only their role tells them apart.
TEST(UnitPictures, TheFirstSoldiersAndEveryTypeHaveTheirOwnPicture) {
    const art::RuleNames& rules = GameRules();
    EXPECT_EQ(art::LookOfUnit(1, rules).Role, art::UnitRole::Defender) << rules.Units[1].Name;
    EXPECT_EQ(art::LookOfUnit(2, rules).Role, art::UnitRole::Scout) << rules.Units[2].Name;
    EXPECT_EQ(art::LookOfUnit(3, rules).Role, art::UnitRole::Attacker) << rules.Units[3].Name;
    // Their silhouettes differ, not just their shades.
    auto mask = [&](int type) {
        art::Image img = art::PaintUnit(type, rules);
        std::vector<bool> m;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) m.push_back(!IsKey(img, x, y));
        return m;
    };
    const std::vector<bool> militia = mask(1), scout = mask(2), light = mask(3);
    auto differing = [](const std::vector<bool>& a, const std::vector<bool>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    };
    EXPECT_GT(differing(militia, scout), 60);
    EXPECT_GT(differing(scout, light), 60);
    EXPECT_GT(differing(militia, light), 60);

    // No two types of one class and tier (the ones drawn by the same figure) look the same: at
    // least one pixel in fifty differs clearly.
    std::vector<art::Image> pictures;
    std::vector<art::UnitLook> looks;
    for (size_t type = 1; type < rules.Units.size(); ++type) {
        pictures.push_back(art::PaintUnit(int(type), rules));
        looks.push_back(art::LookOfUnit(int(type), rules));
    }
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j) {
            if (looks[i].Class != looks[j].Class || looks[i].Tier != looks[j].Tier) continue;
            int drawn = 0, differ = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 128; ++x) {
                    const bool a = !IsKey(pictures[i], x, y), b = !IsKey(pictures[j], x, y);
                    if (!a && !b) continue;
                    ++drawn;
                    differ += a != b || Difference(Sample(pictures[i], x, y), Sample(pictures[j], x, y)) > 6;
                }
            EXPECT_GE(differ * 50, drawn) << "units " << i + 1 << " and " << j + 1 << " look the same";
        }
}

// The front end places the owner chevron by these numbers: label "b" is the chevron alone,
// centred where painters.h says, and label "a" carries the same chevron under the unit.
TEST(UnitPictures, TheOwnerChevronSitsWhereTheFrontEndExpectsIt) {
    for (int p : {1, 8, 24}) {
        const art::Image chevron = art::PaintLabel(p, 1), under = art::PaintLabel(p, 0);
        const skyring::NationColour c = skyring::NationColours[p];
        const std::array<uint8_t, 3> own{c.R, c.G, c.B};
        int left = 128, right = -1, top = 64, bottom = -1;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x)
                if (!IsKey(chevron, x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    // Its inside, in the player's own colour, is in label a too (its rim blends
                    // with the ellipse there).
                    if (Sample(chevron, x, y) == own)
                        EXPECT_EQ(Sample(under, x, y), own) << "label a lacks the chevron at " << x << "," << y;
                }
        EXPECT_NEAR((left + right) / 2.0, art::OwnerChevronX, 1.0);
        EXPECT_NEAR((top + bottom) / 2.0, art::OwnerChevronY, 1.5);
        EXPECT_LE(right - left, 28) << "a chevron, not a band";
        EXPECT_GT(art::OwnerChevronY, art::UnitGroundY) << "in front of the unit's feet";
    }
}

// The fog over unexplored squares: dark but never black, exactly the square's diamond, and
// neighbouring fogged squares join without a visible seam.
TEST(UnexploredFog, IsADarkTextureThatJoinsWithoutSeams) {
    const art::Image fog = art::PaintUnexplored();
    double lightness = 0;
    int inside = 0, blackish = 0;
    std::map<int, int> shades;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            ASSERT_EQ(IsKey(fog, x, y), !art::InDiamond(x, y)) << x << "," << y;
            if (IsKey(fog, x, y)) continue;
            const auto c = Sample(fog, x, y);
            lightness += art::SeenAs(c[0], c[1], c[2], Vision::Normal).L;
            ++inside;
            blackish += std::max({c[0], c[1], c[2]}) < 10;
            ++shades[c[0] / 4];
        }
    EXPECT_LT(lightness / inside, 25.0) << "fog must read as unknown, darker than any land";
    EXPECT_EQ(blackish, 0) << "fog is a texture, not the black of the void beyond the map";
    EXPECT_GE(shades.size(), 4u) << "a texture, not a flat colour";

    // Across the lower-right edge a square meets its neighbour (the same picture, 64 right and
    // 32 down): the colours on both sides of the edge differ about as little as inside a square.
    double across = 0, within = 0;
    int n = 0;
    for (int x = 66; x < 126; ++x) {
        int y = 63;
        while (!art::InDiamond(x, y)) --y;  // the square's last pixel in this column
        // The pixel below it belongs to the neighbour, at (x - 64, y + 1 - 32) of its picture.
        if (!art::InDiamond(x - 64, y + 1 - 32) || !art::InDiamond(x, y - 1)) continue;
        across += Difference(Sample(fog, x, y), Sample(fog, x - 64, y + 1 - 32));
        within += Difference(Sample(fog, x, y), Sample(fog, x, y - 1));
        ++n;
    }
    ASSERT_GT(n, 20);
    EXPECT_LT(across / n, within / n + 1.5) << "a seam between fogged squares";
}

// The rim of the map: each of the four pictures draws along its own side of the diamond.
TEST(WorldEdge, EachRimLiesAlongItsOwnSide) {
    // The middle of the edge each side faces: 1 toward x - 1 (lower left), 2 toward x + 1
    // (upper right), 3 toward y - 1 (upper left), 4 toward y + 1 (lower right).
    const float mids[5][2] = {{0, 0}, {32, 48}, {96, 16}, {32, 16}, {96, 48}};
    for (int side = 1; side <= 4; ++side) {
        SCOPED_TRACE(side);
        const art::Image rim = art::PaintWorldEdge(side);
        double sx = 0, sy = 0;
        int n = 0, far = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 128; ++x)
                if (!IsKey(rim, x, y)) {
                    EXPECT_TRUE(art::InDiamond(x, y));
                    sx += x, sy += y, ++n;
                    far += std::hypot(x + 0.5 - mids[side][0], (y + 0.5 - mids[side][1]) * 2) > 40;
                }
        ASSERT_GT(n, 150) << "the rim must be seen";
        EXPECT_NEAR(sx / n, mids[side][0], 6);
        EXPECT_NEAR(sy / n, mids[side][1], 4);
        EXPECT_LT(far * 4, n) << "most of the rim lies near its edge's middle";
    }
}
