// What a bug report carries is checked against the game before it is used: a report folder is
// a file like any other, and a damaged or crafted one must not put a terrain the rules do not
// have into the map, a player who does not exist at the helm, or another player's unit under
// player 1's keys. The checks accept everything the game itself writes, also the numbers a
// closed city window keeps from an earlier game (they are checked when the window uses them).
#pragma once

#include <optional>
#include <string>

#include "session/play_session.h"
#include "world/phrase.h"

namespace skyring {

// A value of session.txt that does not fit the game of start.sav: the entry ("combat") and why.
struct SessionProblem {
    std::string Entry;
    Phrase Message;
};

// Checks the interaction state of session.txt against the game it starts from and the rules.
std::optional<SessionProblem> CheckSessionAgainstGame(const InteractionState& state, const GameState& game,
                                                      const RuleSet& rules);

// Checks an action of actions.txt against the world as the replay has brought it to the
// action. Empty when the action may be performed, else why not.
Phrase CheckActionAgainstWorld(const GameWorld& world, const PlaySession& session, const PlayerAction& action);

}  // namespace skyring
