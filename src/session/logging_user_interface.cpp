// The logging user interface. See logging_user_interface.h.
#include "session/logging_user_interface.h"

#include "session/play_session.h"

namespace skyring {

void LoggingUserInterface::Log(LogKind kind, const Phrase& text, int picture, int8_t answer) {
    LogEntry entry;
    entry.Kind = kind;
    entry.MonthCounter = world_.MonthCounter;
    entry.Picture = picture;
    entry.Text = text.Czech();
    entry.Said = text;
    entry.Answer = answer;
    world_.Log.Add(std::move(entry));
}

void LoggingUserInterface::Message(const Phrase& text) {
    Log(LogKind::Message, text);
    Inner().Message(text);
}

void LoggingUserInterface::Warning(const Phrase& text) {
    Log(LogKind::Warning, text);
    Inner().Warning(text);
}

void LoggingUserInterface::Error(const Phrase& text) {
    Log(LogKind::Error, text);
    Inner().Error(text);
}

bool LoggingUserInterface::Ask(const Phrase& text) {
    const bool answer = Inner().Ask(text);
    // Logged once answered, so that the entry holds the answer.
    Log(LogKind::Question, text, 0, answer ? 1 : 0);
    NoteResponse(world_, {ResponseKind::Answer, answer ? 1 : 0});
    return answer;
}

void LoggingUserInterface::ShowInformation(int picture, const Phrase& text) {
    Log(LogKind::Information, text, picture);
    Inner().ShowInformation(picture, text);
}

void LoggingUserInterface::OpenCombat(GameWorld& world) {
    // The combat window's buttons leave their marks: "Atomový útok" arms the explosion, "Útok"
    // fights rounds (each re-seeds the generator), "Storno" and the close box change nothing.
    // Reading the decision from them keeps every combat window, and its stand-in, recordable.
    const RandomState before = world.Rng.State();
    const bool explosionBefore = world.Combat.ExplosionActive;
    const int64_t bombBefore = world.Combat.BombUnit;
    const uint8_t frameBefore = world.Combat.ExplosionFrame;
    Inner().OpenCombat(world);
    CombatDecision decision = CombatDecision::Cancel;
    if (world.Combat.ExplosionActive && 
        (!explosionBefore || world.Combat.BombUnit != bombBefore || world.Combat.ExplosionFrame < frameBefore))
        decision = CombatDecision::Nuclear;
    else if (!(world.Rng.State() == before))
        decision = CombatDecision::Attack;
    NoteResponse(world, {ResponseKind::Combat, int64_t(decision)});
}

}  // namespace skyring
