// The engine's user interface port on the screen: messages that only inform as notices (or boxes,
// as the preferences say), errors and questions as modal windows (the engine's call returns when
// the player has closed them), the information, combat and city windows, and the map timer and
// minimap of the main window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screen/message_box.h"
#include "world/user_interface.h"

namespace skyring::screen {

class MainWindow;

class ScreenUserInterface : public UserInterface {
public:
    explicit ScreenUserInterface(MainWindow& mainWindow) : main_(mainWindow) {}

    void Message(const Phrase& text) override;
    void Warning(const Phrase& text) override;
    void Error(const Phrase& text) override;
    bool Ask(const Phrase& text) override;
    void ShowInformation(int picture, const Phrase& text) override;
    void OpenCombat(GameWorld& world) override;
    void SetMapTimer(bool enabled) override;
    void SetMapTimerInterval(int milliseconds) override;
    void RedrawMinimap(int width, int height) override;
    void RefreshCityWindow() override;

    // Every box shown, as "INFO: text", "WARNING: ...", "ERROR: ...", "ASK: ...",
    // "INFORMATION <n>: ..." (the newest 1000): tests and the message log read it.
    const std::vector<std::string>& History() const { return history_; }
    bool HistoryContains(const std::string& fragment) const;

private:
    void Remember(std::string line);
    void Inform(MessageKind kind, const Phrase& text);

    MainWindow& main_;
    std::vector<std::string> history_;
};

}  // namespace skyring::screen
