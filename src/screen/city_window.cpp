// The square and city window. See square_window.h.
//
// Index: [SECTION] opening and rebuilding, [SECTION] the square, [SECTION] the city and its
// work area, [SECTION] production, [SECTION] opening from outside.
#include "screen/city_window.h"

#include <algorithm>
#include <array>

#include "panels/map_marks.h"
#include "screen/city_window_layout.h"
#include "screen/main_window.h"
#include "screen/picture_widgets.h"
#include "screen/production_menu.h"
#include "session/perform_action.h"
#include "session/play_session.h"
#include "turn/production.h"
#include "world/language.h"

namespace skyring::screen {

namespace {

// Only one window is tracked. A newer window takes over the pointer, and a destructor clears it
// only while it still points at that window, so an older window closing cannot unregister a newer
// one.
CityWindow* openWindow = nullptr;  // the window the engine's RefreshCityWindow rebuilds

// Dim greys the building's sale and pollution details; Heading colours the section titles of every
// column.
const ImU32 Dim = IM_COL32(170, 165, 150, 255);
const ImU32 Heading = IM_COL32(235, 205, 130, 255);

// The colour push and pop must stay paired, or the heading colour would leak into the following
// text.
void HeadingText(const char* text) {
    ImGui::PushStyleColor(ImGuiCol_Text, Heading);
    ImGui::TextUnformatted(text);
    ImGui::PopStyleColor();
}

// Empty texts are skipped, so a field that does not apply to the square leaves no blank line
// behind.
void Line(const std::string& text) {
    if (!text.empty()) ImGui::TextUnformatted(text.c_str());
}

// The store of kind k (1..4) with its amount, in the player's language.
std::string StoreLine(int k, const std::string& amount) {
    // Slot 0 is a filler, so k indexes the table directly. For example, k = 3 with amount "12"
    // gives the plutonium line with {1} filled by 12.
    const char* const forms[5] = {"", Tr("Jídlo : {1}"), Tr("Práce : {1}"), Tr("Plutonium : {1}"), Tr("Vardium : {1}")};
    return Format(forms[k], amount);
}

// The worker group g (1..3) with its count.
std::string GroupLine(int g, const std::string& count) {
    // Same layout as StoreLine: slot 0 is unused, and g = 2 picks the science line.
    const char* const forms[4] = {"", Tr("Peníze: {1}"), Tr("Věda: {1}"), Tr("Štěstí: {1}")};
    return Format(forms[g], count);
}

}  // namespace

// ---- [SECTION] opening and rebuilding ------------------------------------------------------

CityWindowState& CityWindow::State() {
    // A function-local static, so every CityWindow shares one state that outlives each opening and
    // is built on the first call.
    static CityWindowState state;
    return state;
}

CityWindow::CityWindow(MainWindow& mainWindow) : ModalWindow(Say("Povrch")), main_(mainWindow) {
    // The window's state is the one the recorded actions work on.
    SessionOf(main_.World()).CityWindowStore = &State();
    PerformAction(main_.World(), action::CityWindowOpen{});
    openWindow = this;
}

CityWindow::~CityWindow() {
    // The pointer is cleared only when it still names this window, since a newer window may have
    // replaced it.
    if (openWindow == this) openWindow = nullptr;
}

void CityWindow::Rebuild() {
    // Re-reads the square's units into the shared state and drops the quick-build choice, so
    // "Postavit" stays hidden until an entry is picked again.
    ShowSquareUnits(main_.World(), State());
    quickBuildEntry_ = 0;
}

void CityWindow::Later(Screen& screen, std::function<void()> work) {
    // The deferred lambda holds this, so the window must still exist when it runs. Rebuild comes
    // after the work, so the units it reads include the work's effect.
    screen.Defer([this, work] {
        work();
        Rebuild();
    });
}

void CityWindow::Draw(Screen& screen) {
    GameWorld& world = main_.World();
    // Both text sets are rebuilt from the world on every frame, so what is drawn always matches
    // the world's current state.
    texts_ = DescribeCityWindow(world, State());
    buildingTexts_ = DescribeSquareBuilding(world);
    // The city is 0 when no game is in progress or no city stands on the selected square. The city
    // and production columns both test for 0.
    const int city = world.InProgress() ? CityOnSelectedSquare(world) : 0;

    ImGui::BeginChild("Square", ImVec2(290, 610), false);
    DrawSquareColumn(screen);
    ImGui::EndChild();
    ImGui::SameLine();
    // The city column is WorkAreaSide + 20 = 320 pixels wide, just enough for the 300-pixel work
    // area. The production column's width of 0 takes whatever is left.
    ImGui::BeginChild("City", ImVec2(WorkAreaSide + 20, 610), false);
    DrawCityColumn(screen, city);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("Production", ImVec2(0, 610), false);
    DrawProductionColumn(screen, city);
    ImGui::EndChild();

    ImGui::Separator();
    if (screen.Button(Tr("Zavřít okno"), ImVec2(150, 0)) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false))
        Close();
}

