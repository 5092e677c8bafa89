// Messages that a switch of the settings may keep from the screen. They always go into the
// message log, so that switching routine messages off loses nothing: shown ones reach the log
// through the logging user interface, hidden ones are written into it here.
#pragma once

#include <string>

#include "world/world.h"

namespace skyring {

// Shows the text as `kind` (Message, Warning or Information with `picture`) when switch
// `switchNumber` is on; otherwise records it in world.Log as not shown.
void NotifySwitchable(GameWorld& world, int switchNumber, LogKind kind, const std::string& text, int picture = 0);

}  // namespace skyring
