// The game's own rule set loads completely and holds the numbers the rest of the game relies on:
// terrains 1-7, the builder 14, the raiders 184 and group 2, research that can be reached,
// movement classes that keep soldiers off the sea and ships off the land, and an opening pace.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ranges>
#include <set>

#include "rules/rules_test_support.h"
#include "world/rule_tables.h"
#include "world/world.h"

namespace skyring::rules_test {
namespace {

enum class Movement { Land, Sea, Anywhere };

Movement MovementOf(const jednotkainfo& u) {
    if (u.HasSpecial(4) || u.HasSpecial(5)) return Movement::Anywhere;
    return u.HasSpecial(7) ? Movement::Sea : Movement::Land;
}

bool Buildable(const hraciinfo& player, const jednotkainfo& u) {
    return player.ResearchLevel[u.ReqField1] >= u.ReqLevel1 && player.ResearchLevel[u.ReqField2] >= u.ReqLevel2;
}

bool Allows(const skupina& group, int type) {
    return std::find(group.AllowedUnits.begin() + 1, group.AllowedUnits.end(), type) != group.AllowedUnits.end();
}

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Loads the committed rule set once, from a copy of the game folder (loading rewrites a file).
class GameRuleSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder();
        CopyFolder(GameFolder + "/Data/Game data", folder_->Path() + "/Data/Game data");
        result_ = LoadRuleTables(rules_, folder_->Path());
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }

    static inline TempFolder* folder_ = nullptr;
    static inline RuleSet rules_;
    static inline RuleLoadResult result_;
};

TEST_F(GameRuleSet, LoadsCompletelyAndTheStartUpRewriteLeavesTheSpecialBuildingFileAsItWas) {
    ASSERT_TRUE(result_.Complete) << result_.FailedFile << ": " << result_.Error;
    EXPECT_GE(RuleSet::Count(rules_.UnitTypes), 184);
    EXPECT_GE(RuleSet::Count(rules_.TerrainTypes), 7);
    EXPECT_GE(RuleSet::Count(rules_.MilitaryGroups), 4);
    EXPECT_LE(RuleSet::Count(rules_.CityBuildingTypes), 255);
    EXPECT_EQ(ReadBytes(folder_->Path() + "/Data/Game data/specialbud.vlk"), ReadBytes(RuleFolder + "/specialbud.vlk"));
    for (const auto& s : rules_.SpecialBuildings | std::views::drop(1)) {
        EXPECT_NE(s.SpecialBuilding, 0);
        EXPECT_NE(s.SpecialValue, 0);
    }
}

TEST_F(GameRuleSet, TerrainsOneToSevenAreInTheirFixedOrderAndOnlyOreMountainsYieldOre) {
    const char* const names[8] = {"", "Pláň", "Les", "Moře", "Hora", "Uranova hora", "Vardiumova hora", "Poušť"};
    ASSERT_GE(rules_.TerrainTypes.size(), 8u);
    for (int t = 1; t <= 7; ++t) EXPECT_EQ(rules_.TerrainTypes[t].Name, names[t]);

    const auto& plain = rules_.TerrainTypes[1];
    const auto& forest = rules_.TerrainTypes[2];
    for (size_t t = 1; t < rules_.TerrainTypes.size(); ++t) {
        SCOPED_TRACE(rules_.TerrainTypes[t].Name);
        const auto& y = rules_.TerrainTypes[t].Yield;
        EXPECT_EQ(y[3] > 0, t == 5) << "plutonium";
        EXPECT_EQ(y[4] > 0, t == 6) << "Vardium";
        // Plains feed best and no square yields more food and work together: a plain is never
        // a poor square to work.
        EXPECT_GE(plain.Yield[1], y[1]);
        EXPECT_GE(plain.Yield[1] + plain.Yield[2], y[1] + y[2]);
        // Every terrain a city may stand on feeds its first inhabitant, so no city starves on its own square.
        if (rules_.TerrainTypes[t].MoveClass[1]) {
            EXPECT_GE(y[1], 1);
        }
    }
    EXPECT_GT(plain.Yield[2], 0);
    EXPECT_GT(forest.Yield[1], 0);
    EXPECT_GT(forest.Yield[2], plain.Yield[2]) << "forests build better than plains";
    // Ore is rare: the two ore mountains have the smallest generation weights.
    for (int t : {1, 2, 3, 4, 7}) {
        EXPECT_LT(rules_.TerrainTypes[5].GenerationWeight, rules_.TerrainTypes[t].GenerationWeight);
        EXPECT_LT(rules_.TerrainTypes[6].GenerationWeight, rules_.TerrainTypes[t].GenerationWeight);
    }
}

