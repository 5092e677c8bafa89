// The settings window. See settings_window.h.
#include "screen/settings_window.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "screen/main_window.h"
#include "screen/message_box.h"
#include "session/perform_action.h"

namespace skyring::screen {

namespace {

// The check boxes' captions, by switch number; the player sees them exactly so (the two boxes
// of the computer players' group have always been captioned with their control names).
const char* const Captions[LastWindowSwitch + 1] = {
    "",
    "Zobrazovat základní informace o vykreslování",
    "Zobrazovat pokročilé info o vykreslování",
    "Hudební doprovod",
    "Hlásit úmrtí jednotky",
    "Hlásit přerušení změny ve výrobě budov",
    "Hlásit úmrtí nepřítele",
    "Zpocatku odhalit celou mapu",
    "Trvale vse videt  ( je videt pohyb vseho a vsech )",
    "Hlásit informace o poklesu poctu obyvatel mest",
    "Aktualizovat minimapu kazde kolo (prodluzuje tah)",
    "Při ukládání hry zapisovat info do souboru LOG.txt ",
    "Zobrazovat ve meste cheatovaci menu na rychlou vystavbu",
    "Nápověda ve hře ",
    "Podávat infomace o zvolené jednotce ve městě ",
    "Podávat informace o správě paměti pro města",
    "Spouštět program ve Fullscreen módu",
    "Snížení nároku na procesor  - vykreslovat jen při změnách",
    "Při atomovém výbuchu maximum vykreslení (doporučeno) ",
    "CheckBox19",
    "CheckBox20",
    "Zobrazovat hlasky o nepresnostech (problemech)",
    "Zobrazovat hlasky o \"vyresenych\" problemech",
    "Zobrazovat informace o důležitých okamžicích",
    "Zobrazovat ladící tlačítka a výpisy",
    "Náhodné události ",
};

// A whole number for a 16-bit field, or an explanation.
bool ParseNumber(const char* text, uint16_t& value) {
    errno = 0;
    char* end = nullptr;
    long long n = std::strtoll(text, &end, 10);
    while (end && *end == ' ') ++end;
    if (end == text || (end && *end) || errno != 0 || n < 0 || n > 65535) return false;
    value = uint16_t(n);
    return true;
}

}  // namespace

const char* SettingsCheckBoxCaption(int n) { return n >= 1 && n <= LastWindowSwitch ? Captions[n] : ""; }

SettingsWindow::SettingsWindow(MainWindow& mainWindow) : ModalWindow("NASTAVENÍ"), main_(mainWindow) {
    // On opening the boxes and fields show the settings as they are.
    const Settings& s = main_.World().Options;
    for (int n = 1; n <= LastWindowSwitch; ++n) checked_[n] = s.Switches[n] == 1;
    SetTimerText(std::to_string(s.Numbers[NumberMapTimerInterval]));
    SetSecondText(std::to_string(s.Numbers[NumberSecond]));
    uint16_t size = s.Numbers[NumberMapViewSize];
    resolution_ = size == 1 ? 1 : size == 2 ? 2 : 0;
}

void SettingsWindow::SetTimerText(const std::string& text) {
    std::strncpy(timer_, text.c_str(), sizeof(timer_) - 1);
}

void SettingsWindow::SetSecondText(const std::string& text) {
    std::strncpy(second_, text.c_str(), sizeof(second_) - 1);
}

void SettingsWindow::DrawCheckBox(Screen& screen, int n, bool indent) {
    if (indent) ImGui::Indent(24);
    std::string label = std::string(Captions[n]) + "##cb" + std::to_string(n);
    if (ImGui::Checkbox(label.c_str(), &checked_[n]) && n == SwitchMusic) {
        // Music reacts at once, without closing the window.
        action::ChangeSettings music{main_.World().Options};
        music.Options.Switches[SwitchMusic] = checked_[n] ? 1 : 0;
        screen.Defer([this, music] { PerformAction(main_.World(), music); });
    }
    screen.RememberItem("Switch" + std::to_string(n));
    if (indent) ImGui::Unindent(24);
}

void SettingsWindow::Draw(Screen& screen) {
    auto group = [&](const char* caption) {
        ImGui::Spacing();
        ImGui::TextColored(ImVec4(0.95f, 0.80f, 0.45f, 1), "%s", caption);
        ImGui::Separator();
    };
    // Two side-by-side panes (the old window's layout): basic and advanced on the left, the
    // debugging group and the numbers on the right.
    ImGui::BeginChild("vlevo", ImVec2(430, -28));
    group("Základní nastavení :");
    for (int n : {SwitchMusic, SwitchReportUnitDeath, SwitchReportProductionChange, SwitchHelpInGame,
                  SwitchImportantMoments, SwitchRandomEvents})
        DrawCheckBox(screen, n);
    group("Pokročilé nastavení :");
    for (int n : {SwitchDrawingInfo, SwitchAdvancedDrawingInfo, SwitchMinimapEveryTurn, SwitchFullScreen, SwitchRenderOnChange})
        DrawCheckBox(screen, n);
    // The explosion's drawing belongs to drawing on changes and shows only while that is checked.
    if (checked_[SwitchRenderOnChange]) DrawCheckBox(screen, SwitchNuclearMaxDrawing, true);
    group("Nastavení umělé inteligence :");
    for (int n : {SwitchAiSpareA, SwitchAiSpareB}) DrawCheckBox(screen, n);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("vpravo", ImVec2(0, -28));
    group("Ladící (cheatovací) nastavení :");
    for (int n : {SwitchReportEnemyDeath, SwitchRevealMap, SwitchSeeEverything, SwitchPopulationMessages, SwitchWriteLog,
                  SwitchQuickBuild, SwitchCityUnitMessages, SwitchCityMemoryMessages, SwitchInaccuracyMessages,
                  SwitchSolvedProblemMessages, SwitchDebugMenus})
        DrawCheckBox(screen, n);
    ImGui::Spacing();
    ImGui::Text("Časovač mapy tikne každých (ms)  : ");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90);
    ImGui::InputText("##timer", timer_, sizeof(timer_));
    screen.RememberItem("timer");
    ImGui::Text("XXXXX");
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90);
    ImGui::InputText("##second", second_, sizeof(second_));
    screen.RememberItem("second");
    ImGui::Spacing();
    ImGui::Text("Rozlišení :");
    ImGui::RadioButton("800x600", &resolution_, 1);
    screen.RememberItem("800x600");
    ImGui::SameLine();
    ImGui::RadioButton("1280x1024", &resolution_, 2);
    screen.RememberItem("1280x1024");
    ImGui::EndChild();
    ImGui::TextDisabled("Změny se uloží zavřením okna.");
}

