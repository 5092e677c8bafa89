// The rules behind the square and city window (CityWindow, "Povrch"): moving a city's workers
// between its thirteen squares and its three specialist groups, the player's units on the
// square with their paging, quick building, and the texts and yield summary the window draws.
// The window keeps a CityWindowState between openings and rebuilds itself from these.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

namespace skyring {

// Picked worker values: 1..13 a square worker of that slot, 14..16 a specialist of group 1..3.
constexpr int FirstGroupPick = 14;

struct CityWindowState {
    uint8_t PickedWorker = 0;
    int PickedCity = 0;          // the city the picked worker belongs to
    uint8_t UnitPage = 0;        // first list position shown, 0-based
    uint8_t UnitCount = 0;       // entries in the unit list, at most 99
    std::array<int32_t, 4> ShownUnits{};  // [1..3]; 0 = empty picture
};

// Opening and closing: the map timer stops while the window is open; the units on the square
// are listed from their start.
void OpenCityWindow(GameWorld& world, CityWindowState& state);
void CloseCityWindow(GameWorld& world);

// Click on work-area slot s: pick the worker there, or drop the picked worker onto it (a square
// another city works takes it as a money specialist). Returns whether the window is rebuilt.
bool ClickWorkArea(GameWorld& world, CityWindowState& state, int slot);
// Click on specialist group g (1 money, 2 science, 3 happiness).
bool ClickSpecialistGroup(GameWorld& world, CityWindowState& state, int group);

// Player 1's units on the selected square with Role at most 5, in number order (at most 99).
std::vector<int32_t> SquareUnitList(const GameWorld& world);
// At opening: the list from its start.
void ShowSquareUnits(const GameWorld& world, CityWindowState& state);
// "Dalsi" and "Predchozi".
void NextUnitPage(const GameWorld& world, CityWindowState& state);
void PreviousUnitPage(const GameWorld& world, CityWindowState& state);
// Click on unit picture i (1..3): that unit becomes the current unit. Returns true when the
// window closes.
bool ChooseShownUnit(GameWorld& world, CityWindowState& state, int picture);

// The quick-building list: every unit type, then every city building type, named in the
// player's language.
std::vector<std::string> QuickBuildList(const GameWorld& world);
// "Postavit" on entry (1-based) of that list, free of charge, for the window's city.
bool QuickBuild(GameWorld& world, int entry);

// Everything the window writes as text, in the player's language (the window describes itself
// anew for every frame), and the numbers behind its gauges.
struct CityWindowTexts {
    std::string X, Y, OwnerMoney, Terrain, BuildingOwner, SurfaceOwner, Building, Pollution, TerrainName;
    std::string UnitsLine;     // "Počet jednotek ve městě :" n, or "TENTO POZEMEK NEMA MAJITELE"
    std::string BuildingName;  // codes 1..248
    std::string PickedOrCity;  // "Zvolena pozice : " or "Cislomesta : "
    std::string CityName;      // the city's name (city_names.h), heading its column; "" without a city
    int CityOwner = 0;
    std::string CitySize;      // "Zde nestoji zadne mesto" or "Velikost mesta: "
    std::string Workers;       // "Pracujicich delniku: "
    std::string Producing;     // "Právě se staví ..." / "Veškerá výroba se převádí na kapitál "
    std::array<std::string, 4> Specialists{};  // [1..3]
    std::array<std::string, 5> Stores{};       // [1..4] the "Sklad" lines
    std::array<int64_t, 5> YieldSums{};        // [1..4], food after the inhabitants ate
    int GrowthPercent = 0;
    // The production panel: a unit's attack, defence, health and price lines; a building writes
    // its production, upkeep and work cost into the attack, defence and price lines.
    std::string ProductName, AttackLine, DefenceLine, HealthLine, PriceLine;
    int64_t ProductionNeed = 0;  // the total the progress picture is drawn for
    bool QuickBuildVisible = false;
};
CityWindowTexts DescribeCityWindow(const GameWorld& world, const CityWindowState& state);

// The texts the city window shows about the selected square after a builder order.
struct SquareBuildingTexts {
    std::string Money;           // "Vaše hotovost : " + player 1's money, rounded
    std::string Owner;           // "Majitel : " + SurfaceOwner
    std::string Building;        // "Budova : " + Building
    bool HasBuildingDetails = false;  // codes 1..248
    std::string Name;            // its BuildingNames entry
    std::string SalePrice;       // "Prodejni cena : " + half its price
    std::string PollutionOutput; // "Produkce znecisteni : "
    std::string PollutionLimit;  // "Maximální povolené znečištění : "
    int Picture = 0;             // the building picture, 0 = none
    bool ShowNameAndPrice = false;  // "Jméno" and "Cena": a special building of player 1
};
SquareBuildingTexts DescribeSquareBuilding(const GameWorld& world);

// The production-progress picture: one icon per invested point, in this order; the screen lays
// them out. Money, science and happiness count what the item will take of them.
enum ProgressIcon : uint8_t { IconFood = 1, IconWork, IconPlutonium, IconVardium, IconMoney, IconScience, IconHappiness };
struct ProductionProgress {
    int64_t Need = 0;  // everything the item costs; 0 when the city makes nothing
    std::vector<ProgressIcon> Icons;
};
ProductionProgress DescribeProductionProgress(const GameWorld& world, int city);

}  // namespace skyring
