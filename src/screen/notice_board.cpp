// Notices in the map's corner. See notice_board.h.
#include "screen/notice_board.h"

#include <algorithm>

namespace skyring::screen {

void NoticeBoard::Add(MessageKind kind, const Phrase& said, uint64_t logSequence, uint64_t now) {
    // The oldest notice makes room, so at most MostShown stay.
    if (shown_.size() >= MostShown) shown_.pop_front();
    // Place starts empty, so a notice not yet drawn cannot be clicked.
    shown_.push_back({kind, said.Czech(), said, logSequence, now, {}});
}

void NoticeBoard::Draw(ImDrawList* draw, ImFont* font, float left, float bottom, uint64_t now) {
    while (!shown_.empty() && now >= shown_.front().ShownAt + Lifetime) shown_.pop_front();
    const float padding = 8, gap = 6, textWidth = Width - 2 * padding - 14;
    float y = bottom;
    // The newest at the bottom, nearest the eye; older ones above it.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
        Notice& notice = *it;
        // The min keeps the age at 0 when a notice carries a time later than now.
        const uint64_t age = now - std::min(now, notice.ShownAt);
        float alpha = 1;
        // Alpha falls linearly over the last FadeTime: if Lifetime were 6000 and FadeTime 1000, an
        // age of 5500 would give 0.5.
        if (age + FadeTime > Lifetime) alpha = float(Lifetime - age) / float(FadeTime);
        const std::string text = notice.Said.Shown();
        const ImVec2 size = font->CalcTextSizeA(font->FontSize, FLT_MAX, textWidth, text.c_str());
        const float height = size.y + 2 * padding;
        const ImVec2 min(left, y - height), max(left + Width, y);
        const int a = int(alpha * 255);
        draw->AddRectFilled(min, max, IM_COL32(28, 24, 18, a * 220 / 255), 5);
        const ImU32 edge = notice.Kind == MessageKind::Warning ? IM_COL32(240, 190, 70, a) : IM_COL32(140, 180, 240, a);
        draw->AddRect(min, max, edge, 5, 0, 1.5f);
        draw->AddRectFilled(ImVec2(min.x + 3, min.y + 4), ImVec2(min.x + 7, max.y - 4), edge, 2);
        draw->AddText(font, font->FontSize, ImVec2(min.x + padding + 8, min.y + padding), IM_COL32(235, 228, 210, a),
                      text.c_str(), nullptr, textWidth);
        // The box is remembered for TakeAt, which hit-tests the frame last drawn.
        notice.Place = SDL_Rect{int(min.x), int(min.y), int(Width), int(height)};
        y -= height + gap;
    }
}

std::optional<uint64_t> NoticeBoard::TakeAt(int x, int y) {
    // A click removes the notice under it and returns its log entry's number, or nothing when no
    // box holds the point.
    for (auto it = shown_.begin(); it != shown_.end(); ++it) {
        const SDL_Rect& r = it->Place;
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) {
            const uint64_t sequence = it->LogSequence;
            shown_.erase(it);
            return sequence;
        }
    }
    return std::nullopt;
}

}  // namespace skyring::screen
