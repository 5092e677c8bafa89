// The game's records: the map square, unit, city and player, and the rule records read from
// the rule files. Plain data; the operations that keep them consistent live in world.h.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace skyring {

// Square building codes.
enum BuildingCode : uint8_t {
    BuildingNone = 0,
    BuildingCity = 1,
    BuildingField = 2,
    BuildingRoad = 3,
    BuildingFieldRoad = 4,
    FirstSquareBuilding = 5,
    LastSquareBuilding = 248,
    FirstSpecialObject = 249,
    BuildingSkyringGate = 249,
};

// Unit-type special codes. 3, 4, 5 and 7 are movement classes: which terrains the type enters.
enum UnitSpecial : uint8_t {
    SpecialBuilder = 1,
    SpecialLandUnit = 3,   // enters terrains with MoveClass[1]
    SpecialAircraft = 4,   // enters terrains with any MoveClass flag
    SpecialSpacecraft = 5, // the same as an aircraft
    SpecialNuclearBomb = 6,
    SpecialShip = 7,       // enters terrains with MoveClass[2]
};

// Terrain numbers the map editor and the map generator paint with (the rule set keeps them in
// this order, so that maps and saved games mean the same terrain).
enum TerrainNumber : uint8_t {
    TerrainPlain = 1,
    TerrainForest = 2,
    TerrainSea = 3,
    TerrainMountain = 4,
    TerrainUraniumMountain = 5,
    TerrainVardiumMountain = 6,
    TerrainDesert = 7,
};

// Player 1's view of a square (udaje::Visibility): 0 never seen; 1..251 remembers the building
// code seen last; 252 remembers an empty square; 253, 254 and 255 are in view (255 seen this
// month, the lower two ageing towards remembered).
enum VisibilityValue : uint8_t {
    VisibilityNeverSeen = 0,
    VisibilityRememberedSpecial = 251,
    VisibilityRememberedEmpty = 252,
    VisibilityFading = 253,
    VisibilityAgeing = 254,
    VisibilityInView = 255,
};

// Map square.
struct udaje {
    uint8_t Terrain = 0;
    uint8_t SurfaceOwner = 0;
    uint8_t Building = 0;
    uint8_t Reserved = 0;
    uint8_t BuildingOwner = 0;
    uint16_t Pollution = 0;
    uint16_t PollutionInflow = 0;
    uint8_t Visibility = 0;
    std::vector<uint32_t> UnitsHere;
};

// What a computer unit is doing (jednotka::Role).
enum UnitRole : uint16_t {
    RoleIdle = 0,      // gets a task this turn
    RoleWalk = 1,      // follows its step tasks
    RoleFoundCity = 2,  // founds a city at its goal
    RoleLayField = 3,   // lays a field where it stands
    RoleGarrison = 4,   // stays where it is
    RoleHunter = 5,     // looks for enemies near it
    RoleBroken = 255,   // set when a handler finds the wrong task in force
};

// Kinds of task entries (TaskEntry::Kind).
enum TaskKind : uint8_t {
    TaskEmpty = 0,
    TaskStep = 1,
    TaskFoundCity = 2,
    TaskLayField = 3,
};

// One pending order of a computer unit; Kind 0 is an empty entry.
struct TaskEntry {
    uint8_t Kind = 0;
    uint16_t Sequence = 0;
    int32_t ParamA = 0;
    int32_t ParamB = 0;
};

// Unit. Live when Owner and Health are both non-zero.
struct jednotka {
    int32_t X = 0;
    int32_t ReservedA = 0;
    int32_t Y = 0;
    int32_t ReservedB = 0;
    uint16_t Owner = 0;
    uint16_t Type = 0;
    uint16_t Health = 0;
    uint16_t Moves = 0;
    uint16_t Role = 0;
    std::vector<TaskEntry> Tasks;

    bool IsLive() const { return Owner != 0 && Health != 0; }
};

struct QueueEntry {
    int32_t Item = 0;
    uint8_t ItemKind = 0;  // 1 unit type, 2 city building type
};

enum QueueItemKind : uint8_t { QueueUnit = 1, QueueBuilding = 2 };

// City. Arrays are indexed from 1 as the rules count them; index 0 is unused.
struct mesto {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Owner = 0;
    int32_t Size = 0;
    int32_t Number = 0;
    std::array<int64_t, 5> Store{};       // [1..4] food, work, plutonium, Vardium
    std::array<int64_t, 5> Invested{};    // [1..4]
    std::array<uint8_t, 14> Worked{};     // [1..13] work-area slots, 7 = the city square
    std::array<uint16_t, 4> Specialists{};  // [1..3] money, research, happiness
    int32_t ProducingUnit = 0;
    int32_t ProducingBuilding = 0;
    uint8_t NextUnitRole = 0;
    std::vector<QueueEntry> Queue;       // entry 0 unused
    std::vector<uint8_t> Buildings;      // entry 0 unused
};

struct RelationEntry {
    uint32_t OtherPlayer = 0;
    uint16_t Value = 0;
};

