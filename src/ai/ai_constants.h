// The computer players' fixed tuning numbers. (The roles and task kinds their units carry are
// fields of the unit record: world/records.h.)
#pragma once

#include <cstdint>

namespace skyring {

constexpr int CityScanRadius = 3;      // builders and unwatered squares around a city
constexpr int SettlerCityRadius = 10;  // cities counted before a city builds a builder
constexpr int SettlerCityLimit = 6;    // this many cities around: no builder
constexpr int HuntRadiusPerMove = 2;   // a hunter scans Moves x 2 squares around it
constexpr int SearchRangeFactor = 3;   // search depths and the builder's site scan half-width
constexpr int SiteScoreRadius = 3;     // neighbourhood scored for a new city
constexpr int CitySiteThreshold = 100;  // a builder founds a city at a site scoring this much

constexpr uint16_t ComputerBuilderType = 14;  // the unit type computer cities build as builders

}  // namespace skyring
