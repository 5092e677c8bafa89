// The user interface the game really uses: forwards everything to the screen's (or any other)
// user interface and keeps every message box, question with its answer and information window
// in the world's message log; answers and the way a combat window was left are noted for the
// recorder of the player's actions.
#pragma once

#include "world/user_interface.h"
#include "world/world.h"

namespace skyring {

class LoggingUserInterface : public ForwardingUserInterface {
public:
    LoggingUserInterface(GameWorld& world, UserInterface& inner) : ForwardingUserInterface(inner), world_(world) {}

    void Message(const Phrase& text) override;
    void Warning(const Phrase& text) override;
    void Error(const Phrase& text) override;
    bool Ask(const Phrase& text) override;
    void ShowInformation(int picture, const Phrase& text) override;
    void OpenCombat(GameWorld& world) override;

private:
    void Log(LogKind kind, const Phrase& text, int picture = 0, int8_t answer = -1);

    GameWorld& world_;
};

}  // namespace skyring
