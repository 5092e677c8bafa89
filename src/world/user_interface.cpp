// The recorder's combat line; the fight itself is left to whoever drives the recorder.
#include "world/user_interface.h"

#include "world/world.h"

namespace skyring {

void RecordingUserInterface::OpenCombat(GameWorld& world) {
    Lines.push_back("COMBAT " + std::to_string(world.Combat.Attacker) + " " + std::to_string(world.Combat.Defender));
}

}  // namespace skyring
