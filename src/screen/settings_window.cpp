// The settings window. See settings_window.h.
#include "screen/settings_window.h"

#include <cstring>

#include "screen/main_window.h"
#include "screen/message_box.h"
#include "session/perform_action.h"

namespace skyring::screen {

// The window's title is the phrase given to ModalWindow; the fields start from the game's current
// options, and prefs_ is a working copy of the main window's preferences that OnCloseBox compares
// against the originals.
SettingsWindow::SettingsWindow(MainWindow& mainWindow)
    : ModalWindow(Say("NASTAVENÍ")), main_(mainWindow), fields_(OpenSettingsWindow(mainWindow.World().Options)),
      prefs_(mainWindow.Prefs()) {
    SetTimerText(fields_.TimerInterval);
    SetSecondText(fields_.Second);
}

// timer_ is zero-initialised and strncpy writes at most sizeof(timer_) - 1 = 31 bytes, so the last
// byte always stays a terminator; longer text is cut to 31 characters.
void SettingsWindow::SetTimerText(const std::string& text) {
    std::strncpy(timer_, text.c_str(), sizeof(timer_) - 1);
}

// Same bound as SetTimerText: at most 31 bytes copied, so the zero-initialised final byte keeps
// second_ terminated.
void SettingsWindow::SetSecondText(const std::string& text) {
    std::strncpy(second_, text.c_str(), sizeof(second_) - 1);
}

void SettingsWindow::DrawCheckBox(Screen& screen, int n, bool indent) {
    if (!SettingsCheckBoxShown(n)) return;
    if (indent) ImGui::Indent(24);
    // "###cb" plus the number gives ImGui an ID that ignores the caption, so the check box keeps
    // its identity when the language, and so the caption, changes.
    std::string label = std::string(SettingsCheckBoxCaption(n)) + "###cb" + std::to_string(n);
    if (ImGui::Checkbox(label.c_str(), &fields_.Switches[n]) && n == SwitchMusic) {
        // Music reacts at once, without closing the window.
        action::ChangeSettings music{main_.World().Options};
        music.Options.Switches[SwitchMusic] = fields_.Switches[n] ? 1 : 0;
        // Deferred to run after the frame; the lambda holds its own copy of the action, so later
        // clicks in the same frame do not alter it.
        screen.Defer([this, music] { PerformAction(main_.World(), music); });
    }
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", SettingsCheckBoxTooltip(n));
    screen.RememberItem("Switch" + std::to_string(n));
    if (indent) ImGui::Unindent(24);
}

// The language changes as soon as it is clicked, and is kept in the preferences at once: the
// window itself, and everything behind it, is drawn in the new language from the next frame.
void SettingsWindow::DrawLanguageChoice(Screen& screen) {
    struct Choice {
        Language Value;
        const char* Caption;
        const char* Id;
    };
    const Choice choices[] = {{Language::Czech, TrLater("Čeština"), "LanguageCzech"},
                              {Language::English, TrLater("English"), "LanguageEnglish"}};
    ImGui::Text("%s", Tr("Jazyk :"));
    for (const Choice& choice : choices) {
        ImGui::SameLine();
        const std::string label = std::string(Tr(choice.Caption)) + "###" + choice.Id;
        // RadioButton also reports a click on the button already chosen; the second test keeps
        // such a click from setting the preferences again.
        if (ImGui::RadioButton(label.c_str(), CurrentLanguage() == choice.Value) && CurrentLanguage() != choice.Value) {
            Preferences chosen = main_.Prefs();
            chosen.ChosenLanguage = choice.Value;
            // prefs_ gets the new language too, so that if OnCloseBox later writes prefs_ back it
            // does not restore the old language.
            prefs_.ChosenLanguage = choice.Value;
            // Deferred so the language changes between frames, not while this frame is being drawn
            // in the old one.
            screen.Defer([this, chosen] { main_.SetPrefs(chosen); });
        }
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Tr("Jazyk textů hry; uložené hry ani soubory se s ním nemění."));
        screen.RememberItem(choice.Id);
    }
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
    group(Tr("Základní nastavení :"));
    for (int n : {SwitchMusic, SwitchReportUnitDeath, SwitchReportProductionChange, SwitchHelpInGame,
                  SwitchImportantMoments, SwitchRandomEvents})
        DrawCheckBox(screen, n);
    group(Tr("Pokročilé nastavení :"));
    for (int n : {SwitchDrawingInfo, SwitchAdvancedDrawingInfo, SwitchMinimapEveryTurn, SwitchFullScreen, SwitchRenderOnChange})
        DrawCheckBox(screen, n);
    // The explosion's drawing belongs to drawing on changes and shows only while that is checked.
    if (fields_.Switches[SwitchRenderOnChange]) DrawCheckBox(screen, SwitchNuclearMaxDrawing, true);
    group(Tr("Předvolby :"));
    ImGui::Checkbox((std::string(Tr("Zprávy jako oznámení v rohu mapy")) + "###PrefNotices").c_str(), &prefs_.Notices);
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%s", Tr("Zprávy, které jen oznamují, se ukážou v rohu mapy a samy zmizí; vypnuto: každá v okně s OK."));
    screen.RememberItem("PrefNotices");
    ImGui::Checkbox((std::string(Tr("Přehled měsíce po konci kola")) + "###PrefMonthReport").c_str(), &prefs_.MonthReport);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Tr("Po konci kola ukáže, co se vám za měsíc stalo."));
    screen.RememberItem("PrefMonthReport");
    DrawLanguageChoice(screen);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("vpravo", ImVec2(0, -28));
    group(Tr("Ladící (cheatovací) nastavení :"));
    for (int n : {SwitchReportEnemyDeath, SwitchRevealMap, SwitchSeeEverything, SwitchPopulationMessages, SwitchWriteLog,
                  SwitchQuickBuild, SwitchCityUnitMessages, SwitchCityMemoryMessages, SwitchInaccuracyMessages,
                  SwitchSolvedProblemMessages, SwitchDebugMenus})
        DrawCheckBox(screen, n);
    ImGui::Spacing();
    ImGui::Text("%s", Tr("Časovač mapy tikne každých (ms)  : "));
    ImGui::SameLine();
    ImGui::SetNextItemWidth(90);
    ImGui::InputText("##timer", timer_, sizeof(timer_));
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Tr(TimerTooltip));
    screen.RememberItem("timer");
    ImGui::Spacing();
    ImGui::Text("%s", Tr("Rozlišení :"));
    // Resolution holds 1 for 800x600 and 2 for 1280x1024.
    ImGui::RadioButton("800x600", &fields_.Resolution, 1);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Tr(ResolutionTooltip));
    screen.RememberItem("800x600");
    ImGui::SameLine();
    ImGui::RadioButton("1280x1024", &fields_.Resolution, 2);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Tr(ResolutionTooltip));
    screen.RememberItem("1280x1024");
    ImGui::EndChild();
    ImGui::TextDisabled("%s", Tr("Změny se uloží zavřením okna."));
}

void SettingsWindow::OnCloseBox(Screen& screen) {
    GameWorld& world = main_.World();
    // The text buffers are copied back into the fields only here, so CloseSettingsWindow sees what
    // the player typed.
    fields_.TimerInterval = timer_;
    fields_.Second = second_;
    Phrase problem;
    // CloseSettingsWindow returns the options to store and fills problem when a field cannot be
    // taken.
    const action::ChangeSettings stored{CloseSettingsWindow(world.Options, fields_, problem)};
    // The action is performed only when switches or numbers actually differ, so closing an
    // unchanged window performs none; it runs even when problem is set, before the error is shown.
    if (stored.Options.Switches != world.Options.Switches || stored.Options.Numbers != world.Options.Numbers)
        PerformAction(world, stored);
    if (!problem.Empty()) {
        world.UI().Error(problem);
        // Returning before Close keeps the window open so the named field can be corrected.
        return;
    }
    // Our preferences are no setting of the game: kept in their own file, never recorded.
    if (prefs_.Notices != main_.Prefs().Notices || prefs_.MonthReport != main_.Prefs().MonthReport) main_.SetPrefs(prefs_);
    Close();
}

}  // namespace skyring::screen
