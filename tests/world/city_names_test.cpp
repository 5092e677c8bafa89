// City names: read from mesta.vlk, picked by the square, stable through renumbering, spread
// over the list, and the fallback with its one warning for a missing or broken list.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "world/city_names.h"
#include "support/english.h"
#include "support/temp_folder.h"
#include "world/world.h"

using skyring::CityName;
using skyring::CityNameList;
using skyring::LoadCityNames;
using skyring::testing::TempFolder;

TEST(CityNames, AreReadFromWindows1250AndPickedByTheSquare) {
    TempFolder game;
    // "Lhota nad Bystřicí" and "Žďárec" in Windows-1250.
    game.Write(skyring::CityNameFile, "Dubov\r\nLhota nad Byst\xF8ic\xED\r\n\x8E\xEF\xE1rec\r\n");
    const CityNameList list = LoadCityNames(game.Path().string());
    EXPECT_TRUE(list.Warning.Empty()) << list.Warning.Czech();
    EXPECT_EQ(list.Names, (std::vector<std::string>{"Dubov", "Lhota nad Bystřicí", "Žďárec"}));

    // The square decides, not the city's number: compaction renumbers cities, and a captured
    // city keeps its square.
    for (int x = 1; x < 20; ++x)
        for (int y = 1; y < 20; ++y) EXPECT_EQ(CityName(list.Names, 3, x, y), CityName(list.Names, 17, x, y));
    // The hash is our own, the same on every machine and in every version: a saved game shows
    // the same names wherever it is loaded.
    EXPECT_EQ(skyring::SquareHash(0, 0), 0xA8ABFFDEu);
    EXPECT_EQ(skyring::SquareHash(12, 34), 0x454FA98Cu);
    EXPECT_EQ(skyring::SquareHash(511, 7), 0xC9C42061u);
}

TEST(CityNames, OfAWorldCityComeFromItsSquareAndTheListOfTheRun) {
    skyring::GameWorld world;
    world.CityNames = {"Dubov", "Lipany", "Borec", "Hrabová", "Medník"};
    world.Cities.resize(3);
    world.Cities[1].X = 5, world.Cities[1].Y = 9;
    world.Cities[2].X = 40, world.Cities[2].Y = 2;
    EXPECT_EQ(CityName(world, 1), CityName(world.CityNames, 1, 5, 9));
    EXPECT_EQ(CityName(world, 2), CityName(world.CityNames, 2, 40, 2));
    // After a compaction city 2 is number 1: same square, same name.
    world.Cities.erase(world.Cities.begin() + 1);
    EXPECT_EQ(CityName(world, 1), CityName(world.CityNames, 2, 40, 2));
    EXPECT_EQ(CityName(world, 7), "Město 7") << "a number that is no city";
    world.CityNames.clear();
    EXPECT_EQ(CityName(world, 1), "Město 1");
}

// The game's own list: neighbouring cities almost never share a name, and every name is used
// about as often as any other.
TEST(CityNames, TheGamesListSpreadsOverTheMap) {
    const CityNameList list = LoadCityNames("game");
    ASSERT_TRUE(list.Warning.Empty()) << list.Warning.Czech();
    ASSERT_GE(list.Names.size(), 500u);
    EXPECT_EQ(std::set<std::string>(list.Names.begin(), list.Names.end()).size(), list.Names.size()) << "a name twice";

    constexpr int Size = 160;
    std::map<std::string, int> uses;
    int pairs = 0, same = 0;
    for (int x = 1; x <= Size; ++x)
        for (int y = 1; y <= Size; ++y) {
            const std::string name = CityName(list.Names, 1, x, y);
            ++uses[name];
            // Cities stand at least two squares apart; compare with everything within three.
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy)
                    if ((dx || dy) && std::abs(dx) + std::abs(dy) <= 3) {
                        ++pairs;
                        same += CityName(list.Names, 2, x + dx, y + dy) == name;
                    }
        }
    EXPECT_LT(same * 100, pairs) << same << " of " << pairs << " nearby squares share a name";
    EXPECT_EQ(uses.size(), list.Names.size()) << "some names are never picked";
    const double mean = double(Size * Size) / double(list.Names.size());
    for (const auto& [name, n] : uses) EXPECT_LT(n, 3 * mean) << name << " is picked far too often";
}

// The warning is shown in the player's language (here English) and recorded in Czech.
TEST(CityNames, AMissingOrBrokenListNamesEveryCityByNumberWithOneWarning) {
    skyring::testing::EnglishTexts english;
    struct Case {
        const char* What;
        const char* Bytes;  // nullptr: no file
        const char* Warning;
        const char* Czech;
    };
    const Case cases[] = {
        {"missing", nullptr, "mesta.vlk: File not found", "mesta.vlk: soubor neexistuje"},
        {"empty", "", "mesta.vlk: the file holds no city names", "mesta.vlk: soubor neobsahuje žádná jména měst"},
        {"an empty line", "Dubov\r\n\r\nLipany\r\n", "mesta.vlk, line 2: an empty line where a city name was expected",
         "mesta.vlk, řádek 2: prázdný řádek místo jména města"},
        {"too long", "Dubov\r\nLipany\r\nHorni Dolni Predni Zadni Lhota\r\n",
         "mesta.vlk, line 3: the city name \"Horni Dolni Predni Zadni Lhota\" is longer than 24 characters",
         "mesta.vlk, řádek 3: jméno města \"Horni Dolni Predni Zadni Lhota\" je delší než 24 znaků"},
        {"binary", "Dubov\r\nLip\x01\x02\r\n", "mesta.vlk, line 2: a city name holds a control character",
         "mesta.vlk, řádek 2: jméno města obsahuje řídicí znak"},
        {"blank at the end", "Dubov \r\n", "mesta.vlk, line 1: a city name starts or ends with a blank",
         "mesta.vlk, řádek 1: jméno města začíná nebo končí mezerou"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TempFolder game;
        if (c.Bytes) game.Write(skyring::CityNameFile, c.Bytes);
        const CityNameList list = LoadCityNames(game.Path().string());
        EXPECT_TRUE(list.Names.empty());
        const std::string shown = list.Warning.Shown();
        const std::string czech = list.Warning.Czech();
        EXPECT_NE(shown.find(c.Warning), std::string::npos) << shown;
        EXPECT_NE(czech.find(c.Czech), std::string::npos) << czech;
        EXPECT_NE(shown.find("\"Město\""), std::string::npos) << "the warning says what the player will see";
        EXPECT_NE(czech.find("„Město“"), std::string::npos) << czech;
        EXPECT_EQ(shown.find('\n'), std::string::npos) << "one warning, one line";
        EXPECT_EQ(CityName(list.Names, 12, 30, 40), "Město 12");
    }
}