// ---- [SECTION] the square --------------------------------------------------------------------

void CityWindow::DrawSquareColumn(Screen& screen) {
    GameWorld& world = main_.World();
    const CityWindowTexts& t = texts_;
    HeadingText(Tr("Čtverec"));
    // The building's picture when there is one, else the terrain's.
    const GameAssets& assets = main_.Assets();
    const Picture* picture = nullptr;
    // The map is indexed only after the OnMap check. With no valid selection the picture stays
    // null and the box is drawn empty.
    if (world.OnMap(world.SelectedX, world.SelectedY)) {
        const udaje& square = world.Map[world.SelectedX][world.SelectedY];
        picture = assets.Terrain.Get(square.Terrain);
        // The building's picture replaces the terrain's only for codes from BuildingCity to
        // LastSquareBuilding, and only when that picture exists.
        if (square.Building >= BuildingCity && square.Building <= LastSquareBuilding && assets.Buildings.Has(square.Building))
            picture = assets.Buildings.Get(square.Building);
    }
    PictureInBox(screen, picture, ImVec2(128, 64), 2.0f);
    ImGui::SameLine();
    ImGui::BeginGroup();
    Line(t.TerrainName);
    Line(t.X);
    Line(t.Y);
    ImGui::EndGroup();
    Line(t.BuildingName);
    Line(t.Terrain);
    Line(t.SurfaceOwner);
    Line(t.BuildingOwner);
    Line(t.Building);
    Line(t.Pollution);
    Line(t.OwnerMoney);
    Line(t.UnitsLine);
    // The sale price and pollution lines are drawn only when the building has details, but the
    // money line below is drawn in every case.
    if (buildingTexts_.HasBuildingDetails) {
        ImGui::PushStyleColor(ImGuiCol_Text, Dim);
        Line(buildingTexts_.SalePrice);
        Line(buildingTexts_.PollutionOutput);
        Line(buildingTexts_.PollutionLimit);
        ImGui::PopStyleColor();
    }
    Line(buildingTexts_.Money);

    ImGui::Spacing();
    HeadingText(Tr("Stavitel"));
    // The builder orders are offered on any square. Each runs through Later, so the action happens
    // after this frame and the unit slots are re-read afterwards.
    if (screen.Button(Tr("Postavit mesto"), ImVec2(130, 0))) Later(screen, [&world] { PerformAction(world, action::FoundCity{}); });
    ImGui::SameLine();
    if (screen.Button(Tr("Postavit pole"), ImVec2(130, 0))) Later(screen, [&world] { PerformAction(world, action::BuildField{}); });
    if (screen.Button(Tr("Postavit cestu"), ImVec2(130, 0))) Later(screen, [&world] { PerformAction(world, action::BuildRoad{}); });

    ImGui::Spacing();
    DrawUnits(screen);
}

