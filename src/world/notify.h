// Messages that a switch of the settings may keep from the screen. They always go into the
// message log, so that switching routine messages off loses nothing: shown ones reach the log
// through the logging user interface, hidden ones are written into it here.
#pragma once

#include <string>

#include "world/world.h"

namespace skyring {

// Shows the text as `kind` (Message, Warning or Information with `picture`) when switch
// `switchNumber` is on; otherwise records it in world.Log as not shown.
void NotifySwitchable(GameWorld& world, int switchNumber, LogKind kind, const Phrase& text, int picture = 0);

// Kept in the message log only, never shown: what the month's report and a curious player read
// (a fight's outcome, a city grown), too frequent for a message of its own.
void LogOnly(GameWorld& world, const Phrase& text);

// A printout of the program's inner state rather than of the game (a list position, an array's
// length, a unit in a state it should never be in): shown only in debug mode (switch 24,
// "Zobrazovat ladící tlačítka a výpisy"), always kept in the log.
void NotifyDebug(GameWorld& world, const Phrase& text);

// A name from the rule set, or a text shown as it is, standing alone where a phrase is wanted
// (a list of names, a unit that may have no type); the form "{1}" is no text of the catalogue.
Phrase NameAlone(const std::string& czech);
Phrase TextAlone(const std::string& text);

}  // namespace skyring
