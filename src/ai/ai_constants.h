// The computer players' fixed tuning numbers and the unit roles their units carry.
#pragma once

#include <cstdint>

namespace skyring {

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

constexpr int CityScanRadius = 3;      // builders and unwatered squares around a city
constexpr int SettlerCityRadius = 10;  // cities counted before a city builds a builder
constexpr int SettlerCityLimit = 6;    // this many cities around: no builder
constexpr int HuntRadiusPerMove = 2;   // a hunter scans Moves x 2 squares around it
constexpr int SearchRangeFactor = 3;   // search depths and the builder's site scan half-width
constexpr int SiteScoreRadius = 3;     // neighbourhood scored for a new city
constexpr int CitySiteThreshold = 100;  // a builder founds a city at a site scoring this much

constexpr uint16_t ComputerBuilderType = 14;  // the unit type computer cities build as builders

}  // namespace skyring
