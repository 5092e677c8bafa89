// A small hand-built world for the computer players' tests: three terrains, a handful of unit
// types (the builder at its fixed number 14), two city buildings, one race, and a 12 x 12 map
// of plains with three players.
#pragma once

#include <gtest/gtest.h>

#include "ai/unit_orders.h"
#include "world/world.h"

namespace skyring::testing {

enum FixtureTerrain : uint8_t { Plains = 1, Sea = 2, Hills = 3 };
enum FixtureUnit : uint16_t {
    Infantry = 1,   // attack 2, defence 3, health 10, 1 move
    Tank = 2,       // attack 6, defence 1, health 20, 2 moves
    Ship = 3,       // sea only
    Locked = 4,     // needs research nobody has
    Builder = 14,   // special 1, 1 move
    Bomb = 15,      // special 6
    Scout = 16,     // defence only, 3 moves
};

inline jednotkainfo MakeUnitType(const char* name, int attack, int defence, int health, int moves,
                                 std::initializer_list<uint8_t> specials, int price = 10) {
    jednotkainfo t;
    t.Name = name;
    t.Attack = uint16_t(attack);
    t.Defence = uint16_t(defence);
    t.MaxHealth = uint16_t(health);
    t.MaxMoves = uint16_t(moves);
    t.Price = uint16_t(price);
    t.Cost[1] = 5;
    t.Cost[2] = 10;
    int i = 1;
    for (uint8_t s : specials) t.Specials[i++] = s;
    return t;
}

inline void BuildFixtureRules(RuleSet& rules) {
    rules = RuleSet{};
    rules.TerrainTypes.resize(4);
    auto& plains = rules.TerrainTypes[Plains];
    plains.Name = "Plains";
    plains.Yield = {0, 2, 1, 0, 0};
    plains.MoveClass[1] = 1;
    auto& sea = rules.TerrainTypes[Sea];
    sea.Name = "Sea";
    sea.Yield = {0, 1, 0, 0, 0};
    sea.MoveClass[2] = 1;
    auto& hills = rules.TerrainTypes[Hills];
    hills.Name = "Hills";
    hills.Yield = {0, 0, 2, 1, 0};
    hills.MoveClass[1] = 1;

    rules.UnitTypes.resize(17);
    rules.UnitTypes[Infantry] = MakeUnitType("Pechota", 2, 3, 10, 1, {3});
    rules.UnitTypes[Tank] = MakeUnitType("Tank", 6, 1, 20, 2, {3});
    rules.UnitTypes[Ship] = MakeUnitType("Lod", 3, 2, 10, 3, {7});
    for (int t = Locked; t < Builder; ++t) {
        rules.UnitTypes[t] = MakeUnitType("Zamceno", 9, 9, 30, 1, {3});
        rules.UnitTypes[t].ReqField1 = 2;
        rules.UnitTypes[t].ReqLevel1 = 9;
    }
    rules.UnitTypes[Builder] = MakeUnitType("Stavitel", 0, 0, 5, 1, {1, 3});
    rules.UnitTypes[Bomb] = MakeUnitType("Bomba", 1, 0, 5, 1, {6, 3});
    rules.UnitTypes[Scout] = MakeUnitType("Hlidka", 0, 2, 8, 3, {3});

    rules.CityBuildingTypes.resize(3);
    rules.CityBuildingTypes[1].Name = "Sypka";
    rules.CityBuildingTypes[2].Name = "Laborator";
    rules.CityBuildingTypes[2].ReqField1 = 6;
    rules.CityBuildingTypes[2].ReqLevel1 = 2;

    rules.MilitaryGroups.resize(2);
    rules.MilitaryGroups[1].Name = "Lide";
    rules.MilitaryGroups[1].AllowedUnits = {0, Infantry, Tank, Ship, Locked, Builder, Bomb, Scout};

    rules.BuildingSites = {{}, {2, Plains}, {3, Plains}, {3, Hills}};
}

// A world of size x size plains, players 1..players of race 1 with aggression 0, calendar started.
inline void BuildFixtureWorld(GameWorld& world, int size = 12, int players = 3) {
    BuildFixtureRules(world.Rules);
    world.RulesComplete = true;
    world.Options = Settings{};
    world.MapSizeX = world.MapSizeY = size;
    AllocateMap(world);
    for (int x = 1; x <= size; ++x)
        for (int y = 1; y <= size; ++y) world.Map[x][y].Terrain = Plains;
    world.Players.assign(size_t(players) + 1, hraciinfo{});
    for (int p = 1; p <= players; ++p) {
        world.Players[p].Number = uint32_t(p);
        world.Players[p].Race = 1;
        world.Players[p].Money = 1000;
        world.Players[p].Name = "Hrac " + std::to_string(p);
    }
    world.PlayerCount = uint16_t(players);
    world.Units.assign(1, jednotka{});
    world.LiveUnitCount = 0;
    world.Cities.assign(1, mesto{});
    world.MonthCounter = 1;
    world.CurrentPlayer = 1;
    world.Rng.Seed(7);
}

class AiWorld : public ::testing::Test {
protected:
    void SetUp() override {
        BuildFixtureWorld(world);
        world.Ui = &ui;
    }
    int Place(int x, int y, uint16_t type, uint16_t owner) { return CreateUnit(world, x, y, 0, type, owner); }
    int City(int x, int y, int owner) {
        world.Map[x][y].Building = BuildingCity;
        return CreateCity(world, x, y, owner);
    }
    // Hunts with the hunter until it launches an attack (its role becomes a walk): a draw
    // decides each hunt. Whether it attacked within `hunts` hunts.
    bool HuntUntilItAttacks(int hunter, int hunts = 100) {
        for (int i = 0; i < hunts; ++i) {
            HuntNearby(world, hunter);
            if (world.Units[hunter].Role == RoleWalk) return true;
        }
        return false;
    }
    void Fill(int x0, int y0, int x1, int y1, uint8_t terrain) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y) world.Map[x][y].Terrain = terrain;
    }

    GameWorld world;
    RecordingUserInterface ui;
};

// Every live unit is listed exactly once, on its own square, and no list names a free slot.
inline ::testing::AssertionResult UnitListsConsistent(const GameWorld& world) {
    std::vector<int> seen(world.Units.size(), 0);
    for (int x = 0; x < world.Map.Columns(); ++x) {
        for (int y = 0; y < world.Map.Rows(); ++y) {
            for (uint32_t e : world.Map[x][y].UnitsHere) {
                if (e == 0) continue;
                if (e >= world.Units.size())
                    return ::testing::AssertionFailure() << "square " << x << "," << y << " lists unit " << e;
                const jednotka& u = world.Units[e];
                if (!u.IsLive())
                    return ::testing::AssertionFailure() << "square " << x << "," << y << " lists dead unit " << e;
                if (u.X != x || u.Y != y)
                    return ::testing::AssertionFailure() << "unit " << e << " at " << u.X << "," << u.Y
                                                         << " listed on " << x << "," << y;
                ++seen[e];
            }
        }
    }
    for (size_t u = 1; u < world.Units.size(); ++u) {
        if (world.Units[u].IsLive() && seen[u] != 1)
            return ::testing::AssertionFailure() << "unit " << u << " listed " << seen[u] << " times";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace skyring::testing