void CityWindow::DrawUnits(Screen& screen) {
    GameWorld& world = main_.World();
    CityWindowState& state = State();
    HeadingText(Tr("Vaše jednotky na čtverci"));
    // The state's unit slots are 1-based, with three shown at a time.
    for (int i = 1; i <= 3; ++i) {
        const int unit = state.ShownUnits[i];
        // An entry of 0, or an index past the unit table, marks an empty slot. Its button is still
        // drawn, without a picture, but a click on it does nothing.
        const bool shown = unit > 0 && unit < int(world.Units.size());
        const Picture* picture = shown ? main_.Assets().Units.Get(world.Units[unit].Type) : nullptr;
        ImGui::BeginGroup();
        if (PictureButton(screen, "Jednotka" + std::to_string(i), picture, ImVec2(88, 44)) && shown) {
            // The slot number is captured by value. The window closes only when the action's
            // result asks for it.
            screen.Defer([this, &world, i] {
                if (PerformAction(world, action::ChooseUnit{i}).CloseWindow) Close();
            });
        }
        std::string caption;
        if (shown && world.ValidUnitType(world.Units[unit].Type)) {
            const jednotka& u = world.Units[unit];
            caption = TrName(world.TypeOf(u).Name);
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 88);
            ImGui::TextUnformatted(caption.c_str());
            ImGui::PopTextWrapPos();
            // For example, health 7 of 10 with 3 moves left reads "7/10  3 b.".
            ImGui::TextUnformatted(Format(Tr("{1}/{2}  {3} b."), int(u.Health), int(world.TypeOf(u).MaxHealth), int(u.Moves)).c_str());
        }
        ImGui::EndGroup();
        if (i < 3) ImGui::SameLine();
    }
    if (state.UnitCount == 0) {
        ImGui::TextUnformatted(Tr("Žádná vaše jednotka"));
    } else {
        const int first = state.UnitPage + 1;
        // With UnitPage 3 and UnitCount 5, first is 4 and last is min(6, 5) = 5, so the line reads
        // "4-5 z 5".
        const int last = std::min<int>(state.UnitPage + 3, state.UnitCount);
        ImGui::TextUnformatted(Format(Tr("Jednotky {1}-{2} z {3}"), first, last, int(state.UnitCount)).c_str());
    }
    // Paging runs at once inside the frame, not through Later, and no Rebuild follows it.
    if (screen.Button(Tr("Predchozi"), ImVec2(100, 0))) {
        PerformAction(world, action::UnitsPrevious{});
    }
    ImGui::SameLine();
    if (screen.Button(Tr("Dalsi"), ImVec2(100, 0))) {
        PerformAction(world, action::UnitsNext{});
    }
}

// ---- [SECTION] the city and its work area ----------------------------------------------------

