// The new-map window. See new_map_window.h.
#include "screen/new_map_window.h"

#include <cstring>

#include "screen/main_window.h"
#include "screen/message_box.h"
#include "world/saturating.h"
#include "world/language.h"
#include "world/nation_colours.h"

namespace skyring::screen {

namespace {

void CopyText(char* target, size_t size, const std::string& text) {
    // Truncates to size - 1 characters and always terminates, so size must be at least 1.
    std::strncpy(target, text.c_str(), size - 1);
    target[size - 1] = 0;
}

// A race's caption as the new-game rules keep it (the race's Czech name, or the caption of a
// race the rules do not have), in the player's language.
std::string RaceCaption(const std::string& caption) {
    // The placeholder for an unknown race has its own translation; any other caption is translated
    // as a name.
    return caption == UnknownRaceCaption.Czech() ? UnknownRaceCaption.Shown() : TrName(caption);
}

}  // namespace

NewMapWindow::NewMapWindow(MainWindow& mainWindow, bool mapEditor) : ModalWindow(Say("Nastavení nové mapy")), main_(mainWindow), editor_(mapEditor) {
    GameWorld& world = main_.World();
    // The settings copy is prepared from the world (empty players for the editor). The typed
    // fields start from it, and selecting the current computer fills the computer pane's buffers.
    s_ = mapEditor ? PrepareMapEditor(world) : PrepareNewGame(world);
    countTyped_ = s_.ComputerCount;
    selectedTyped_ = s_.SelectedComputer;
    CopyText(humanName_, sizeof(humanName_), ShownName(s_.HumanName));
    CopyText(humanNation_, sizeof(humanNation_), ShownName(s_.HumanNation));
    CommitSelectedComputer(s_.SelectedComputer);
}

bool NewMapWindow::NumberField(Screen& screen, const char* caption, const char* id, int64_t& value) {
    ImGui::TextUnformatted(caption);
    // The map pane is narrower than the players' pane.
    ImGui::SameLine(ImGui::GetWindowWidth() < 450 ? 180.0f : 330.0f);
    ImGui::SetNextItemWidth(110);
    ImGui::InputScalar(id, ImGuiDataType_S64, &value, nullptr, nullptr, "%lld");
    screen.RememberItem(id);
    // True only once the field loses focus or Enter is pressed after a change. Typing updates the
    // value every frame, but rules run once per finished edit.
    return ImGui::IsItemDeactivatedAfterEdit();
}

void NewMapWindow::DrawFlag(Screen& screen, int64_t typed) {
    // The nation's colour as the map, its labels, the minimap and the overview show it.
    const uint16_t flag = FlagFromField(main_.World(), typed);
    const NationColour c = NationColourOf(flag);
    ImGui::SameLine();
    // The counter is reset at the start of Draw, so each swatch keeps the same id from frame to
    // frame.
    const std::string id = "##flagcolour" + std::to_string(swatches_++);
    ImGui::ColorButton(id.c_str(), ImVec4(c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, 1),
                       ImGuiColorEditFlags_NoTooltip | ImGuiColorEditFlags_NoDragDrop, ImVec2(48, 20));
    screen.RememberItem(id);
}

void NewMapWindow::DrawHuman(Screen& screen) {
    ImGui::TextColored(ImVec4(0.95f, 0.80f, 0.45f, 1), "%s", Tr(" NASTAVENÍ LIDSKÉHO HRÁČE :  "));
    ImGui::Separator();
    ImGui::TextUnformatted(Tr(" Jméno hráče : "));
    ImGui::SameLine(330);
    ImGui::SetNextItemWidth(200);
    // InputText is true on each change, so the name is stored on every keystroke, unlike the
    // number fields.
    if (ImGui::InputText("##humanname", humanName_, sizeof(humanName_))) s_.HumanName = StoredPlayerName(humanName_);
    ImGui::TextUnformatted(Tr(" Název národa :"));
    ImGui::SameLine(330);
    ImGui::SetNextItemWidth(200);
    if (ImGui::InputText("##humannation", humanNation_, sizeof(humanNation_))) s_.HumanNation = StoredPlayerName(humanNation_);
    // Only the race has a rule behind it; the flag and money below are written straight into the
    // settings.
    if (NumberField(screen, Tr(" Rasa číslo : "), "##humanrace", s_.HumanRace)) CommitHumanRace(s_.HumanRace);
    ImGui::SameLine();
    ImGui::TextColored(ImVec4(0.7f, 0.85f, 1, 1), "%s", RaceCaption(s_.HumanRaceCaption).c_str());
    NumberField(screen, Tr(" Vlaječka číslo : "), "##humanflag", s_.HumanFlag);
    DrawFlag(screen, s_.HumanFlag);
    NumberField(screen, Tr(" Počáteční finance : "), "##humanmoney", s_.HumanMoney);
}

void NewMapWindow::DrawComputers(Screen& screen) {
    ImGui::Spacing();
    ImGui::TextColored(ImVec4(0.95f, 0.80f, 0.45f, 1), "%s", Tr(" NASTAVENÍ PC HRÁČŮ :  "));
    ImGui::Separator();
    if (NumberField(screen, Tr(" - Počáteční počet PC hráčů na planetě Zemi : "), "##count", countTyped_))
        CommitComputerCount(countTyped_);
    if (NumberField(screen, Tr(" Nastavení hráče číslo : "), "##selected", selectedTyped_))
        CommitSelectedComputer(selectedTyped_);
    ImGui::SameLine();
    // The arrows step from the committed selection. A step below 1 or past the count is refused by
    // CommitSelectedComputer, and the field snaps back.
    if (screen.Button("<##prev")) CommitSelectedComputer(s_.SelectedComputer - 1);
    ImGui::SameLine();
    if (screen.Button(">##next")) CommitSelectedComputer(s_.SelectedComputer + 1);
    ImGui::SameLine();
    ImGui::TextDisabled("%s", Format(Tr("(1 až {1})"), (long long)s_.ComputerCount).c_str());

    hraciinfo& buffer = s_.EditBuffer;
    ImGui::TextUnformatted(Tr(" Jméno hráče : "));
    ImGui::SameLine(330);
    ImGui::SetNextItemWidth(200);
    if (ImGui::InputText("##pcname", computerName_, sizeof(computerName_))) buffer.Name = StoredPlayerName(computerName_);
    ImGui::TextUnformatted(Tr(" Název národa : "));
    ImGui::SameLine(330);
    ImGui::SetNextItemWidth(200);
    if (ImGui::InputText("##pcnation", computerNation_, sizeof(computerNation_))) buffer.Nation = StoredPlayerName(computerNation_);
    NumberField(screen, Tr(" Vlaječka číslo : "), "##pcflag", computerFlagTyped_);
    // Flag, aggression, technology and money are taken from their typed values every frame, not
    // only when an edit finishes.
    buffer.Flag = FlagFromField(main_.World(), computerFlagTyped_);
    DrawFlag(screen, computerFlagTyped_);
    NumberField(screen, Tr(" Agresivita :  "), "##aggression", aggressionTyped_);
    buffer.Aggression = LowByte(aggressionTyped_);
    if (NumberField(screen, Tr(" Rasa číslo : "), "##pcrace", s_.ComputerRaceTyped)) CommitComputerRace(s_.ComputerRaceTyped);
    ImGui::SameLine();
    ImGui::TextColored(ImVec4(0.7f, 0.85f, 1, 1), "%s", RaceCaption(s_.ComputerRaceCaption).c_str());
    // The longest caption of the pane breaks into two lines, so that its field stands in the
    // column of the others.
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 320.0f);
    ImGui::TextUnformatted(Tr(" Technologické zaměření (číslo technologického oboru) : "));
    ImGui::PopTextWrapPos();
    ImGui::SameLine(330.0f);
    ImGui::SetNextItemWidth(110);
    // Drawn without NumberField because its wrapped caption needs its own width; its value still
    // reaches the buffer in the same frame.
    ImGui::InputScalar("##tech", ImGuiDataType_S64, &techTyped_, nullptr, nullptr, "%lld");
    buffer.TechFocus = LowByte(techTyped_);
    NumberField(screen, Tr(" Počáteční finance : "), "##pcmoney", computerMoneyTyped_);
    buffer.Money = (long double)computerMoneyTyped_;
}

