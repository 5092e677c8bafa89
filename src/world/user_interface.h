// The engine's one way to reach the person: message boxes, questions, the information window,
// the combat window and the map screen's timer and minimap. The game implements it with real
// modal windows (the call returns when the window is closed); the headless tool and the tests
// with the recorder below.
#pragma once

#include <string>
#include <vector>

#include "world/phrase.h"

namespace skyring {

struct GameWorld;

// The illustrations ShowInformation opens with (Data/Picture/<n>.jpg); 0 shows the text alone.
enum Illustration : int {
    IllustrationNone = 0,
    IllustrationCityTaken = 1,
    IllustrationNewResearch = 2,
    IllustrationExplosion = 3,
    IllustrationBombArmed = 4,
    IllustrationCityDestroyed = 6,
    IllustrationPollutionWarning = 8,
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    virtual void Message(const Phrase& text) = 0;   // information box, OK
    virtual void Warning(const Phrase& text) = 0;   // warning box, OK
    virtual void Error(const Phrase& text) = 0;     // the general error handler's box
    virtual bool Ask(const Phrase& text) = 0;       // Yes/No; true = Yes
    virtual void ShowInformation(int picture, const Phrase& text) = 0;  // illustration + text, OK

    // A fight that involves player 1: world.Combat holds attacker and defender. Returns when
    // the window is closed; the fight itself is fought to its end either way.
    virtual void OpenCombat(GameWorld& world) = 0;

    virtual void SetMapTimer(bool enabled) {}
    virtual void SetMapTimerInterval(int milliseconds) {}
    virtual void RedrawMinimap(int width, int height) {}
    virtual void RefreshCityWindow() {}
};

// The base of the user interfaces that wrap another one (the message log's, the replay's): every
// call goes on to the inner interface unless the wrapper overrides it to do more.
class ForwardingUserInterface : public UserInterface {
public:
    explicit ForwardingUserInterface(UserInterface& inner) : inner_(&inner) {}

    void SetInner(UserInterface& inner) { inner_ = &inner; }
    UserInterface& Inner() { return *inner_; }

    void Message(const Phrase& text) override { inner_->Message(text); }
    void Warning(const Phrase& text) override { inner_->Warning(text); }
    void Error(const Phrase& text) override { inner_->Error(text); }
    bool Ask(const Phrase& text) override { return inner_->Ask(text); }
    void ShowInformation(int picture, const Phrase& text) override { inner_->ShowInformation(picture, text); }
    void OpenCombat(GameWorld& world) override { inner_->OpenCombat(world); }
    void SetMapTimer(bool enabled) override { inner_->SetMapTimer(enabled); }
    void SetMapTimerInterval(int milliseconds) override { inner_->SetMapTimerInterval(milliseconds); }
    void RedrawMinimap(int width, int height) override { inner_->RedrawMinimap(width, height); }
    void RefreshCityWindow() override { inner_->RefreshCityWindow(); }

private:
    UserInterface* inner_;
};

// Keeps every message as one line, in Czech whatever the player's language ("INFO: text", "WARNING: ...", "ERROR: ...", "ASK: ...",
// "INFORMATION <picture>: ...", "COMBAT <attacker> <defender>") and answers questions with a
// configured answer. OpenCombat only records; the play rules offer a recorder that fights at once.
class RecordingUserInterface : public UserInterface {
public:
    void Message(const Phrase& text) override { Lines.push_back("INFO: " + text.Czech()); }
    void Warning(const Phrase& text) override { Lines.push_back("WARNING: " + text.Czech()); }
    void Error(const Phrase& text) override { Lines.push_back("ERROR: " + text.Czech()); }
    bool Ask(const Phrase& text) override {
        Lines.push_back("ASK: " + text.Czech());
        return Answer;
    }
    void ShowInformation(int picture, const Phrase& text) override {
        Lines.push_back("INFORMATION " + std::to_string(picture) + ": " + text.Czech());
    }
    void OpenCombat(GameWorld& world) override;
    void SetMapTimer(bool enabled) override { MapTimerEnabled = enabled; }
    void SetMapTimerInterval(int milliseconds) override { MapTimerInterval = milliseconds; }
    void RedrawMinimap(int, int) override { ++MinimapRedraws; }

    bool Contains(const std::string& fragment) const {
        for (const auto& line : Lines)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> Lines;
    bool Answer = true;
    bool MapTimerEnabled = true;
    int MapTimerInterval = 0;
    int MinimapRedraws = 0;
};

}  // namespace skyring