void CityWindow::DrawCityColumn(Screen& screen, int city) {
    GameWorld& world = main_.World();
    const CityWindowTexts& t = texts_;
    if (t.CityName.empty()) {
        HeadingText(Tr("Město"));
    } else {
        // The city's name heads its column, in its nation's colour as on the map's label.
        const NationColour c = ReadableOnDark(PlayerColour(world, t.CityOwner));
        ImGui::PushFont(screen.Fonts().Status);
        // The name goes through "%s", so a % sign in it is printed as it is. The 0–255 channels
        // are scaled to the 0–1 range that ImVec4 expects.
        ImGui::TextColored(ImVec4(c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, 1), "%s", t.CityName.c_str());
        ImGui::PopFont();
    }
    Line(t.CitySize);
    Line(t.PickedOrCity);
    Line(t.Workers);
    DrawWorkArea(screen, city);
    // The coordinates stay 0 until the first work-area click. Because map squares start at 1, 0
    // can stand for "no click".
    if (clickedX_ != 0) ImGui::TextUnformatted(Format(Tr("Zvolený čtverec  X : {1}  Y : {2}"), clickedX_, clickedY_).c_str());
    // Without a city there are no workers, groups or stores to show.
    if (city == 0) return;

    // The worker groups: pick a worker from one, drop it onto another or onto a square.
    const CityWindowState& state = State();
    for (int g = 1; g <= 3; ++g) {
        ImGui::BeginGroup();
        // Picked-worker values 1 to 13 are work-area slots, so 13 + g (14 to 16) stands for worker
        // group g.
        const bool picked = state.PickedWorker == 13 + g;
        if (PictureButton(screen, "Specialista" + std::to_string(g), main_.Assets().Specialists.Get(g), ImVec2(56, 56))) {
            // Unlike the builder orders, the group action and the rebuild both run at once, inside
            // the frame.
            PerformAction(world, action::SpecialistGroup{g});
            Rebuild();
        }
        if (picked) {
            // The yellow frame traces the rectangle of the button just drawn.
            ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
            ImGui::GetWindowDrawList()->AddRect(min, max, IM_COL32(255, 220, 0, 255), 0, 0, 3);
        }
        ImGui::TextUnformatted(GroupLine(g, t.Specialists[g]).c_str());
        ImGui::EndGroup();
        if (g < 3) ImGui::SameLine(0, 30);
    }
    ImGui::Spacing();
    HeadingText(Tr("Sklad"));
    for (int k = 1; k <= 4; ++k) {
        PictureInBox(screen, main_.Assets().YieldIcons.Get(k), ImVec2(16, 16), 1.0f);
        ImGui::SameLine();
        ImGui::TextUnformatted(StoreLine(k, t.Stores[k]).c_str());
    }
    ImGui::TextUnformatted(Tr("Růst města :"));
    // The growth gauge is WorkAreaSide (300 pixels) wide, the same width as the work area above
    // it.
    Gauge(t.GrowthPercent, IM_COL32(70, 150, 70, 255), ImVec2(WorkAreaSide, 0));
}

