// A small hand-built rule set and world for the saved-game and new-game tests: seven terrains
// in the generator's order, a soldier, a builder that needs no research and a ship, two city
// buildings, two races, ten square building names.
#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace skyring::testing {

inline povrchudaje Terrain(const char* name, uint8_t weight, bool land) {
    povrchudaje t;
    t.Name = name;
    t.GenerationWeight = weight;
    t.MoveClass[1] = land ? 1 : 0;
    t.MoveClass[2] = land ? 0 : 1;
    return t;
}

inline jednotkainfo UnitType(const char* name, std::vector<uint8_t> specials, uint8_t reqField = 0) {
    jednotkainfo u;
    u.Name = name;
    u.MaxHealth = 10;
    u.MaxMoves = 1;
    u.ReqField1 = reqField;
    u.ReqLevel1 = reqField ? 1 : 0;
    for (size_t i = 0; i < specials.size(); ++i) u.Specials[i + 1] = specials[i];
    return u;
}

inline RuleSet SmallRules() {
    RuleSet r;
    r.TerrainTypes = {povrchudaje{},
                      Terrain("Pláň", 100, true),
                      Terrain("Les", 100, true),
                      Terrain("Moře", 100, false),
                      Terrain("Hora", 100, true),
                      Terrain("Uranova hora", 100, true),
                      Terrain("Vardiumova hora", 100, true),
                      Terrain("Poušť", 100, true)};
    // Type 2 is the starting builder; type 4 is a better builder that needs research.
    r.UnitTypes = {jednotkainfo{}, UnitType("Pěšák", {3}), UnitType("Stavitel", {1, 3}), UnitType("Loď", {7}),
                   UnitType("Inženýr", {3, 1}, FieldBuildings)};
    budovymesta farm;
    farm.Name = "Farma";
    budovymesta mine;
    mine.Name = "Důl";
    r.CityBuildingTypes = {budovymesta{}, farm, mine};
    skupina people;
    people.Name = "Lidé";
    people.StartLevels[1] = 2;
    people.StartLevels[6] = 1;
    skupina raiders;
    raiders.Name = "Kharuni";
    r.MilitaryGroups = {skupina{}, people, raiders};
    r.BuildingNames = {"", "Město", "Pole", "Cesta", "Pole s cestou", "Továrna", "Elektrárna", "Věž", "Sklad", "Přístav", "Hráz"};
    for (int k = 1; k <= 8; ++k) r.TechLevels[k] = {technologie{}, technologie{"Úroveň 1", 100}};
    return r;
}

inline void UseSmallRules(GameWorld& world) {
    world.Rules = SmallRules();
    world.RulesComplete = true;
    world.RulesFailure.clear();
    world.Options = Settings{};
    world.Rng.Seed(1);
}

}  // namespace skyring::testing
