// A small hand-built rule set and world for the month's tests: five terrains, three unit
// types, six city buildings, two military groups, short research ladders, two players and a
// 10 x 10 map of plains. Every test changes only what its case is about.
#pragma once

#include <gtest/gtest.h>

#include "world/world.h"

namespace skyring::testing {

enum Terrain : uint8_t { Plain = 1, Forest = 2, Hills = 3, Desert = 4, Oasis = 5 };
enum UnitKind : uint16_t { Builder = 1, Soldier = 2, Tank = 3 };
enum CityBuildingKind : uint8_t { Farm = 1, Bank = 2, Lab = 3, Mint = 4, Reactor = 5, Library = 6 };

inline povrchudaje MakeTerrain(const char* name, int food, int work, int plutonium, int vardium) {
    povrchudaje t;
    t.Name = name;
    t.Yield = {0, food, work, plutonium, vardium};
    t.MoveClass[1] = 1;
    return t;
}

inline jednotkainfo MakeUnitType(const char* name, uint16_t price, std::array<int32_t, 7> cost, uint16_t moves) {
    jednotkainfo u;
    u.Name = name;
    u.Price = price;
    u.Attack = 2;
    u.Defence = 3;
    u.MaxHealth = 10;
    u.MaxMoves = moves;
    u.Cost = cost;
    u.Description = std::string("Popis ") + name;
    u.Specials[1] = 3;
    return u;
}

inline budovymesta MakeBuilding(const char* name, uint8_t effect, uint16_t production, uint16_t upkeep,
                                uint32_t workCost, int32_t pollution) {
    budovymesta b;
    b.Name = name;
    b.Effect = effect;
    b.Production = production;
    b.Upkeep = upkeep;
    b.WorkCost = workCost;
    b.Pollution = pollution;
    return b;
}

inline void BuildTurnRules(RuleSet& rules) {
    rules = RuleSet{};
    rules.TerrainTypes = {povrchudaje{},
                          MakeTerrain("Pláň", 2, 1, 0, 0),
                          MakeTerrain("Les", 1, 2, 0, 0),
                          MakeTerrain("Kopce", 0, 1, 2, 3),
                          MakeTerrain("Poušť", -1, -2, 0, 0),
                          MakeTerrain("Oáza", 3, 0, 0, 0)};
    rules.UnitTypes = {jednotkainfo{},
                       MakeUnitType("Stavitel", 10, {0, 30, 20, 0, 0, 0, 0}, 3),
                       MakeUnitType("Voják", 50, {0, 10, 20, 0, 5, 2, 0}, 1),
                       MakeUnitType("Tank", 80, {0, 0, 40, 0, 0, 0, 0}, 2)};
    rules.UnitTypes[Builder].Specials[2] = SpecialBuilder;
    rules.UnitTypes[Tank].ReqField1 = FieldTanks;
    rules.UnitTypes[Tank].ReqLevel1 = 1;
    rules.CityBuildingTypes = {budovymesta{},
                               MakeBuilding("Farma", 1, 5, 4, 30, 100),
                               MakeBuilding("Banka", 10, 100, 0, 40, 0),
                               MakeBuilding("Laboratoř", 11, 3, 4, 50, 0),
                               MakeBuilding("Mincovna", 9, 10, 0, 60, 0),
                               MakeBuilding("Reaktor", 15, 4, 0, 70, 0),
                               MakeBuilding("Knihovna", 12, 50, 0, 20, 0)};
    rules.CityBuildingTypes[Library].ReqField1 = FieldBuildings;
    rules.CityBuildingTypes[Library].ReqLevel1 = 2;
    skupina people;
    people.Name = "Lidé";
    people.AllowedUnits = {0, Builder, Soldier, Soldier, Tank};
    skupina raiders;
    raiders.Name = "Nájezdníci";
    raiders.AllowedUnits = {0, Soldier, Soldier};
    rules.MilitaryGroups = {skupina{}, people, raiders};
    for (int field = 1; field <= ResearchFieldCount; ++field) {
        rules.TechLevels[field] = {technologie{}};
        for (int level = 1; level <= 5; ++level)
            rules.TechLevels[field].push_back({"Úroveň " + std::to_string(level), 100 * level});
    }
}

// Fills the world with the rule set above, a size x size map of plains and two players with
// group 1, no money and no research target. Player 1 is the human player. Population and
// important-moment messages are on; random events, the fog switches and the rest are off.
inline void BuildWorld(GameWorld& world, int sizeX = 10, int sizeY = 10) {
    BuildTurnRules(world.Rules);
    world.RulesComplete = true;
    // The switches the month reads, set here so that changes to the first-start defaults do
    // not change the tests: its messages on, the random event off.
    world.Options = Settings{};
    world.Options.Switches[SwitchPopulationMessages] = 1;
    world.Options.Switches[SwitchImportantMoments] = 1;
    world.Rng.Seed(7);
    world.MapSizeX = sizeX;
    world.MapSizeY = sizeY;
    AllocateMap(world);
    for (int x = 1; x <= sizeX; ++x)
        for (int y = 1; y <= sizeY; ++y) world.Map[x][y].Terrain = Plain;
    world.PlayerCount = 2;
    world.Players.assign(3, hraciinfo{});
    for (int p = 1; p <= 2; ++p) {
        world.Players[p].Number = p;
        world.Players[p].Race = 1;
        world.Players[p].Name = p == 1 ? "Hráč" : "Soused";
    }
    world.Units.assign(1, jednotka{});
    world.Cities.assign(1, mesto{});
    world.MonthCounter = 1;
    world.CurrentPlayer = 1;
}

// A city as founding makes it: a city mark on the square, size 1, its own square worked.
inline int FoundCity(GameWorld& world, int x, int y, int owner) {
    const int city = CreateCity(world, x, y, owner);
    world.Map[x][y].Building = BuildingCity;
    return city;
}

// Works the slot of a city as a farmer does.
inline void WorkSlot(GameWorld& world, int city, int slot) {
    mesto& c = world.Cities[city];
    c.Worked[slot] = 1;
    world.Map[c.X + CitySlotOffsets[slot].dx][c.Y + CitySlotOffsets[slot].dy].SurfaceOwner = uint8_t(c.Owner);
}

inline udaje& SlotSquare(GameWorld& world, int city, int slot) {
    const mesto& c = world.Cities[city];
    return world.Map[c.X + CitySlotOffsets[slot].dx][c.Y + CitySlotOffsets[slot].dy];
}

// A world with the fixture's rules and a recorder for every message.
class TurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildWorld(world);
        world.Ui = &ui;
    }

    GameWorld world;
    RecordingUserInterface ui;
};

// A city of player 1 at (5, 5), its square selected: where the production tests (of the month
// and of the production menu) start.
class CityTest : public TurnTest {
protected:
    void SetUp() override {
        TurnTest::SetUp();
        city = FoundCity(world, 5, 5, 1);
        world.SelectedX = 5;
        world.SelectedY = 5;
    }
    mesto& City() { return world.Cities[city]; }
    int city = 0;
};

}  // namespace skyring::testing