void CityWindow::DrawWorkArea(Screen& screen, int city) {
    GameWorld& world = main_.World();
    const GameAssets& assets = main_.Assets();
    // The origin is read before the invisible button, because the button advances the cursor past
    // the area.
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    // One invisible button covers the whole picture and catches clicks. The tiles themselves are
    // drawn straight onto the draw list.
    const bool clicked = ImGui::InvisibleButton("Pracovni oblast", ImVec2(WorkAreaSide, WorkAreaSide));
    screen.RememberItem("Pracovni oblast");
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(origin, ImVec2(origin.x + WorkAreaSide, origin.y + WorkAreaSide), IM_COL32(20, 30, 45, 255));

    // The squares around the city (or the selected square), the upper rows first so that the
    // diamonds overlap as they do on the map.
    const int cx = city ? world.Cities[city].X : world.SelectedX;
    const int cy = city ? world.Cities[city].Y : world.SelectedY;
    // The sort depends only on the slot offsets. SlotTile maps dx = 1, dy = 0 to Left 75, Top 25,
    // so a tile higher on the screen is drawn first and the one below overlaps it.
    std::array<int, 13> order{};
    for (int i = 0; i < 13; ++i) order[i] = i + 1;
    std::sort(order.begin(), order.end(), [](int a, int b) {
        TilePosition pa = SlotTile(a), pb = SlotTile(b);
        return pa.Top != pb.Top ? pa.Top < pb.Top : pa.Left < pb.Left;
    });
    // Each 50-pixel tile is drawn 100 pixels wide at WorkAreaScale 2.
    const int tile = 50 * WorkAreaScale;
    for (int slot : order) {
        const int x = cx + CitySlotOffsets[slot].dx, y = cy + CitySlotOffsets[slot].dy;
        // Neighbours off the map's edge are skipped, leaving the dark background there.
        if (x < 1 || y < 1 || !world.OnMap(x, y)) continue;
        const udaje& square = world.Map[x][y];
        const TilePosition p = SlotTile(slot);
        ImVec2 min(origin.x + float(p.Left * WorkAreaScale), origin.y + float(p.Top * WorkAreaScale));
        ImVec2 max(min.x + float(tile), min.y + float(tile));
        if (const Picture* terrain = assets.Terrain.Get(square.Terrain))
            draw->AddImage(terrain->Texture(screen.Renderer()), min, max);
        // Any building code from 1 to 99 with a loaded picture is drawn over the terrain.
        if (square.Building >= 1 && square.Building <= 99)
            if (const Picture* building = assets.Buildings.Get(square.Building))
                draw->AddImage(building->Texture(screen.Renderer()), min, max);
    }

    // Workers: the worked squares are framed and show their yields; the picked one glows.
    if (city != 0) {
        const mesto& c = world.Cities[city];
        const CityWindowState& state = State();
        for (int slot = 1; slot <= 13; ++slot) {
            const TilePosition p = SlotTile(slot);
            ImVec2 min(origin.x + float(p.Left * WorkAreaScale), origin.y + float(p.Top * WorkAreaScale));
            // h is half a tile (50 pixels). The diamond's corners are pulled in 4 pixels, so
            // neighbouring frames do not touch.
            const float h = float(tile) / 2;
            ImVec2 top(min.x + h, min.y + 4), right(min.x + 2 * h - 4, min.y + h), bottom(min.x + h, min.y + 2 * h - 4),
                left(min.x + 4, min.y + h);
            // The city must match too, because the shared state may still hold a pick made in
            // another city.
            const bool picked = state.PickedWorker == slot && state.PickedCity == city;
            if (c.Worked[slot] == 1)
                draw->AddQuad(top, right, bottom, left, picked ? IM_COL32(255, 220, 0, 255) : IM_COL32(255, 255, 255, 170),
                              picked ? 3.0f : 1.5f);
            // Only slots whose Worked entry is exactly 1 get a frame and yields.
            if (c.Worked[slot] != 1) continue;
            const int x = c.X + CitySlotOffsets[slot].dx, y = c.Y + CitySlotOffsets[slot].dy;
            // Squares off the map, or with a terrain code beyond the rules' table, get no yield
            // band.
            if (!world.OnMap(x, y) || world.Map[x][y].Terrain >= world.Rules.TerrainTypes.size()) continue;
            const udaje& square = world.Map[x][y];
            const auto& yield = world.Rules.TerrainTypes[square.Terrain].Yield;
            const bool field = square.Building == BuildingField || square.Building == BuildingFieldRoad;
            // The yields on a dark band, readable on any terrain and on the city's picture.
            int shown = 0;
            // The band is sized to the number of positive yields. With 2 yields it is 24·2 + 4 =
            // 52 pixels wide and is centred on the tile.
            for (int k = 1; k <= 4; ++k) shown += yield[k] > 0;
            if (shown == 0) continue;
            const float bandWidth = 24.0f * float(shown) + 4;
            float ix = min.x + h - bandWidth / 2 + 2, iy = min.y + h - 8;
            draw->AddRectFilled(ImVec2(ix - 3, iy - 2), ImVec2(ix - 3 + bandWidth, iy + 16), IM_COL32(0, 0, 0, 170), 4);
            for (int k = 1; k <= 4; ++k) {
                // Food is doubled on fields. A terrain food yield of 3 shows as 6 on a field or a
                // field with a road.
                int amount = yield[k] > 0 ? (k == 1 && field ? 2 * yield[k] : yield[k]) : 0;
                if (amount <= 0) continue;
                if (const Picture* icon = assets.YieldIcons.Get(k))
                    draw->AddImage(icon->Texture(screen.Renderer()), ImVec2(ix, iy), ImVec2(ix + 14, iy + 14));
                std::string n = std::to_string(amount);
                draw->AddText(ImVec2(ix + 14, iy), IM_COL32(255, 255, 255, 255), n.c_str());
                // Each yield takes 24 pixels: a 14-pixel icon, then its number.
                ix += 24;
            }
        }
    }
    if (clicked && city != 0) {
        const ImVec2 mouse = ImGui::GetIO().MousePos;
        // The click is divided back to the unscaled picture. A click 130, 60 pixels from the
        // origin becomes (65, 30), which falls in slot 3's zone (64–87, 14–37).
        const int px = int(mouse.x - origin.x) / WorkAreaScale, py = int(mouse.y - origin.y) / WorkAreaScale;
        const int slot = SlotAtClick(px, py);
        // A slot of 0 means the click fell on a border between zones, and it is ignored.
        if (slot != 0) {
            const mesto& c = world.Cities[city];
            // The square is recorded before the action, so it is shown even when the action
            // changes nothing.
            clickedX_ = c.X + CitySlotOffsets[slot].dx;
            clickedY_ = c.Y + CitySlotOffsets[slot].dy;
            if (PerformAction(world, action::WorkArea{slot}).Rebuilt) Rebuild();
        }
    }
}

