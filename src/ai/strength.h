// The computer players' strength estimates and garrison counts, read before every attack
// and production decision.
#pragma once

#include <cstdint>

#include "world/world.h"

namespace skyring {

// Units on the city's square that belong to its owner, are alive and can attack / defend.
int GarrisonAttackers(const GameWorld& world, int city);
int GarrisonDefenders(const GameWorld& world, int city);

// The value of all units on (ax, ay) against those on (dx, dy), 0..255; 255 against an empty
// square.
uint8_t SquareStrengthRatio(const GameWorld& world, int ax, int ay, int dx, int dy);
// Unit a's value against unit d's, 0..255.
uint8_t UnitStrengthRatio(const GameWorld& world, int a, int d);

}  // namespace skyring
