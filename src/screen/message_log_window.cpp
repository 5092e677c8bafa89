// The message-log window and the bug-report menu entry. See message_log_window.h.
#include "screen/message_log_window.h"

#include <cstring>
#include <ctime>
#include <filesystem>

#include "screen/main_window.h"
#include "screen/message_box.h"
#include "screen/picture_widgets.h"
#include "session/replay.h"
#include "world/text_file.h"

namespace skyring::screen {

namespace {

// Colour of a list line by kind. Message, and any value outside the switch, fall through to light
// grey.
ImU32 KindColour(LogKind kind) {
    switch (kind) {
        case LogKind::Warning: return IM_COL32(240, 200, 90, 255);
        case LogKind::Error: return IM_COL32(240, 110, 100, 255);
        case LogKind::Question: return IM_COL32(140, 200, 250, 255);
        case LogKind::Information: return IM_COL32(150, 230, 150, 255);
        case LogKind::Message: break;
    }
    return IM_COL32(230, 230, 230, 255);
}

// An entry as the list shows it, in the player's language at the moment it is drawn.
std::string EntryLine(const LogEntry& e) {
    // Built again on every draw, so a change of language shows at once without rebuilding the
    // entry.
    std::string line = LogDatePhrase(e.MonthCounter).Shown() + "  " + ShownLogKindName(e.Kind) + ": " + e.Said.Shown();
    // A negative Answer means the question has no recorded answer and gets no suffix. Any non-zero
    // value reads as "Ano".
    if (e.Kind == LogKind::Question && e.Answer >= 0) line += e.Answer ? Tr("  → Ano") : Tr("  → Ne");
    if (!e.Shown) line += Tr("  (jen v záznamu)");
    return line;
}

}  // namespace

// focus is the number of a log entry to select and scroll to on the first draw only.
MessageLogWindow::MessageLogWindow(MainWindow& mainWindow, std::optional<uint64_t> focus)
    : ModalWindow(Say("Zprávy")), main_(mainWindow), focus_(focus) {}

// Copies at most sizeof(filter_) - 1 bytes and terminates the buffer, so a longer word is cut
// short. The selection is dropped because the indexes refer to the old list.
void MessageLogWindow::SetFilter(const std::string& word) {
    std::strncpy(filter_, word.c_str(), sizeof(filter_) - 1);
    filter_[sizeof(filter_) - 1] = 0;
    chosen_ = -1;
}

void MessageLogWindow::Draw(Screen& screen) {
    const MessageLog& log = main_.World().Log;
    ImGui::TextUnformatted(Tr("Hledat slovo:"));
    ImGui::SameLine();
    ImGui::SetNextItemWidth(300);
    if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
    // Any edit drops the selection for the same reason: chosen_ indexes the filtered list.
    if (ImGui::InputText("##filtr", filter_, sizeof(filter_))) chosen_ = -1;
    screen.RememberItem("Hledat slovo");
    // The word is looked for in what the list shows. Putting every entry into words is work, so
    // the list is found again only when the word, the log or the language has changed.
    const Listing wanted{filter_, log.Added(), log.Size(), CurrentLanguage()};
    // Rebuilds the list when any of the four differs: the filter word, the log's added count, its
    // size or the language.
    if (!(wanted == listing_)) {
        listing_ = wanted;
        entries_ = log.NewestFirst(filter_, MessageLog::Words::Shown);
    }
    const std::vector<const LogEntry*>& entries = entries_;
    listed_ = entries.size();
    ImGui::SameLine();
    // TrN chooses the plural form by the total, log.Size(). {1} is the number of matching entries
    // and {2} the total.
    ImGui::TextUnformatted(Format(TrN("{1} z {2} zpráv", "{1} z {2} zpráv", log.Size()), entries.size(), log.Size()).c_str());

    // A clicked notice: its entry chosen and scrolled to, once.
    bool scrollToChosen = false;
    if (focus_) {
        // If the numbered entry is missing or filtered out, nothing is chosen. focus_ is cleared
        // either way, so the jump happens once.
        const LogEntry* wanted = log.Numbered(*focus_);
        for (size_t i = 0; wanted && i < entries.size(); ++i)
            if (entries[i] == wanted) chosen_ = int(i), scrollToChosen = true;
        focus_.reset();
    }
    // chosen_ may point past the end after the list shrinks; that case counts as no choice.
    const LogEntry* chosen = chosen_ >= 0 && chosen_ < int(entries.size()) ? entries[size_t(chosen_)] : nullptr;
    // Only Information entries show a picture. The list then leaves 300 pixels below it for the
    // picture instead of 40 for the button.
    const bool picture = chosen && chosen->Kind == LogKind::Information;
    chosenEntry_ = chosen;
    ImGui::BeginChild("Seznam", ImVec2(0, picture ? -300.0f : -40.0f), true);
    // Scroll position is the index times the line height, which assumes every row is exactly one
    // line tall.
    if (scrollToChosen) ImGui::SetScrollY(float(chosen_) * ImGui::GetTextLineHeightWithSpacing());
    ImGuiListClipper clipper;
    // The clipper hands out only the visible rows, so EntryLine is formatted just for those.
    clipper.Begin(int(entries.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const LogEntry& e = *entries[size_t(i)];
            // Two entries can have the same text; the index as ID keeps their Selectables apart.
            ImGui::PushID(i);
            ImGui::PushStyleColor(ImGuiCol_Text, KindColour(e.Kind));
            if (ImGui::Selectable(EntryLine(e).c_str(), chosen_ == i)) chosen_ = i;
            ImGui::PopStyleColor();
            ImGui::PopID();
        }
    }
    ImGui::EndChild();
    // The 497 x 250 box fits in the 300 pixels the list left free.
    if (picture) PictureInBox(screen, main_.Assets().Illustrations.Get(size_t(chosen->Picture)), ImVec2(497, 250));
    if (screen.Button(Tr("Zavřít okno"), ImVec2(150, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
        Close();
}

void OpenMessageLog(MainWindow& mainWindow, std::optional<uint64_t> focus) {
    MessageLogWindow window(mainWindow, focus);
    mainWindow.GetScreen().RunModal(window);
}

void WriteBugReportFromMenu(MainWindow& mainWindow) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "%Y-%m-%d %H-%M-%S", &local);
    // With no player folder the report goes under the current directory, in Hlaseni/<local date
    // and time>.
    const std::filesystem::path folder =
        std::filesystem::path(mainWindow.PlayerFolder().empty() ? "." : mainWindow.PlayerFolder()) / "Hlaseni" / name;
    try {
        WriteBugReport(mainWindow.World(), folder.string());
    } catch (const std::exception& e) {
        ShowMessage(mainWindow.GetScreen(), MessageKind::Error, Format(Tr("Hlášení o chybě se nepodařilo zapsat: {1}"), e.what()));
        return;
    }
    // What the player saw beside what the game recorded: the map as it stands, before the box.
    Screen& screen = mainWindow.GetScreen();
    // Order matters: the map is drawn and the screenshot requested before RunFrame, so that frame
    // captures the map without the message box that follows.
    mainWindow.RenderMapNow();
    screen.RequestScreenshot((folder / "screen.png").string());
    screen.RunFrame();
    // The absolute, normalised path is shown, so the folder can be found from anywhere.
    const std::string where = std::filesystem::absolute(folder).lexically_normal().string();
    ShowMessage(screen, MessageKind::Information,
                screen.LastScreenshotOk()
                    ? Format(Tr("Hlášení o chybě je ve složce\n{1}\nPřehrajete ho příkazem: skyring-cli replay SLOŽKA --out SOUBOR"),
                             where)
                    : Format(Tr("Hlášení o chybě je ve složce\n{1}\nPřehrajete ho příkazem: skyring-cli replay SLOŽKA --out SOUBOR\n"
                                "(Obrázek obrazovky screen.png se nepodařilo zapsat.)"),
                             where));
}


}  // namespace skyring::screen