// ---- [SECTION] production --------------------------------------------------------------------

void CityWindow::DrawProductionColumn(Screen& screen, int city) {
    GameWorld& world = main_.World();
    const CityWindowTexts& t = texts_;
    HeadingText(Tr("Výroba"));
    if (city == 0) {
        ImGui::TextUnformatted(Tr("Zde nestoji zadne mesto"));
    } else {
        // The buttons come first: whatever the item and however tall its progress picture,
        // they stay where the player's hand expects them.
        if (screen.Button(Tr("Upravit vyrobu"), ImVec2(130, 0))) Later(screen, [this] { ShowProductionMenu(main_); });
        ImGui::SameLine();
        if (screen.Button(Tr("Urychlit"), ImVec2(130, 0))) Later(screen, [&world] { PerformAction(world, action::BuyProduction{}); });
        ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 270);
        Line(t.Producing);
        ImGui::PopTextWrapPos();
        if (!t.ProductName.empty()) {
            ImGui::Spacing();
            Line(t.ProductName);
            Line(t.AttackLine);
            Line(t.DefenceLine);
            Line(t.HealthLine);
            ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 270);
            Line(t.PriceLine);
            ImGui::PopTextWrapPos();
        }
        // This is called even without a product; it then returns before drawing anything.
        DrawProgressPicture(screen, city);

        const mesto& c = world.Cities[city];
        // The queue and the building list need a city with a size and an owner.
        if (c.Size > 0 && c.Owner > 0) {
            ImGui::TextUnformatted(Tr("Fronta výstavby"));
            ImGui::BeginChild("QueueList", ImVec2(270, 80), true);
            // Both lists are 1-based, so index 0 is skipped. Entries whose kind or item falls
            // outside the rules' tables are left out.
            for (size_t i = 1; i < c.Queue.size(); ++i) {
                const QueueEntry& e = c.Queue[i];
                if (e.ItemKind == QueueUnit && world.ValidUnitType(e.Item)) Line(TrName(world.Rules.UnitTypes[e.Item].Name));
                else if (e.ItemKind == QueueBuilding && e.Item < world.Rules.CityBuildingTypes.size())
                    Line(TrName(world.Rules.CityBuildingTypes[e.Item].Name));
            }
            ImGui::EndChild();
            ImGui::TextUnformatted(Tr("Postavené budovy"));
            ImGui::BeginChild("BuildingList", ImVec2(270, 80), true);
            for (size_t i = 1; i < c.Buildings.size(); ++i)
                if (c.Buildings[i] < world.Rules.CityBuildingTypes.size()) Line(TrName(world.Rules.CityBuildingTypes[c.Buildings[i]].Name));
            ImGui::EndChild();
        }
    }
    // The quick-build list follows the texts' flag, so it can appear even without a city.
    if (t.QuickBuildVisible) DrawQuickBuilding(screen, city);
}