// Player. Player 1 is the human player.
struct hraciinfo {
    uint32_t Number = 0;
    uint16_t Flag = 0;
    std::string Name;
    std::string Nation;
    long double Money = 0;
    std::array<uint16_t, 11> ResearchLevel{};  // [1..10]; fields 1..8 are used
    long double ResearchPoints = 0;
    uint8_t ResearchTarget = 0;
    uint8_t Aggression = 0;
    uint16_t Race = 0;
    uint8_t TechFocus = 0;
    std::vector<RelationEntry> Relations;  // counted from 0
};

// ---- Rule records -------------------------------------------------------------------------

struct jednotkainfo {
    std::string Name;
    uint16_t Price = 0;
    uint16_t Attack = 0;
    uint16_t Defence = 0;
    uint16_t MaxHealth = 0;
    uint16_t MaxMoves = 0;
    std::array<int32_t, 7> Cost{};  // [1..6] food, work, plutonium, Vardium, science, happiness
    uint8_t Spare = 0;
    uint8_t ReqField1 = 0;
    uint8_t ReqField2 = 0;
    uint16_t ReqLevel1 = 0;
    uint16_t ReqLevel2 = 0;
    std::string Description;
    std::array<uint8_t, 11> Specials{};  // [1..10]

    bool HasSpecial(uint8_t code) const {
        for (int i = 1; i <= 10; ++i)
            if (Specials[i] == code) return true;
        return false;
    }
};

struct povrchudaje {
    std::string Name;
    int32_t Spare1 = 0;
    uint8_t GenerationWeight = 0;
    std::array<int32_t, 5> Yield{};      // [1..4]
    std::array<uint8_t, 5> MoveClass{};  // [1..4]
    std::array<uint8_t, 8> Spare2{};     // [1..7]
};

// What a city building does each month with its Production (budovymesta::Effect). Codes 2, 4, 6,
// 8, 13 and 14 are described in the production menu but do nothing in the month.
enum BuildingEffect : uint8_t {
    EffectFood = 1,
    EffectFoodBoost = 2,
    EffectWork = 3,
    EffectWorkBoost = 4,
    EffectPlutonium = 5,
    EffectPlutoniumBoost = 6,
    EffectVardium = 7,
    EffectVardiumBoost = 8,
    EffectMoney = 9,
    EffectMoneyBonus = 10,     // percent on the money specialists
    EffectResearch = 11,
    EffectResearchBonus = 12,  // percent on the science specialists
    EffectHappiness = 13,
    EffectHappinessBoost = 14,
    EffectPlutoniumToWork = 15,
    EffectVardiumToWork = 16,
    LastBuildingEffect = 16,
};

// The city's stores and investments, indexed as mesto::Store and mesto::Invested.
enum Resource : int { ResourceFood = 1, ResourceWork = 2, ResourcePlutonium = 3, ResourceVardium = 4 };

struct budovymesta {
    std::string Name;
    uint16_t Spare = 0;
    uint8_t Effect = 0;
    uint16_t Production = 0;
    uint16_t Upkeep = 0;
    uint32_t WorkCost = 0;
    int32_t Pollution = 0;
    uint8_t ReqField1 = 0;
    uint8_t ReqField2 = 0;
    uint16_t ReqLevel1 = 0;
    uint16_t ReqLevel2 = 0;
};

struct skupina {
    std::string Name;
    std::array<uint16_t, 9> StartLevels{};  // [1..8]
    std::vector<uint16_t> AllowedUnits;     // entry 0 unused
};

struct technologie {
    std::string Name;
    int32_t Cost = 0;
};

struct BuildingSite {
    uint8_t SiteBuilding = 0;
    uint8_t SiteTerrain = 0;
};

struct SpecialBuildingEntry {
    uint8_t SpecialBuilding = 0;
    uint8_t SpecialValue = 0;
};

struct ProductionEntry {
    uint8_t Code1 = 0;
    uint8_t Code2 = 0;
    int32_t Amount = 0;
    uint8_t Code3 = 0;
};

// The research fields, numbered as the rules number them.
enum ResearchField : uint8_t {
    FieldInfantry = 1,
    FieldTanks = 2,
    FieldAirForce = 3,
    FieldNavy = 4,
    FieldSpace = 5,
    FieldBuildings = 6,
    FieldSkyring = 7,
    FieldMassDestruction = 8,
};
constexpr int ResearchFieldCount = 8;

// All rule tables. Every table has its empty entry 0 once loaded; filled once at start-up.
struct RuleSet {
    std::vector<jednotkainfo> UnitTypes;
    std::vector<povrchudaje> TerrainTypes;
    std::vector<budovymesta> CityBuildingTypes;
    std::vector<skupina> MilitaryGroups;
    std::array<std::vector<technologie>, 9> TechLevels;  // [1..8]
    std::vector<std::string> BuildingNames;
    std::vector<uint32_t> BuildingPrices;
    std::vector<BuildingSite> BuildingSites;
    std::vector<SpecialBuildingEntry> SpecialBuildings;
    std::vector<ProductionEntry> ProductionEntries;
    std::vector<uint16_t> PollutionLimits;
    std::vector<int32_t> PollutionOutputs;

    // Number of real entries (entry 0 excluded); 0 for a table not yet read.
    static int Count(const auto& table) { return table.empty() ? 0 : int(table.size()) - 1; }
};

}  // namespace skyring
