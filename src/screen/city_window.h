// CityWindow, "Povrch": the square and city window. Shows the selected square (terrain, owners,
// building, player 1's units there with paging, the builder orders) and, when a city stands
// there, the city: its work area with the workers, the specialist groups, stores and growth,
// production with its progress, queue and buildings. Opened by Enter or a left click on the map.
#pragma once

#include <functional>
#include <string>

#include "panels/city_window.h"
#include "screen/modal_window.h"

namespace skyring::screen {

class MainWindow;

// The work-area picture is drawn at twice the size of its click zones, so that a square's
// terrain can be made out; a click is halved before it is looked up.
constexpr int WorkAreaScale = 2;
constexpr int WorkAreaSide = 150 * WorkAreaScale;

class CityWindow : public ModalWindow {
public:
    explicit CityWindow(MainWindow& mainWindow);
    ~CityWindow() override;

    void Draw(Screen& screen) override;
    ImVec2 InitialSize() const override { return ImVec2(980, 700); }

    // Opening again: the window shows the world as it is now (after every change).
    void Rebuild();

    // What the window showed in its last frame.
    const CityWindowTexts& Texts() const { return texts_; }
    const SquareBuildingTexts& BuildingTexts() const { return buildingTexts_; }
    // The state kept between openings: picked worker, unit page, shown units.
    static CityWindowState& State();

private:
    void DrawSquareColumn(Screen& screen);
    void DrawCityColumn(Screen& screen, int city);
    void DrawProductionColumn(Screen& screen, int city);
    void DrawWorkArea(Screen& screen, int city);
    void DrawProgressPicture(Screen& screen, int city);
    void DrawUnits(Screen& screen);
    void DrawQuickBuilding(Screen& screen, int city);
    // Runs an engine operation after the frame (it may ask or tell), then rebuilds.
    void Later(Screen& screen, std::function<void()> work);

    MainWindow& main_;
    CityWindowTexts texts_;
    SquareBuildingTexts buildingTexts_;
    int quickBuildEntry_ = 0;  // 1-based entry of the quick-building list; 0 none
    int clickedX_ = 0, clickedY_ = 0;  // the square of the last work-area click
};

void OpenCityWindowOnScreen(MainWindow& mainWindow);
// The engine's RefreshCityWindow: an open city window shows the world as it is now.
void RefreshOpenCityWindow();

}  // namespace skyring::screen