void CityWindow::DrawProgressPicture(Screen& screen, int city) {
    // Layout example: Need 30 gives (30 + 9) / 10 = 3 rows, Height 75, PerRow 10 and Step 25.
    const ProgressPicture progress = LayOutProgress(DescribeProductionProgress(main_.World(), city));
    if (texts_.ProductName.empty()) return;
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The window's own frame colour, not a bare blue box.
    draw->AddRectFilled(origin, ImVec2(origin.x + float(progress.Width), origin.y + float(progress.Height)),
                        ImGui::GetColorU32(ImGuiCol_FrameBg), 3);
    const GameAssets& assets = main_.Assets();
    for (const ProgressIconPlace& place : progress.Icons) {
        // Food, work, plutonium and Vardium have their progress icons; money, science and
        // happiness borrow the city's yield icons.
        const Picture* icon = place.Icon <= IconVardium ? assets.ProgressIcons.Get(place.Icon)
                                                        : assets.YieldIcons.Get(place.Icon == IconMoney ? 5 : place.Icon == IconScience ? 6 : 7);
        ImVec2 min(origin.x + float(place.Left), origin.y + float(place.Top));
        // A missing icon is drawn as a light 17-pixel square, inset 4 pixels into its 25-pixel
        // place.
        if (icon) draw->AddImage(icon->Texture(screen.Renderer()), min, ImVec2(min.x + 25, min.y + 25));
        else draw->AddRectFilled(ImVec2(min.x + 4, min.y + 4), ImVec2(min.x + 21, min.y + 21), IM_COL32(230, 230, 230, 255));
    }
    // The draw list does not move the cursor, so this reserves the picture's space; otherwise the
    // next widgets would overlap it.
    ImGui::Dummy(ImVec2(float(progress.Width), float(progress.Height)));
    screen.RememberItem("ProgressPicture");
}

void CityWindow::DrawQuickBuilding(Screen& screen, int city) {
    ImGui::Spacing();
    HeadingText(Tr("Cheatovací výstavba : "));
    const std::vector<std::string> entries = QuickBuildList(main_.World());
    ImGui::BeginChild("QuickBuildList", ImVec2(270, 110), true);
    for (int i = 0; i < int(entries.size()); ++i) {
        // The ID is pushed per index, so entries with equal text do not collide.
        ImGui::PushID(i);
        // Only with a city does a click choose an entry (and show "Postavit").
        if (ImGui::Selectable(entries[i].c_str(), quickBuildEntry_ == i + 1) && city != 0) quickBuildEntry_ = i + 1;
        screen.RememberItem("Cheat:" + std::to_string(i + 1));
        ImGui::PopID();
    }
    ImGui::EndChild();
    if (quickBuildEntry_ != 0 && screen.Button(Tr("Postavit"), ImVec2(130, 0))) {
        // The entry is copied at the click, so the deferred action does not read the window at
        // all.
        const int entry = quickBuildEntry_;
        GameWorld& world = main_.World();
        Later(screen, [&world, entry] { PerformAction(world, action::QuickBuild{entry}); });
    }
}

// ---- [SECTION] opening from outside ----------------------------------------------------------

void OpenCityWindowOnScreen(MainWindow& mainWindow) {
    CityWindow window(mainWindow);
    mainWindow.GetScreen().RunModal(window);
    // The close action runs after RunModal returns but before the window is destroyed, so
    // openWindow still points to it during this action.
    PerformAction(mainWindow.World(), action::CityWindowClose{});
}

void RefreshOpenCityWindow() {
    // Does nothing when no city window is open.
    if (openWindow) openWindow->Rebuild();
}

}  // namespace skyring::screen
