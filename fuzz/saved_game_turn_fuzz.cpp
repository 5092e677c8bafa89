// Fuzz target: a saved game the loader accepts must survive the month that follows. Every value
// the loader keeps (unit entries beyond the unit table, research targets outside the fields,
// dead units in the margin, ...) is then used by the end of turn and the computer players.
#include <cstdint>
#include <string>

#include "ai/end_month.h"
#include "persist/saved_game.h"
#include "persist/small_world.h"

using namespace skyring;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const RuleSet rules = testing::SmallRules();
    GameWorld world;
    world.Rules = rules;
    world.RulesComplete = true;
    world.Rng.Seed(1);
    TextReader reader("fuzz.sav", std::string(reinterpret_cast<const char*>(data), size));
    GameState loaded;
    try {
        ReadSavedGame(reader, world.Rules, loaded);
    } catch (const FileError&) {
        return 0;
    }
    AdoptLoadedState(world, std::move(loaded));
    EndMonth(world);
    SavedGameBytes(world);
    return 0;
}
