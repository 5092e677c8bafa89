// The open and save dialogs. See file_dialog.h.
#include "screen/file_dialog.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "imgui_internal.h"
#include "panels/saved_game_choice.h"
#include "screen/message_box.h"
#include "screen/screen.h"
#include "world/language.h"

namespace skyring::screen {

namespace fs = std::filesystem;

FileDialog::FileDialog(Mode mode, std::string folder, std::vector<std::string> first)
    : ModalWindow(mode == Mode::Open ? Say("Nahrát hru") : Say("Uložit hru")), mode_(mode), folder_(std::move(folder)),
      first_(std::move(first)) {
    // The folder is listed at once, so the first frame already shows its files.
    Refresh();
}

// Rebuilds the list from nothing: only regular files of folder_ that IsGameOwnFile does not claim,
// sorted by name. The error_code overload reports an unreadable or missing folder instead of
// throwing, and the list stays empty.
void FileDialog::Refresh() {
    files_.clear();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        if (!entry.is_regular_file(error) || IsGameOwnFile(entry.path().string())) continue;
        files_.push_back(entry.path().filename().string());
    }
    std::sort(files_.begin(), files_.end());
}

void FileDialog::SetName(const std::string& name) {
    // A longer name is cut to 255 characters, and the last byte is set by hand because strncpy
    // leaves out the terminator when it cuts.
    std::strncpy(name_, name.c_str(), sizeof(name_) - 1);
    name_[sizeof(name_) - 1] = 0;
    // A name field being edited keeps its own copy of the text and would write it back.
    nameSetOutside_ = true;
}

void FileDialog::Draw(Screen& screen) {
    ImGui::TextUnformatted(Format(Tr("Složka: {1}"), fs::absolute(folder_).lexically_normal().string()).c_str());
    ImGui::BeginChild("soubory", ImVec2(0, -70), true);
    for (const auto& path : first_) {
        // Chosen by its full path: it lies outside the dialog's folder.
        const std::string shown = fs::path(path).parent_path().filename().string() + "/" + fs::path(path).filename().string();
        // The row is marked when name_ holds exactly this full path, so typing the same path by
        // hand marks it too.
        if (ImGui::Selectable(shown.c_str(), path == name_, ImGuiSelectableFlags_AllowDoubleClick)) {
            SetName(path);
            // A double click accepts through Defer rather than here, since Accept may ask a
            // question and close the window in the middle of drawing the list.
            if (ImGui::IsMouseDoubleClicked(0)) screen.Defer([this, &screen] { Accept(screen); });
        }
        screen.RememberItem("soubor:" + shown);
    }
    if (!first_.empty()) ImGui::Separator();
    for (const auto& file : files_) {
        bool selected = file == name_;
        if (ImGui::Selectable(file.c_str(), selected, ImGuiSelectableFlags_AllowDoubleClick)) {
            SetName(file);
            if (ImGui::IsMouseDoubleClicked(0)) screen.Defer([this, &screen] { Accept(screen); });
        }
        screen.RememberItem("soubor:" + file);
    }
    // The note depends only on the folder's own files, so it shows even when autosaves are listed
    // above the line.
    if (files_.empty()) ImGui::TextDisabled("%s", Tr("(žádné soubory)"));
    ImGui::EndChild();
    ImGui::TextUnformatted(Tr("Název souboru:"));
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1);
    // When SetName changed name_ this frame, the field is made inactive so that InputText reads
    // the new text instead of writing its old edit buffer back. Otherwise focus goes to the field
    // only when the window first appears.
    if (nameSetOutside_) {
        if (ImGui::GetActiveID() == ImGui::GetID("##nazev")) ImGui::ClearActiveID();
        nameSetOutside_ = false;
    } else if (ImGui::IsWindowAppearing()) {
        ImGui::SetKeyboardFocusHere();
    }
    // With EnterReturnsTrue, entered is true only when Enter is pressed in the field, and Enter
    // then accepts just like the button.
    bool entered = ImGui::InputText("##nazev", name_, sizeof(name_), ImGuiInputTextFlags_EnterReturnsTrue);
    screen.RememberItem("Název souboru");
    if (!problem_.empty()) ImGui::TextColored(ImVec4(1, 0.5f, 0.4f, 1), "%s", problem_.c_str());
    if (screen.Button(mode_ == Mode::Open ? Tr("Otevřít") : Tr("Uložit"), ImVec2(110, 0)) || entered)
        screen.Defer([this, &screen] { Accept(screen); });
    ImGui::SameLine();
    if (screen.Button(Tr("Storno"), ImVec2(110, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) {
        // An empty chosen_ is how callers recognise a cancelled dialog.
        chosen_.clear();
        Close();
    }
}

// CheckSavedGameChoice judges folder_ and name_. A problem is shown under the field and the dialog
// stays open; declining to replace an existing file also keeps it open. Only a choice that passes
// both checks sets chosen_ and closes.
void FileDialog::Accept(Screen& screen) {
    const SavedGameChoice choice =
        CheckSavedGameChoice(mode_ == Mode::Open ? SavedGameDialog::Open : SavedGameDialog::Save, folder_, name_);
    if (!choice.Problem.empty()) {
        problem_ = choice.Problem;
        return;
    }
    if (choice.Replaces && !AskQuestion(screen, Format(Tr("Soubor \"{1}\" už existuje. Chcete ho přepsat?"), choice.Name))) return;
    chosen_ = choice.Path;
    Close();
}

}  // namespace skyring::screen