TEST_F(GameRuleSet, LandUnitsCannotSwimShipsCannotWalkAircraftGoAnywhere) {
    GameWorld world;
    world.Rules = rules_;
    world.MapSizeX = 7;
    world.MapSizeY = 1;
    AllocateMap(world);
    for (int t = 1; t <= 7; ++t) world.Map[t][1].Terrain = uint8_t(t);

    for (int type = 1; type < int(rules_.UnitTypes.size()); ++type) {
        const jednotkainfo& u = rules_.UnitTypes[type];
        SCOPED_TRACE(std::to_string(type) + " " + u.Name);
        const Movement m = MovementOf(u);
        for (int t = 1; t <= 7; ++t) {
            const bool sea = t == 3;
            const bool expected = m == Movement::Anywhere || (m == Movement::Sea) == sea;
            EXPECT_EQ(CanEnterSquare(world, type, t, 1, EnterSubject::UnitType), expected) << "terrain " << t;
        }
    }
}

TEST_F(GameRuleSet, TheBuilderFourteenIsTheOnlyFreeBuilderAndEveryRaceMayBuildIt) {
    ASSERT_GT(rules_.UnitTypes.size(), 184u);
    const jednotkainfo& builder = rules_.UnitTypes[14];
    EXPECT_EQ(builder.Name, "Stavitel");
    EXPECT_TRUE(builder.HasSpecial(SpecialBuilder));
    EXPECT_EQ(MovementOf(builder), Movement::Land);
    EXPECT_EQ(builder.ReqField1 + builder.ReqField2 + builder.ReqLevel1 + builder.ReqLevel2, 0);

    // A new game starts with the highest-numbered builder that needs no research at all, and
    // a builder whose levels are 0 can be built at once: above 14 there must be neither.
    for (size_t type = 15; type < rules_.UnitTypes.size(); ++type) {
        const jednotkainfo& u = rules_.UnitTypes[type];
        if (u.HasSpecial(SpecialBuilder)) {
            EXPECT_GT(u.ReqLevel1 + u.ReqLevel2, 0) << type << " " << u.Name;
        }
    }
    for (size_t g = 1; g < rules_.MilitaryGroups.size(); ++g)
        EXPECT_TRUE(Allows(rules_.MilitaryGroups[g], 14)) << rules_.MilitaryGroups[g].Name;
}

TEST_F(GameRuleSet, ComputerPlayersStartingAsRaceOneCanBuildDefendersAndAttackers) {
    ASSERT_GE(rules_.MilitaryGroups.size(), 3u);
    const skupina& race1 = rules_.MilitaryGroups[1];
    hraciinfo beginner;  // every research level 0, as computer players start
    int defenders = 0, attackers = 0;
    for (int type = 1; type < int(rules_.UnitTypes.size()); ++type) {
        const jednotkainfo& u = rules_.UnitTypes[type];
        if (!Buildable(beginner, u) || u.HasSpecial(SpecialBuilder)) continue;
        EXPECT_TRUE(Allows(race1, type)) << "free unit " << type << " " << u.Name << " not allowed to race 1";
        EXPECT_EQ(u.Cost[3] + u.Cost[4] + u.Cost[5] + u.Cost[6], 0) << u.Name << " needs ore or specialists";
        defenders += u.Defence > 0 && u.Attack > 0;
        attackers += u.Attack > u.Defence;
    }
    EXPECT_GE(defenders, 1);
    EXPECT_GE(attackers, 1);
}

TEST_F(GameRuleSet, RaidersAreStrongLandUnitsInThreeRounds) {
    const jednotkainfo& raider = rules_.UnitTypes[184];
    EXPECT_EQ(MovementOf(raider), Movement::Land);
    EXPECT_FALSE(raider.HasSpecial(SpecialNuclearBomb));
    hraciinfo beginner;
    for (const jednotkainfo& u : rules_.UnitTypes | std::views::drop(1))
        if (Buildable(beginner, u)) {
            EXPECT_GT(raider.Attack, 3 * u.Attack) << u.Name;
        }
    // One raid round per entry of group 2's list, 0..10 raiders each: 15 on average, at most 30.
    EXPECT_EQ(rules_.MilitaryGroups[2].AllowedUnits.size(), 4u);
    EXPECT_TRUE(Allows(rules_.MilitaryGroups[2], 184));
}

