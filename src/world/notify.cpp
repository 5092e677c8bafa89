// Switchable messages. See notify.h.
#include "world/notify.h"

namespace skyring {

void NotifySwitchable(GameWorld& world, int switchNumber, LogKind kind, const Phrase& text, int picture) {
    // Switch off: the entry is built here as not shown, with the Czech text and the phrase. Switch
    // on: the text goes to the user interface, and no Add is made here.
    if (!world.Options.On(switchNumber)) {
        LogEntry entry;
        entry.Kind = kind;
        entry.MonthCounter = world.MonthCounter;
        // A picture is kept only for Information; every other kind records 0 even when one is
        // passed.
        entry.Picture = kind == LogKind::Information ? picture : 0;
        entry.Text = text.Czech();
        entry.Said = text;
        entry.Shown = false;
        world.Log.Add(std::move(entry));
        return;
    }
    switch (kind) {
        case LogKind::Warning: world.UI().Warning(text); break;
        case LogKind::Error: world.UI().Error(text); break;
        case LogKind::Information: world.UI().ShowInformation(picture, text); break;
        // Question falls through to Message.
        case LogKind::Question:  // a question has no switch; shown as a message
        case LogKind::Message: world.UI().Message(text); break;
    }
}

void LogOnly(GameWorld& world, const Phrase& text) {
    LogEntry entry;
    entry.Kind = LogKind::Message;
    entry.MonthCounter = world.MonthCounter;
    entry.Text = text.Czech();
    entry.Said = text;
    entry.Shown = false;
    world.Log.Add(std::move(entry));
}

void NotifyDebug(GameWorld& world, const Phrase& text) {
    // When the debug switch is off, the printout still lands in the log as not shown.
    NotifySwitchable(world, SwitchDebugMenus, LogKind::Message, text);
}

Phrase NameAlone(const std::string& czech) {
    Phrase phrase("{1}");
    // A Name part, so Shown translates it through the name catalogue; TextAlone makes a Verbatim
    // part that is never translated.
    phrase.Parts.push_back(phrase_detail::Part(Name(czech)));
    return phrase;
}

Phrase TextAlone(const std::string& text) {
    Phrase phrase("{1}");
    phrase.Parts.push_back(phrase_detail::Part(text));
    return phrase;
}

}  // namespace skyring
