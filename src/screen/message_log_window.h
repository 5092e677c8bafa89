// The message-log window ("Zprávy"): every message box, question and information window of the
// run, newest first, with the month and year it came in, a filter by a word, and the
// illustration of the chosen information entry. Opened from the menu or with the key "l".
// Also the menu entry that writes a bug report of the session (Hlaseni/ beside Data/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screen/modal_window.h"
#include "world/message_log.h"

namespace skyring::screen {

class MainWindow;

// The key of the map screen that opens the log (no command of the map uses it).
constexpr char MessageLogKey = 'l';

class MessageLogWindow : public ModalWindow {
public:
    // `focus`: the log's entry number to show chosen (a clicked notice), or none.
    explicit MessageLogWindow(MainWindow& mainWindow, std::optional<uint64_t> focus = std::nullopt);

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(900, 640); }
    // Tests type a word here.
    void SetFilter(const std::string& word);
    // The entries listed in the last frame.
    size_t Listed() const { return listed_; }
    // The entry chosen in the last frame, or nullptr.
    const LogEntry* Chosen() const { return chosenEntry_; }

private:
    MainWindow& main_;
    char filter_[128]{};
    int chosen_ = -1;  // position in the listed entries
    size_t listed_ = 0;
    std::optional<uint64_t> focus_;
    const LogEntry* chosenEntry_ = nullptr;
    // What the list was found for, and what it found.
    struct Listing {
        std::string Word;
        uint64_t Added = 0;
        size_t Size = 0;
        Language In = Language::Czech;
        bool operator==(const Listing&) const = default;
    };
    std::optional<Listing> listing_;
    std::vector<const LogEntry*> entries_;
};

void OpenMessageLog(MainWindow& mainWindow, std::optional<uint64_t> focus = std::nullopt);
// Writes a bug report folder of the session into Hlaseni/ beside Data/ and tells where.
void WriteBugReportFromMenu(MainWindow& mainWindow);

}  // namespace skyring::screen
