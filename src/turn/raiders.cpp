// The raider nation of the random event.
#include "turn/raiders.h"

namespace skyring {

bool SpawnRaiderNation(GameWorld& world) {
    if (!world.ValidUnitType(RaiderUnitType) || int(world.Rules.MilitaryGroups.size()) <= RaiderGroup ||
        world.Rules.MilitaryGroups[RaiderGroup].AllowedUnits.empty())
        return false;
    // Squares record their owner in 8 bits: a player numbered above 255 could own nothing.
    if (world.PlayerCount >= UINT8_MAX) return false;

    int gateX = 0;
    int gateY = 0;
    for (int x = 1; x <= world.MapSizeX; ++x) {
        const udaje* column = world.Map[x];
        for (int y = 1; y <= world.MapSizeY; ++y) {
            if (column[y].Building == BuildingSkyringGate) {
                gateX = x;
                gateY = y;
            }
        }
    }
    // Without a gate the raiders would stand in the map's margin, out of play.
    if (gateX == 0) return false;

    world.PlayerCount += 1;
    const uint16_t number = world.PlayerCount;
    if (world.Players.size() < size_t(number) + 1) world.Players.resize(size_t(number) + 1);
    hraciinfo& raider = world.Players[number];
    raider = hraciinfo{};
    raider.Number = number;
    raider.Name = "Kharun";
    raider.Nation = "Kharun";
    raider.Flag = world.Assets.FlagPictures >= RaiderFlag ? RaiderFlag : 0;
    raider.Aggression = 255;
    raider.Race = RaiderGroup;
    raider.TechFocus = uint8_t(1 + world.Rng.Next(7));
    raider.Money = 25000;

    // The group's list only says how many rounds of creation there are; every raider is of the
    // raiders' own type.
    const size_t rounds = world.Rules.MilitaryGroups[RaiderGroup].AllowedUnits.size() - 1;
    for (size_t round = 0; round < rounds; ++round) {
        const uint32_t count = world.Rng.Next(11);
        for (uint32_t k = 0; k < count; ++k) CreateUnit(world, gateX, gateY, 0, RaiderUnitType, number);
    }
    return true;
}

}  // namespace skyring