void SettingsWindow::OnCloseBox(Screen& screen) {
    // Closing: the switches first, then the numbers; a bad number keeps the window open
    // with the switches already stored, as the window always did.
    GameWorld& world = main_.World();
    action::ChangeSettings stored{world.Options};
    Settings& s = stored.Options;
    for (int n = 1; n <= LastWindowSwitch; ++n) s.Switches[n] = checked_[n] ? 1 : 0;
    uint16_t timer = 0, second = 0;
    std::string problem;
    if (!ParseNumber(timer_, timer))
        problem = "'" + std::string(timer_) + "' is not a valid integer value (Časovač mapy: celé číslo 0 až 65535)";
    else if (!ParseNumber(second_, second))
        problem = "'" + std::string(second_) + "' is not a valid integer value (XXXXX: celé číslo 0 až 65535)";
    if (problem.empty()) {
        s.Numbers[NumberMapTimerInterval] = timer;
        s.Numbers[NumberSecond] = second < 2 ? 2 : second;
        if (resolution_ == 1 || resolution_ == 2) s.Numbers[NumberMapViewSize] = uint16_t(resolution_);
    }
    if (s.Switches != world.Options.Switches || s.Numbers != world.Options.Numbers) PerformAction(world, stored);
    if (!problem.empty()) {
        world.UI().Error(problem);
        return;
    }
    Close();
}

}  // namespace skyring::screen
