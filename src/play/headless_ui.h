// The user interface of the headless tool and the tests: the recorder, with a combat window
// that fights at once. A fight is fought exactly as the window does it ("Útok", then rounds
// until a unit dies; a bomb presses "Atomový útok") and leaves one line:
// "COMBAT <attacker> <defender>: <outcome>". Lines can be echoed to a stream as they come: the
// lines keep the Czech sentences, the echo says them in the player's language after the same
// prefixes (the COMBAT line is a record of the protocol and stays as it is).
#pragma once

#include <cstdio>
#include <string>

#include "world/user_interface.h"

namespace skyring {

class HeadlessUserInterface : public RecordingUserInterface {
public:
    void Message(const Phrase& text) override;
    void Warning(const Phrase& text) override;
    void Error(const Phrase& text) override;
    bool Ask(const Phrase& text) override;
    void ShowInformation(int picture, const Phrase& text) override;
    void OpenCombat(GameWorld& world) override;

    std::FILE* Echo = nullptr;  // e.g. stderr; nullptr keeps the lines only

private:
    void EchoLine(const std::string& line);
};

}  // namespace skyring