TEST_F(GameRuleSet, ResearchLaddersAreTenToThirtyRisingLevelsAndEveryRequirementExists) {
    for (int f = 1; f <= 8; ++f) {
        SCOPED_TRACE("field " + std::to_string(f));
        const auto& ladder = rules_.TechLevels[f];
        EXPECT_GE(ladder.size(), 11u);
        EXPECT_LE(ladder.size(), 31u);
        for (size_t k = 1; k < ladder.size(); ++k) {
            EXPECT_FALSE(ladder[k].Name.empty());
            if (k > 1) {
                EXPECT_GT(ladder[k].Cost, ladder[k - 1].Cost) << "level " << k;
            }
        }
    }
    auto reachable = [&](int field, int level) {
        return level == 0 || (field >= 1 && field <= 8 && level < int(rules_.TechLevels[field].size()));
    };
    for (const jednotkainfo& u : rules_.UnitTypes | std::views::drop(1)) {
        EXPECT_TRUE(reachable(u.ReqField1, u.ReqLevel1) && reachable(u.ReqField2, u.ReqLevel2)) << u.Name;
        if (u.HasSpecial(SpecialNuclearBomb)) {
            EXPECT_TRUE(u.ReqField1 == FieldMassDestruction || u.ReqField2 == FieldMassDestruction) << u.Name;
        }
    }
    for (const budovymesta& b : rules_.CityBuildingTypes | std::views::drop(1))
        EXPECT_TRUE(reachable(b.ReqField1, b.ReqLevel1) && reachable(b.ReqField2, b.ReqLevel2)) << b.Name;
    for (const skupina& g : rules_.MilitaryGroups | std::views::drop(1))
        for (int f = 1; f <= 8; ++f) EXPECT_LT(g.StartLevels[f], rules_.TechLevels[f].size()) << g.Name;
}

TEST_F(GameRuleSet, CityBuildingsCoverEveryEffectAndSquareBuildingsHaveTheirPlaces) {
    std::set<int> effects;
    for (const budovymesta& b : rules_.CityBuildingTypes | std::views::drop(1)) effects.insert(b.Effect);
    for (int e = 1; e <= 16; ++e) EXPECT_TRUE(effects.count(e)) << "effect " << e;

    const char* const fixed[5] = {"", "Město", "Pole", "Cesta", "Pole s cestou"};
    ASSERT_GE(rules_.BuildingNames.size(), 8u);
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(rules_.BuildingNames[c], fixed[c]);
    EXPECT_EQ(rules_.BuildingPrices.size(), rules_.BuildingNames.size());
    EXPECT_EQ(rules_.PollutionLimits.size(), rules_.BuildingNames.size());
    EXPECT_EQ(rules_.PollutionOutputs.size(), rules_.BuildingNames.size());

    auto site = [&](int code, int terrain) {
        for (const BuildingSite& s : rules_.BuildingSites)
            if (s.SiteBuilding == code && s.SiteTerrain == terrain) return true;
        return false;
    };
    EXPECT_TRUE(site(1, 1));
    EXPECT_TRUE(site(2, 1));
    for (int t : {1, 2, 4, 5, 6, 7}) EXPECT_TRUE(site(3, t)) << "road on terrain " << t;
    for (int code = 1; code <= 4; ++code) EXPECT_FALSE(site(code, 3)) << "code " << code << " on the sea";
    // A road on a field, or a field on a road, makes code 4: wherever both may stand, 4 may too.
    for (int t = 1; t <= 7; ++t)
        if (site(2, t) && site(3, t)) {
            EXPECT_TRUE(site(4, t)) << "terrain " << t;
        }
}

bool CityMayStandOn(const RuleSet& rules, int terrain) {
    for (const BuildingSite& s : rules.BuildingSites)
        if (s.SiteBuilding == BuildingCity && s.SiteTerrain == terrain) return true;
    return false;
}

