// A tiny hand-built world for the play rules: a 10 x 10 map of land with a strip of sea, a few
// unit types (builder, soldier, scout without attack, bomb, ship, all-terrain walker) and two
// players, the human player 1 and a computer player 2.
#pragma once

#include <gtest/gtest.h>

#include "play/headless_ui.h"
#include "world/world.h"

namespace skyring::testing {

enum TerrainNumber { Land = 1, Sea = 2, Mountain = 3, Void = 4 };
enum UnitTypeNumber { Builder = 1, Soldier = 2, Scout = 3, Bomb = 4, Ship = 5, Walker = 6 };

inline jednotkainfo MakeType(const char* name, int attack, int defence, int health, int moves,
                             std::initializer_list<int> specials) {
    jednotkainfo t;
    t.Name = name;
    t.Attack = uint16_t(attack);
    t.Defence = uint16_t(defence);
    t.MaxHealth = uint16_t(health);
    t.MaxMoves = uint16_t(moves);
    int i = 1;
    for (int s : specials) t.Specials[i++] = uint8_t(s);
    return t;
}

inline povrchudaje MakeTerrain(const char* name, std::initializer_list<int> moveClasses, int food, int work) {
    povrchudaje t;
    t.Name = name;
    int k = 1;
    for (int m : moveClasses) t.MoveClass[k++] = uint8_t(m);
    t.Yield[1] = food;
    t.Yield[2] = work;
    return t;
}

inline void BuildPlayRules(RuleSet& rules) {
    rules = RuleSet{};
    rules.TerrainTypes = {povrchudaje{},
                          MakeTerrain("Pevnina", {1, 0, 0, 0}, 2, 1),
                          MakeTerrain("More", {0, 1, 0, 0}, 1, 0),
                          MakeTerrain("Hory", {0, 0, 1, 0}, 0, 3),
                          MakeTerrain("Nic", {0, 0, 0, 0}, 0, 0)};
    rules.UnitTypes = {jednotkainfo{},
                       MakeType("Stavitel", 0, 1, 5, 2, {1, 3}),
                       MakeType("Vojak", 4, 2, 10, 3, {3}),
                       MakeType("Pruzkumnik", 0, 1, 6, 3, {3}),
                       MakeType("Bomba", 1, 0, 5, 2, {6, 3}),
                       MakeType("Lod", 3, 3, 12, 4, {7}),
                       MakeType("Chodec", 2, 2, 8, 2, {4})};
    rules.CityBuildingTypes = {budovymesta{}, budovymesta{"Kasarna"}};
    // Cities, fields and roads on land; roads also over mountains.
    rules.BuildingSites = {BuildingSite{}, {1, Land}, {2, Land}, {3, Land}, {4, Land}, {3, Mountain}, {7, Land}};
    rules.BuildingNames.assign(250, "");
    rules.BuildingNames[1] = "Mesto";
    rules.BuildingNames[2] = "Pole";
    rules.BuildingNames[3] = "Cesta";
    rules.BuildingNames[7] = "Dul";
    rules.BuildingPrices.assign(250, 0);
    rules.BuildingPrices[7] = 301;
    rules.PollutionOutputs.assign(250, 0);
    rules.PollutionOutputs[7] = 12;
    rules.PollutionLimits.assign(250, 0);
    rules.PollutionLimits[7] = 900;
    rules.SpecialBuildings = {SpecialBuildingEntry{}, {7, 1}};
}

// World with player 1 (aggression 0) and player 2 (aggression 100); land everywhere except the
// sea in column 8; everything hidden; month 1 so that a game is in progress.
class PlayWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world.Ui = &ui;
        BuildPlayRules(world.Rules);
        world.MapSizeX = 10;
        world.MapSizeY = 10;
        AllocateMap(world);
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y) world.Map[x][y].Terrain = x == 8 ? Sea : Land;
        world.Players.resize(3);
        world.PlayerCount = 2;
        for (int p = 1; p <= 2; ++p) world.Players[p].Number = uint32_t(p);
        world.Players[1].Aggression = 0;
        world.Players[2].Aggression = 100;
        world.Players[1].Money = 100;
        world.Units.resize(1);
        world.Cities.resize(1);
        world.MonthCounter = 1;
        world.CurrentPlayer = 1;
        world.Rng.Seed(12345);
    }

    int Unit(int type, int owner, int x, int y) { return CreateUnit(world, x, y, 0, uint16_t(type), uint16_t(owner)); }
    // A city as a builder would found it: the record and the square's mark.
    int City(int owner, int x, int y) {
        world.Map[x][y].Building = BuildingCity;
        return CreateCity(world, x, y, owner);
    }
    jednotka& U(int n) { return world.Units[n]; }
    udaje& Sq(int x, int y) { return world.Map[x][y]; }
    bool Said(const std::string& fragment) const { return ui.Contains(fragment); }

    GameWorld world;
    HeadlessUserInterface ui;
};

}  // namespace skyring::testing