void NewMapWindow::DrawMap(Screen& screen) {
    ImGui::TextColored(ImVec4(0.95f, 0.80f, 0.45f, 1), "%s", Tr(" NASTAVENÍ MAPY : "));
    ImGui::Separator();
    GameWorld& world = main_.World();
    // Only the two sizes are checked, with a warning after the edit; the counts and extents stay
    // in the settings as typed for StartNewGame.
    if (NumberField(screen, Tr(" Velikost mapy X :  "), "##sizex", s_.MapSizeXField)) WarnAboutMapSize(world, s_.MapSizeXField);
    if (NumberField(screen, Tr(" Velikost mapy Y : "), "##sizey", s_.MapSizeYField)) WarnAboutMapSize(world, s_.MapSizeYField);
    NumberField(screen, Tr(" Počet moří :  "), "##seas", s_.Seas);
    NumberField(screen, Tr(" Rozloha moří : "), "##seaextent", s_.SeaExtent);
    NumberField(screen, Tr(" Počet pouští : "), "##deserts", s_.Deserts);
    NumberField(screen, Tr(" Rozloha pouští : "), "##desertextent", s_.DesertExtent);
    NumberField(screen, Tr(" Počet lesů : "), "##forests", s_.Forests);
    NumberField(screen, Tr(" Rozloha lesů : "), "##forestextent", s_.ForestExtent);
    NumberField(screen, Tr(" Počet planin : "), "##plains", s_.Plains);
    NumberField(screen, Tr(" Rozloha planin : "), "##plainextent", s_.PlainExtent);
    NumberField(screen, Tr(" Počet řek : "), "##rivers", s_.Rivers);
    NumberField(screen, Tr(" Počet pohoří : "), "##ranges", s_.Ranges);
}