// Months a new city of one inhabitant, working only its own square of the terrain, takes to
// finish an item: it eats one food, and production takes only the food above the store's floor
// of 10, so the spare food is the yield minus one. 1000 when it never does.
int MonthsToBuild(const povrchudaje& terrain, int food, int work) {
    const int spareFood = terrain.Yield[1] - 1;
    const int months = std::max(work == 0 ? 0 : terrain.Yield[2] > 0 ? CeilDiv(work, terrain.Yield[2]) : 1000,
                                food == 0 ? 0 : spareFood > 0 ? CeilDiv(food, spareFood) : 1000);
    return std::max(months, 1);
}

// The cheapest defender a new city can build, in months on the terrain.
int MonthsToFirstDefender(const RuleSet& rules, const povrchudaje& terrain) {
    hraciinfo beginner;
    int best = 1000;
    for (const jednotkainfo& u : rules.UnitTypes | std::views::drop(1))
        if (Buildable(beginner, u) && u.Defence > 0 && u.Attack > 0)
            best = std::min(best, MonthsToBuild(terrain, u.Cost[1], u.Cost[2]));
    return best;
}

TEST_F(GameRuleSet, EveryStartSquareTakesACity) {
    // A new game's builders start on any square they may enter; the first city is founded there.
    const jednotkainfo& builder = rules_.UnitTypes[14];
    GameWorld world;
    world.Rules = rules_;
    for (int t = 1; t < int(rules_.TerrainTypes.size()); ++t)
        if (TerrainEnterable(world, 14, t)) {
            EXPECT_TRUE(CityMayStandOn(rules_, t)) << builder.Name << " may start on " << rules_.TerrainTypes[t].Name;
        }
}

TEST_F(GameRuleSet, AFirstCityDefendsItselfByMonthSixAnywhereAndByMonthFiveOnAPlain) {
    // Founded in month 1, a city that needs N months has its defender in month N + 1.
    EXPECT_LE(MonthsToFirstDefender(rules_, rules_.TerrainTypes[1]), 4) << "on a plain";
    for (int t = 1; t < int(rules_.TerrainTypes.size()); ++t)
        if (CityMayStandOn(rules_, t)) {
            EXPECT_LE(MonthsToFirstDefender(rules_, rules_.TerrainTypes[t]), 5) << rules_.TerrainTypes[t].Name;
        }
}

TEST_F(GameRuleSet, AFirstCityOnAPlainGrowsInItsFirstYearAndResearchesByMonthEighteen) {
    const povrchudaje& plain = rules_.TerrainTypes[1];
    // A city grows when its food store (10 at founding) exceeds 50 x its size; a city that
    // grows builds builders, and the computer players' nations spread only through them.
    const int spareFood = plain.Yield[1] - 1;
    ASSERT_GT(spareFood, 0);
    EXPECT_LE(CeilDiv(51 - 10, spareFood), 10);
    // A builder after growing takes a few months more, not another year.
    EXPECT_LE(MonthsToBuild(plain, rules_.UnitTypes[14].Cost[1], rules_.UnitTypes[14].Cost[2]), 4);

    int cheapestLevel = 1 << 30;
    for (int f = 1; f <= 8; ++f) cheapestLevel = std::min(cheapestLevel, rules_.TechLevels[f][1].Cost);
    int research = 1000;
    for (const budovymesta& b : rules_.CityBuildingTypes | std::views::drop(1))
        if (b.Effect == 11 && b.Production > 0 && b.ReqLevel1 == 0 && b.ReqLevel2 == 0)
            research = std::min(research, CeilDiv(int(b.WorkCost), plain.Yield[2]) + CeilDiv(cheapestLevel, b.Production));
    EXPECT_LE(research, 18);
}

TEST_F(GameRuleSet, ScoutsAndBuildersWalkThreeSquaresAMonthOrMore) {
    // Scouts are named for it: "průzkumník", "zvěd" (the research rocket "Výzkumná raketa" is
    // no scout, but flies faster still).
    int scouts = 0;
    for (const jednotkainfo& u : rules_.UnitTypes | std::views::drop(1)) {
        const bool scout = u.Name.find("růzkum") != std::string::npos || u.Name.find("zvěd") != std::string::npos;
        if (!scout) continue;
        ++scouts;
        EXPECT_GE(u.MaxMoves, 3) << u.Name;
    }
    EXPECT_GE(scouts, 3);
    EXPECT_GE(rules_.UnitTypes[14].MaxMoves, 3) << rules_.UnitTypes[14].Name;
}

}  // namespace
}  // namespace skyring::rules_test
