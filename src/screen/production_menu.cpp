// The production menu. See production_window.h.
#include "screen/production_menu.h"

#include <string>

#include "screen/main_window.h"
#include "screen/picture_widgets.h"
#include "session/perform_action.h"
#include "session/play_session.h"
#include "world/language.h"

namespace skyring::screen {

namespace {

// The names of a city's queue, entry 1 on, in the player's language.
std::vector<std::string> QueueLines(const GameWorld& world, int city) {
    std::vector<std::string> lines;
    if (city < 1 || city >= int(world.Cities.size())) return lines;
    const auto& queue = world.Cities[city].Queue;
    for (size_t i = 1; i < queue.size(); ++i) {
        const auto& entry = queue[i];
        if (entry.ItemKind == QueueUnit && world.ValidUnitType(entry.Item))
            lines.push_back(TrName(world.Rules.UnitTypes[entry.Item].Name));
        else if (entry.ItemKind == QueueBuilding && entry.Item < world.Rules.CityBuildingTypes.size())
            lines.push_back(TrName(world.Rules.CityBuildingTypes[entry.Item].Name));
        else
            lines.push_back("?");
    }
    return lines;
}

}  // namespace

ProductionMenu::ProductionMenu(MainWindow& mainWindow)
    : ModalWindow(Say("Nabídka možné výroby v tomto městě")), main_(mainWindow) {
    // The menu the recorded actions work on is the session's; the window shows a copy of it.
    PerformAction(mainWindow.World(), action::ProductionOpen{});
    menu_ = SessionOf(mainWindow.World()).Menu;
}

void ProductionMenu::Draw(Screen& screen) {
    GameWorld& world = main_.World();
    // The language changed while the menu was open: its texts are worded again from its state.
    if (wordedIn_ != CurrentLanguage()) {
        ShowProductionMenuTexts(world, menu_);
        wordedIn_ = CurrentLanguage();
    }
    // One line per entry of the production list.
    ImGui::BeginGroup();
    ImGui::TextUnformatted(Tr("Můžete stavět :"));
    ImGui::BeginChild("ProductionList", ImVec2(300, 420), true);
    for (int line = 0; line < int(menu_.Lines.size()); ++line) {
        ImGui::PushID(line);
        if (ImGui::Selectable(menu_.Lines[line].c_str(), menu_.SelectedLine == line))
            SelectProductionLine(world, menu_, line);
        screen.RememberItem("ProductionList:" + std::to_string(line));
        ImGui::PopID();
    }
    ImGui::EndChild();
    ImGui::EndGroup();

    ImGui::SameLine();
    ImGui::BeginGroup();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 500);
    ImGui::TextUnformatted(menu_.Name.c_str());
    // The unit picture (128 x 64); a building clears the area.
    const Picture* picture = menu_.UnitPicture > 0 ? main_.Assets().Units.Get(size_t(menu_.UnitPicture)) : nullptr;
    PictureInBox(screen, picture, ImVec2(128, 64), 1.0f);
    ImGui::TextUnformatted(menu_.Attack.c_str());
    ImGui::TextUnformatted(menu_.Defence.c_str());
    ImGui::TextUnformatted(menu_.Health.c_str());
    if (!menu_.Moves.empty()) ImGui::TextUnformatted(menu_.Moves.c_str());
    ImGui::TextUnformatted(menu_.Price.c_str());
    ImGui::TextUnformatted(menu_.Description.c_str());
    ImGui::TextUnformatted(menu_.Pollution.c_str());
    ImGui::PopTextWrapPos();
    ImGui::Spacing();
    ImGui::Separator();
    if (menu_.City == 0) {
        ImGui::TextUnformatted(Tr("Zde nestoji zadne mesto"));
    } else {
        ImGui::TextUnformatted(Tr("Fronta výstavby :"));
        ImGui::BeginChild("Queue", ImVec2(300, 140), true);
        for (const std::string& line : QueueLines(world, menu_.City)) ImGui::TextUnformatted(line.c_str());
        ImGui::EndChild();
    }
    ImGui::EndGroup();

    ImGui::Spacing();
    // The buttons call the engine after the frame: they may show messages and questions.
    auto press = [this](auto button) {
        button.Line = menu_.SelectedLine;
        PerformAction(main_.World(), button);
        menu_ = SessionOf(main_.World()).Menu;
    };
    if (!menu_.ShowCancel) {
        if (screen.Button(Tr("Začít stavět"), ImVec2(150, 0))) screen.Defer([press] { press(action::ProductionStart{}); });
    } else {
        if (screen.Button(Tr("Stornuj vyrobu"), ImVec2(150, 0))) screen.Defer([press] { press(action::ProductionCancel{}); });
    }
    ImGui::SameLine();
    if (screen.Button(Tr("Přidat do fronty"), ImVec2(150, 0))) screen.Defer([press] { press(action::ProductionQueue{}); });
    ImGui::SameLine();
    if (screen.Button(Tr("Zavřít okno"), ImVec2(150, 0))) Close();
}

void ShowProductionMenu(MainWindow& mainWindow) {
    ProductionMenu window(mainWindow);
    mainWindow.GetScreen().RunModal(window);
    PerformAction(mainWindow.World(), action::ProductionClose{});
}

}  // namespace skyring::screen
