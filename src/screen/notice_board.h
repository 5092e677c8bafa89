// Notices: messages that only inform, shown as short notes stacked in the map's lower left
// corner instead of a box the player must click away. They fade after a few seconds; a click on
// one opens the message log at its entry (every message is in the log anyway). Only the screen
// decides this: the engine made the same call it makes for a box, so replays see no difference.
// A notice keeps the engine's phrase, so that a change of the language shows in the notices
// already on the board.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include <SDL.h>

#include "imgui.h"
#include "screen/message_box.h"
#include "world/phrase.h"

namespace skyring::screen {

struct Notice {
    MessageKind Kind = MessageKind::Information;
    std::string Text;          // the sentence as recorded (Czech in every language)
    Phrase Said;               // the same, put into the player's language each time it is drawn
    uint64_t LogSequence = 0;  // the message log's entry (MessageLog::Added() numbering)
    uint64_t ShownAt = 0;      // Screen::Now() when it came
    SDL_Rect Place{};          // where it was drawn last
};

class NoticeBoard {
public:
    // Milliseconds a notice stays, the last of them fading.
    static constexpr uint64_t Lifetime = 7000;
    static constexpr uint64_t FadeTime = 1500;
    // More at once push the oldest out: a month with many messages stays readable in the log.
    static constexpr size_t MostShown = 6;
    static constexpr float Width = 430;

    void Add(MessageKind kind, const Phrase& said, uint64_t logSequence, uint64_t now);
    // Drops the notices whose time is over, then draws the rest upward from (left, bottom).
    void Draw(ImDrawList* draw, ImFont* font, float left, float bottom, uint64_t now);
    // The log entry of the notice drawn at (x, y), if any; that notice is taken off the board.
    std::optional<uint64_t> TakeAt(int x, int y);
    void Clear() { shown_.clear(); }
    const std::deque<Notice>& Shown() const { return shown_; }

private:
    std::deque<Notice> shown_;  // oldest first
};

}  // namespace skyring::screen