void NewMapWindow::Draw(Screen& screen) {
    swatches_ = 0;
    if (!editor_) {
        // In the editor the players' pane is left out and the map pane takes the whole width; -40
        // keeps the bottom row for the buttons.
        ImGui::BeginChild("hraci", ImVec2(560, -40));
        DrawHuman(screen);
        DrawComputers(screen);
        ImGui::EndChild();
        ImGui::SameLine();
    }
    ImGui::BeginChild("mapa", ImVec2(0, -40));
    DrawMap(screen);
    ImGui::EndChild();
    // "OK" runs between frames, since StartNewGame may open windows of its own, including the
    // error box in PressOk.
    if (screen.Button("OK", ImVec2(120, 0))) screen.Defer([this] { PressOk(); });
    ImGui::SameLine();
    if (screen.Button(Tr("Storno"), ImVec2(120, 0))) Close();
}

void NewMapWindow::CommitComputerCount(int64_t count) {
    Phrase error;
    // On refusal the typed count snaps back to the kept one, and the error is shown between
    // frames, since this may run inside Draw.
    if (!ChangeComputerCount(main_.World(), s_, count, &error)) {
        countTyped_ = s_.ComputerCount;
        main_.GetScreen().Defer([this, error] { main_.World().UI().Error(error); });
        return;
    }
    countTyped_ = s_.ComputerCount;
    // The selection may have moved into the new range: show whom the buffer now holds.
    CommitSelectedComputer(s_.SelectedComputer);
}

void NewMapWindow::CommitSelectedComputer(int64_t number) {
    // The range is checked before the engine is asked. Any refusal puts the field back to the
    // current selection and leaves the pane's buffers as they were.
    if (number < 1 || number > s_.ComputerCount || !SelectComputerPlayer(main_.World(), s_, number)) {
        selectedTyped_ = s_.SelectedComputer;
        return;
    }
    selectedTyped_ = s_.SelectedComputer;
    const hraciinfo& b = s_.EditBuffer;
    // The names go through ShownName for display and back through StoredPlayerName, so the buffer
    // holds exactly what the fields show, as typing would store it.
    CopyText(computerName_, sizeof(computerName_), ShownName(b.Name));
    CopyText(computerNation_, sizeof(computerNation_), ShownName(b.Nation));
    s_.EditBuffer.Name = StoredPlayerName(computerName_);
    s_.EditBuffer.Nation = StoredPlayerName(computerNation_);
    // The typed fields are reloaded from the buffer, so the next frame's writes in DrawComputers
    // put the same values back.
    computerFlagTyped_ = b.Flag;
    aggressionTyped_ = b.Aggression;
    techTyped_ = b.TechFocus;
    // The players come from the game in progress, whose money may be beyond any 64-bit field.
    computerMoneyTyped_ = SaturatingCast<int64_t>(b.Money);
    s_.ComputerRaceTyped = b.Race;
}

// Both race commits hand the number to the engine unchanged; the caption beside each field is read
// from the settings every frame.
void NewMapWindow::CommitHumanRace(int64_t race) { ChangeHumanRace(main_.World(), s_, race); }

void NewMapWindow::CommitComputerRace(int64_t race) { ChangeComputerRace(main_.World(), s_, race); }

void NewMapWindow::PressOk() {
    // A count typed but not yet left still counts, as the player sees it in the field.
    if (countTyped_ != s_.ComputerCount) CommitComputerCount(countTyped_);
    Phrase error;
    // From Draw, PressOk runs through Defer, so the error box opens between frames; on failure the
    // window stays open with its fields.
    if (!StartNewGame(main_.World(), s_, &error)) {
        main_.World().UI().Error(error);
        return;
    }
    // started_ tells the caller the world was rebuilt; "Storno" closes with it still false.
    started_ = true;
    Close();
}

}  // namespace skyring::screen
