// NewMapWindow, "Nastavení nové mapy": the new-map window. Every field of the human player, the
// computer players and the map; "OK" builds the new world through the engine's StartNewGame,
// "Storno" leaves the world as it was. The players are prepared in the window's own copy
// (NewGameSettings) and reach the world only on "OK". Opened for the map editor it hides the
// player fields and makes an empty field to paint on.
#pragma once

#include <string>

#include "screen/modal_window.h"
#include "setup/new_game.h"

namespace skyring::screen {

class MainWindow;

class NewMapWindow : public ModalWindow {
public:
    NewMapWindow(MainWindow& mainWindow, bool mapEditor);

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(940, 640); }
    bool Started() const { return started_; }
    NewGameSettings& Fields() { return s_; }

    // The field commits a player makes by typing and leaving a field (tests call them too).
    void CommitComputerCount(int64_t count);
    void CommitSelectedComputer(int64_t number);
    void CommitHumanRace(int64_t race);
    void CommitComputerRace(int64_t race);
    void PressOk();  // "OK"

private:
    int swatches_ = 0;  // the colour swatches drawn this frame (each needs its own id)
    void DrawHuman(Screen& screen);
    void DrawComputers(Screen& screen);
    void DrawMap(Screen& screen);
    void DrawFlag(Screen& screen, int64_t typed);
    // A number field: true when the player finished an edit (left the field or pressed Enter).
    bool NumberField(Screen& screen, const char* caption, const char* id, int64_t& value);

    MainWindow& main_;
    bool editor_;
    NewGameSettings s_;
    bool started_ = false;
    // What the fields with rules behind them show, until the rule has taken the value.
    int64_t countTyped_ = 7, selectedTyped_ = 1, computerFlagTyped_ = 2, aggressionTyped_ = 0;
    int64_t techTyped_ = 1, computerMoneyTyped_ = 10000;
    char computerName_[128]{}, computerNation_[128]{};
    char humanName_[128]{}, humanNation_[128]{};
};

}  // namespace skyring::screen
