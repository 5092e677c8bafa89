// The saved-game tests' fixture: a 2 x 3 map with two players, one unit and one city, and the
// exact file it must give, line by line. The refusal tests change single lines of that file.
#pragma once

#include <string>
#include <vector>

#include "persist/small_world.h"

namespace skyring::testing {

inline void BuildLayoutWorld(GameWorld& world) {
    UseSmallRules(world);
    world.MapSizeX = 2;
    world.MapSizeY = 3;
    AllocateMap(world);
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 3; ++y) {
            world.Map[x][y].Terrain = uint8_t((x - 1) * 3 + y);
            world.Map[x][y].Pollution = uint16_t(10 * x + y);
        }
    world.Map[1][1].Building = BuildingSkyringGate;
    world.Map[2][3].Reserved = 7;
    world.MonthCounter = 25;

    world.PlayerCount = 2;
    world.Players.resize(3);
    hraciinfo& human = world.Players[1];
    human.Number = 1;
    human.Flag = 3;
    human.Name = "Jméno hráče";
    human.Nation = "Čechy";
    human.Money = 10000;
    human.ResearchLevel[1] = 1;
    human.ResearchLevel[2] = 2;
    human.ResearchPoints = 0.5L;
    human.ResearchTarget = 2;
    human.Aggression = 100;
    human.Race = 1;
    human.TechFocus = 3;
    human.Relations = {RelationEntry{2, 500}};
    hraciinfo& computer = world.Players[2];
    computer.Number = 2;
    computer.Flag = 2;
    computer.Name = computer.Nation = "Noname";
    computer.Money = -2.5L;
    computer.ResearchTarget = 1;
    computer.Aggression = 7;
    computer.Race = 2;
    computer.TechFocus = 1;

    world.Units.resize(1);
    world.LiveUnitCount = 0;
    CreateUnit(world, 1, 2, 0, 2, 1);
    world.Map[1][2].UnitsHere = {0, 1};  // a hole left by a unit that went away
    world.CurrentUnit = 1;
    world.ViewOriginX = -3;
    world.ViewOriginY = 9;

    world.Cities.clear();
    CreateCity(world, 0, 0, 0);
    CreateCity(world, 2, 2, 1);
    world.Map[2][2].Building = BuildingCity;
    mesto& city = world.Cities[1];
    city.Store = {0, 10, -5, 0, 3};
    city.Invested = {0, 1, 2, 3, 4};
    city.Specialists[2] = 1;
    city.ProducingBuilding = 1;
    city.Buildings.push_back(2);
    city.Queue.push_back(QueueEntry{1, QueueUnit});
    // The new city revealed the whole small map; only the gate's square stays in view.
    for (int x = 1; x <= 2; ++x)
        for (int y = 1; y <= 3; ++y) world.Map[x][y].Visibility = 0;
    world.Map[1][1].Visibility = 255;
}

// The file of BuildingLayoutWorld, one entry per line (Windows-1250, so "é" is "\xe9").
inline std::vector<std::string> LayoutLines() {
    std::vector<std::string> lines = {
        "2", "3",                                                // 1-2 map size
        "1", "0", "249", "0", "0", "11", "0", "255", "0",        // 3-11 square (1,1): the gate
        "2", "0", "0", "0", "0", "12", "0", "0", "2", "0", "1",  // 12-22 square (1,2): list [0, 1]
        "3", "0", "0", "0", "0", "13", "0", "0", "0",            // 23-31 square (1,3)
        "4", "0", "0", "0", "0", "21", "0", "0", "0",            // 32-40 square (2,1)
        "5", "1", "1", "0", "1", "22", "0", "0", "0",            // 41-49 square (2,2): the city
        "6", "0", "0", "7", "0", "23", "0", "0", "0",            // 50-58 square (2,3)
        "25", "2",                                               // 59-60 month, players
        "1", "3", "Jm\xe9no hr\xe1\xe8" "e", "\xc8" "echy", " 1.00000000000000E+0004",  // 61-65
        "1", "2", "0", "0", "0", "0", "0", "0", "0", "0",        // 66-75 research levels
        " 5.00000000000000E-0001", "2", "100", "1", "3",          // 76-80
        "1", "2", "500",                                         // 81-83 one relation
        "2", "2", "Noname", "Noname", "-2.50000000000000E+0000",  // 84-88
        "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",        // 89-98
        " 0.00000000000000E+0000", "1", "7", "2", "1", "0",       // 99-104
        "1", "1", "-3", "9",                                     // 105-108 units, current, view
        "1", "0", "2", "0", "1", "2", "10", "1", "0",            // 109-117 unit 1
        "1", "0", "0", "0", "0",                                 // 118-122 its one empty task
        "2",                                                     // 123 cities with city 0
        "2", "2", "10", "-5", "0", "3", "1", "2", "3", "4",      // 124-133 city 1
        "1", "1", "1", "0",                                      // 134-137 owner, size, number, role
        "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0",  // 138-150 worked
        "0", "1", "0", "0", "1",                                 // 151-155 specialists, production
        "2", "2", "2", "1", "1",                                 // 156-160 buildings, queue
    };
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    return bytes;
}

inline std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace skyring::testing
