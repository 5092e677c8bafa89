// One-way relations between players and their arithmetic.
#include "play/diplomacy.h"

namespace skyring {

const RelationBand RelationBands[8] = {
    {0, 0, "", ""},
    {0, 1000, "totalni valka", " 0..1 000 totalni valka"},
    {1001, 15000, "valka", " 1001..15 000 valka"},
    {15001, 20000, "catch fire stav", " 15 001..20 000 catch fire stav"},
    {20001, 30000, "neutralni stav", " 20 001..30 000 neutralni stav"},
    {30001, 50000, "mir", " 30 001..50 000 mir"},
    {50001, 60000, "spojenectvi(aliance)", " 50 001..60 000 spojenectvi(aliance)"},
    {60001, 65535, "totalni duvera", " 60 001..65 535 totalni duvera"},
};

int RelationBandOf(uint16_t value) {
    for (int band = 1; band <= 7; ++band)
        if (value <= RelationBands[band].High) return band;
    return 7;
}

const char* RelationBandName(uint16_t value) { return RelationBands[RelationBandOf(value)].Name; }

namespace {

bool IsPlayer(const GameWorld& world, int p) { return p >= 1 && p < int(world.Players.size()); }

// The owner of a unit, or 0 when the number is not a unit.
int OwnerOf(const GameWorld& world, int unit) {
    if (unit < 1 || unit >= int(world.Units.size())) return 0;
    return world.Units[unit].Owner;
}

// Why: a dead or unknown unit has no owner, and a relation toward "player 0" would be noise.
bool BothOwned(const GameWorld& world, int a, int b) { return OwnerOf(world, a) != 0 && OwnerOf(world, b) != 0; }

// The last of p's entries toward q (there is normally one), or nullptr.
RelationEntry* FindEntry(GameWorld& world, int p, int q) {
    RelationEntry* found = nullptr;
    for (auto& entry : world.Players[p].Relations)
        if (entry.OtherPlayer == uint32_t(q)) found = &entry;
    return found;
}

}  // namespace

uint16_t InitialRelation(const GameWorld& world, int p) {
    if (!IsPlayer(world, p)) return 40000;
    return uint16_t(40000 - 100 * int(world.Players[p].Aggression));
}

uint16_t EnsureRelation(GameWorld& world, int p, int q, int initial) {
    if (!IsPlayer(world, p) || q < 0) return 0;
    if (p == q) return SelfRelation;  // a player keeps no entry toward itself
    if (const RelationEntry* entry = FindEntry(world, p, q)) return entry->Value;
    const uint16_t value = initial == -1 ? InitialRelation(world, p) : uint16_t(initial);
    world.Players[p].Relations.push_back(RelationEntry{uint32_t(q), value});
    return value;
}

uint16_t EnsureUnitRelation(GameWorld& world, int a, int b, int initial) {
    if (!BothOwned(world, a, b)) return 0;
    return EnsureRelation(world, OwnerOf(world, a), OwnerOf(world, b), initial);
}

uint16_t PlayerRelation(GameWorld& world, int p, int q) {
    // A missing entry is created; a stored 0 is returned as it is.
    return EnsureRelation(world, p, q, -1);
}

uint16_t UnitRelation(GameWorld& world, int a, int b) {
    if (!BothOwned(world, a, b)) return 0;
    return PlayerRelation(world, OwnerOf(world, a), OwnerOf(world, b));
}

void ChangeRelation(GameWorld& world, int p, int q, int delta) {
    if (!IsPlayer(world, p) || q < 0 || p == q) return;
    bool found = false;
    uint16_t last = 0;
    for (auto& entry : world.Players[p].Relations) {
        if (entry.OtherPlayer != uint32_t(q)) continue;
        found = true;
        // Three steps, each reading what the one before left: a result of exactly 1 or
        // exactly 65500 therefore leaves the value as it was.
        int64_t v = entry.Value;
        if (v + delta <= 0) v = 1;
        if (v + delta > RelationCeiling) v = RelationCeiling;
        if (1 < v + delta && v + delta < RelationCeiling) v = v + delta;
        entry.Value = uint16_t(v);
        last = entry.Value;
    }
    if (!found || last == 0) {
        // First contact: both sides meet at their initial values; the act itself is forgiven.
        EnsureRelation(world, q, p, -1);
        EnsureRelation(world, p, q, -1);
    }
}

void ChangeUnitRelation(GameWorld& world, int a, int b, int delta) {
    if (!BothOwned(world, a, b)) return;
    ChangeRelation(world, OwnerOf(world, a), OwnerOf(world, b), delta);
}

void CapRelationAtWar(GameWorld& world, int p, int q) {
    if (!IsPlayer(world, p) || q < 0 || p == q) return;
    bool lowered = false;
    for (auto& entry : world.Players[p].Relations) {
        if (entry.OtherPlayer == uint32_t(q) && entry.Value > WarCapRelation) {
            entry.Value = WarCapRelation;
            lowered = true;
        }
    }
    if (!lowered) {
        EnsureRelation(world, q, p, WarCapRelation);
        EnsureRelation(world, p, q, WarCapRelation);
    }
}

void CapUnitRelationAtWar(GameWorld& world, int a, int b) {
    if (!BothOwned(world, a, b)) return;
    CapRelationAtWar(world, OwnerOf(world, a), OwnerOf(world, b));
}

void DriftRelations(GameWorld& world) {
    const int p = world.CurrentPlayer;
    if (!IsPlayer(world, p)) return;
    const int gain = (256 - int(world.Players[p].Aggression)) / 10 + 1;
    for (auto& entry : world.Players[p].Relations) {
        const int t = int(entry.Value) + gain;
        entry.Value = uint16_t(t > RelationCeiling ? RelationCeiling : t);
    }
}

}  // namespace skyring
