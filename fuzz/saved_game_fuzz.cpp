// Fuzz target: the saved-game loader. Any input must either be refused with a FileError or
// load into a world that saves, loads again and saves to the same bytes, and that the model
// operations of the end of turn (compacting units and square lists) can work on.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persist/saved_game.h"
#include "persist/small_world.h"

using namespace skyring;

namespace {

const RuleSet& Rules() {
    static const RuleSet rules = testing::SmallRules();
    return rules;
}

bool Load(GameWorld& world, const std::string& bytes) {
    TextReader reader("fuzz.sav", bytes);
    GameState loaded;
    try {
        ReadSavedGame(reader, world.Rules, loaded);
    } catch (const FileError&) {
        return false;
    }
    AdoptLoadedState(world, std::move(loaded));
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameWorld world;
    world.Rules = Rules();
    world.RulesComplete = true;
    if (!Load(world, std::string(reinterpret_cast<const char*>(data), size))) return 0;

    // What this program wrote it must read back, to the byte.
    const std::string first = SavedGameBytes(world);
    GameWorld again;
    again.Rules = Rules();
    again.RulesComplete = true;
    if (!Load(again, first)) std::abort();
    if (SavedGameBytes(again) != first) std::abort();

    // A loaded world must survive the end of turn's bookkeeping.
    CompactUnits(world);
    CompactSquareLists(world);
    std::string log;
    SavedGameBytes(world, &log);
    return 0;
}
