// One-way relations between players: how friendly player p feels toward player q, from 0
// (total war) to 65535 (total trust). Hostile acts lower or cap them, time raises them, and
// the computer players read them before they attack. Shared by the combat rules, the city
// capture and the computer players.
#pragma once

#include <cstdint>
#include <string>

#include "world/world.h"

namespace skyring {

// The thresholds the rules act on.
constexpr uint16_t WarCapRelation = 15000;      // a war cap lowers a value to this
constexpr uint16_t RelationCeiling = 65500;     // no increase goes above this
constexpr uint16_t ComputerAttackBase = 15001;  // attack when relation < this + Random(20 x aggression)
constexpr uint16_t HunterAttackLimit = 20000;   // a hunter attacks a unit at or below this
constexpr uint16_t HunterLowerLimit = 50001;    // a hunter on a city lowers a relation below this
constexpr uint16_t SelfRelation = 65535;        // what a player "feels" toward itself; never stored

// The seven named bands of the overview window's legend, numbered 1..7 from total war up.
struct RelationBand {
    uint16_t Low;
    uint16_t High;
    const char* Name;   // e.g. "mir"
    const char* Label;  // the legend's text, e.g. " 30 001..50 000 mir"
};
extern const RelationBand RelationBands[8];  // [1..7]; entry 0 unused
int RelationBandOf(uint16_t value);          // 1..7
const char* RelationBandName(uint16_t value);

// The value a new entry of player p starts with: 40000 - 100 x aggression, in 16 bits.
uint16_t InitialRelation(const GameWorld& world, int p);

// p's value toward q; appends the entry (q, initial) when there is none. initial -1 means
// InitialRelation(p). When p is not a player the result is 0, and toward itself SelfRelation;
// nothing is stored then. Changes and caps of a player toward itself do nothing.
uint16_t EnsureRelation(GameWorld& world, int p, int q, int initial);
uint16_t EnsureUnitRelation(GameWorld& world, int a, int b, int initial);

// p's value toward q, creating p's entry at first contact.
uint16_t PlayerRelation(GameWorld& world, int p, int q);
uint16_t UnitRelation(GameWorld& world, int a, int b);

// Adds delta to p's value toward q, staying within 1..65500. At first contact both entries
// are created at their initial values and the delta is not applied.
void ChangeRelation(GameWorld& world, int p, int q, int delta);
void ChangeUnitRelation(GameWorld& world, int a, int b, int delta);

// Lowers p's value toward q to 15000 when above; missing entries start at 15000.
void CapRelationAtWar(GameWorld& world, int p, int q);
void CapUnitRelationAtWar(GameWorld& world, int a, int b);

// The monthly warming of the current player's relations: + (256 - aggression) div 10 + 1,
// at most 65500.
void DriftRelations(GameWorld& world);

}  // namespace skyring
