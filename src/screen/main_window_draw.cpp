// What the main window draws each frame: the title screen, or the map surface with the side
// panel, the minimap, the status texts and the menu bar.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "panels/map_status.h"
#include "panels/whole_number.h"
#include "screen/main_window.h"
#include "world/language.h"
#include "world/nation_colours.h"

namespace skyring::screen {

namespace {

const ImU32 White = IM_COL32(255, 255, 255, 255);
const ImU32 FpsGrey = IM_COL32(128, 128, 128, 255);

// The status texts stand straight on the map; a dark edge keeps them readable on any terrain.
void Text(ImDrawList* draw, ImFont* font, float x, float y, ImU32 colour, const std::string& text) {
    // The black copy is drawn first, one pixel down and right, so that the coloured text lands on
    // top of its own shadow.
    draw->AddText(font, font->FontSize, ImVec2(x + 1, y + 1), IM_COL32(0, 0, 0, 220), text.c_str());
    draw->AddText(font, font->FontSize, ImVec2(x, y), colour, text.c_str());
}

}  // namespace

// On the title screen only the background is drawn. In the game the streaming texture is made
// once, on the first game frame, at the map view's size. Later frames upload the view's pixels
// only when the dirty flag is set. If the texture cannot be made, the panels are still filled, the
// map copy is skipped and the next frame tries again.
void MainWindow::DrawSurface(Screen& screen) {
    SDL_Renderer* renderer = screen.Renderer();
    if (titleShown_) {
        title_.DrawBackground(renderer, assets_.Title, screen.LogicalWidth(), screen.LogicalHeight());
        return;
    }
    if (!mapTexture_)
        mapTexture_ = SDL_CreateTexture(renderer, SurfaceFormat, SDL_TEXTUREACCESS_STREAMING, mapView_.Width(), mapView_.Height());
    // Clearing the flag after the upload lets unchanged frames reuse the texture as it stands.
    if (mapTexture_ && mapTextureDirty_ && mapView_.Surface()) {
        SDL_UpdateTexture(mapTexture_, nullptr, mapView_.Surface()->pixels, mapView_.Surface()->pitch);
        mapTextureDirty_ = false;
    }
    // The side panel fills whatever the map view leaves of the surface.
    SDL_SetRenderDrawColor(renderer, 40, 35, 28, 255);
    // The panel runs from the map's right edge to the surface's edge; a 900-wide view on a
    // 1020-wide surface leaves a 120-pixel panel at x 900.
    SDL_Rect panel{mapView_.Width(), 0, screen.LogicalWidth() - mapView_.Width(), screen.LogicalHeight()};
    SDL_RenderFillRect(renderer, &panel);
    // This band covers what lies under the map, from MapTop() + height (21 + 700 = 721) downward.
    // Its height is the full surface height, so it reaches the bottom whatever the view's height.
    SDL_Rect below{0, MapTop() + mapView_.Height(), mapView_.Width(), screen.LogicalHeight()};
    SDL_RenderFillRect(renderer, &below);
    if (mapTexture_) {
        // The map is placed under the menu bar, since MapTop() is the menu height.
        SDL_Rect place{MapLeft(), MapTop(), mapView_.Width(), mapView_.Height()};
        SDL_RenderCopy(renderer, mapTexture_, nullptr, &place);
    }
    minimap_.Draw(renderer, MinimapX(), MinimapY());
}

// tooltipShown_ is cleared before DrawHoverTooltip can set it again, so TooltipShown() reports
// only the last frame. The notices come last of all.
void MainWindow::DrawImGui(Screen& screen) {
    if (titleShown_) {
        if (title_.Stale()) title_.Layout(screen.Fonts(), screen.LogicalWidth(), screen.LogicalHeight());
        std::string failure;
        // The failure text is built only when the rules are incomplete; otherwise DrawLabels gets
        // an empty string.
        if (!world_.RulesComplete)
            failure = Format(Tr("Pravidla hry se nenačetla celá: chyba v souboru {1}. Nová hra, nahrání hry ani editor map nejsou možné."),
                             world_.RulesFailure);
        title_.DrawLabels(screen.Fonts(), screen.MouseX(), screen.MouseY(), failure);
        DrawNotices();
        return;
    }
    tooltipShown_ = false;
    DrawMenuBar();
    DrawMapMarks();
    DrawStatusTexts();
    DrawSidePanel();
    DrawEndTurnButton();
    DrawHoverTooltip();
    DrawNotices();
}

void MainWindow::DrawNotices() {
    // Above every window, so that a notice that came while one is open is read at once.
    const float bottom = titleShown_ ? float(screen_.LogicalHeight()) - 8
                                     : float(std::min(MapTop() + mapView_.Height(), screen_.LogicalHeight())) - 8;
    notices_.Draw(ImGui::GetForegroundDrawList(), ImGui::GetFont(), float(MapLeft()) + 8, bottom, screen_.Now());
}

void MainWindow::DrawStatusTexts() {
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    // The default ImGui font is used when the status font was not loaded.
    ImFont* font = screen_.Fonts().Status ? screen_.Fonts().Status : ImGui::GetFont();
    const float x = float(MapLeft()) + 4, y0 = float(MapTop()) + 2;
    auto line = [&](float y, const std::string& text) { Text(draw, font, x, y0 + y, White, text); };

    // Money, month and year on a dark band of their own: the map under them may be desert.
    const MapStatus status = DescribeStatus(world_);
    // The band is as wide as the widest of the three texts. Its 48-pixel height covers the lines
    // at 0, 15 and 30.
    float bandWidth = 0;
    for (const std::string* text : {&status.Money, &status.Month, &status.Year})
        bandWidth = std::max(bandWidth, font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, text->c_str()).x);
    draw->AddRectFilled(ImVec2(x - 4, y0 - 1), ImVec2(x + bandWidth + 6, y0 + 47), IM_COL32(12, 12, 16, 190), 4);
    // An empty money text leaves a gap, but the band, month and year keep their places.
    if (!status.Money.empty()) line(0, status.Money);
    line(15, status.Month);
    line(30, status.Year);

    const int u = world_.CurrentUnit;
    // Unit 0 counts as no unit. Both the bounds and the type are checked before the type indexes
    // UnitTypes.
    const bool unitExists = u > 0 && u < int(world_.Units.size());
    if (world_.Options.On(SwitchDrawingInfo) && unitExists && world_.ValidUnitType(world_.Units[u].Type)) {
        const jednotka& unit = world_.Units[u];
        const jednotkainfo& type = world_.Rules.UnitTypes[unit.Type];
        line(50, Format(Tr("Utok: {1}"), type.Attack));
        line(65, Format(Tr("Obrana: {1}"), type.Defence));
        line(80, Format(Tr("Healt: {1}/{2}"), unit.Health, type.MaxHealth));
        line(95, Format(Tr("Pohybových bodů: {1}/{2}"), unit.Moves, type.MaxMoves));
    }
    if (world_.Options.On(SwitchAdvancedDrawingInfo)) {
        ImFont* small = screen_.Fonts().Small ? screen_.Fonts().Small : font;
        char fps[32];
        // FPS is drawn in the small font at 115, between the unit lines and the fixed debug lines
        // below it.
        std::snprintf(fps, sizeof(fps), "FPS: %.0f", screen_.TicksPerSecond());
        Text(draw, small, x, y0 + 115, FpsGrey, fps);
        line(125, "x: " + std::to_string(world_.ViewOriginX));
        line(140, "y: " + std::to_string(world_.ViewOriginY));
        line(155, "c: " + std::to_string(mapView_.SubCellX()));
        line(170, "d: " + std::to_string(mapView_.SubCellY()));
        line(185, Format(Tr("Kreseb: {1}"), mapView_.DrawnCellCount()));
        // The sizes are widened before multiplying, so the square count cannot overflow int.
        line(200, Format(Tr("Ctvercu: {1}"), int64_t(world_.MapSizeX) * world_.MapSizeY));
        line(215, Format(Tr("Jednotek ve hre: {1}"), world_.LiveUnitCount));
        // One entry is left out of this count, while the line at 335 prints the raw length.
        line(230, Format(Tr("Mest ve hre: {1}"), int(world_.Cities.size()) - 1));
        line(245, Format(Tr("X.souradnice mysi {1}"), screen_.MouseX()));
        line(260, Format(Tr("Y.souradnice mysi {1}"), screen_.MouseY()));
        line(305, Format(Tr("polohax {1}"), world_.SelectedX));
        line(320, Format(Tr("polohay {1}"), world_.SelectedY));
        line(335, Format(Tr("Delka pole mest : {1}"), world_.Cities.size()));
        line(350, Format(Tr("Delka pole jednotek : {1}"), world_.Units.size()));
        line(365, Format(Tr("Aktualnijednotka cislo: {1}"), u));
        if (unitExists) {
            const jednotka& unit = world_.Units[u];
            line(380, Format(Tr("Aktualnijednotka typ cislo: {1}"), unit.Type));
            // The square's list is read only when the unit's coordinates are on the map; otherwise
            // 0 is shown, so Map is never indexed out of range.
            size_t here = world_.OnMap(unit.X, unit.Y) ? world_.Map[unit.X][unit.Y].UnitsHere.size() : 0;
            line(395, Format(Tr("Jednotek reg na tomto ctverci{1}"), here));
            line(410, Format(Tr("Aktualni jednotka X: {1}"), unit.X));
            line(425, Format(Tr("Aktualni jednotka Y: {1}"), unit.Y));
        }
    }
}

// Everything is placed relative to the minimap's corner. The caption sits above it, the outline
// around its 120 x 120 pixels, and the text starts 132 pixels below its top. The editor shows only
// the painted terrain and stops there. The game shows player 1, the moves line, and then the
// current unit or a two-line notice.
void MainWindow::DrawSidePanel() {
    ImDrawList* draw = ImGui::GetBackgroundDrawList();
    ImFont* font = ImGui::GetFont();
    const float x = float(MinimapX()) + 2;
    const float captionX = float(MinimapX()) + 28;
    auto put = [&](float px, float y, ImU32 colour, const std::string& text) {
        draw->AddText(font, font->FontSize, ImVec2(px, y), colour, text.c_str());
    };
    put(captionX, float(MapTop()) + 24, IM_COL32(230, 200, 130, 255), Tr("Mapa světa"));
    DrawViewOnMinimap();
    draw->AddRect(ImVec2(float(MinimapX()) - 1, float(MinimapY()) - 1), ImVec2(float(MinimapX()) + 121, float(MinimapY()) + 121),
                  IM_COL32(120, 100, 70, 255));
    float y = float(MinimapY()) + 132;
    const ImU32 text = IM_COL32(220, 215, 200, 255), dim = IM_COL32(160, 150, 130, 255);
    if (world_.MapEditorMode) {
        put(x, y, IM_COL32(230, 200, 130, 255), Tr("Editor map"));
        y += 20;
        // A terrain index outside the rule set is shown as its bare number.
        std::string terrain = world_.EditorTerrain < world_.Rules.TerrainTypes.size()
                                  ? TrName(world_.Rules.TerrainTypes[world_.EditorTerrain].Name)
                                  : std::to_string(world_.EditorTerrain);
        put(x, y, dim, Tr("Kreslí se:"));
        put(x, y + 17, text, terrain);
        return;
    }
    // Player 1 is the one shown, so at least two entries are needed.
    if (world_.Players.size() > 1) {
        const NationColour c = NationColourOf(world_.Players[1].Flag);
        put(x, y, dim, Tr("Hráč:"));
        // The player's own colour beside the name, as the map marks the player's land.
        draw->AddRectFilled(ImVec2(x, y + 20), ImVec2(x + 10, y + 30), IM_COL32(c.R, c.G, c.B, 255), 2);
        put(x + 14, y + 17, text, TrName(world_.Players[1].Name));
        put(x, y + 36, dim, Tr("Národ:"));
        put(x, y + 53, text, TrName(world_.Players[1].Nation));
        y += 80;
    }
    const MapStatus status = DescribeStatus(world_);
    // The moves line is highlighted while any unit still has moves.
    put(x, y, status.UnitsWithMoves > 0 ? IM_COL32(240, 220, 140, 255) : dim, status.Moves);
    y += 24;
    const int u = world_.CurrentUnit;
    if (u > 0 && u < int(world_.Units.size()) && world_.ValidUnitType(world_.Units[u].Type)) {
        const jednotka& unit = world_.Units[u];
        const jednotkainfo& type = world_.Rules.UnitTypes[unit.Type];
        put(x, y, dim, Tr("Jednotka:"));
        put(x, y + 17, text, TrName(type.Name));
        put(x, y + 34, text, "X " + std::to_string(unit.X) + ", Y " + std::to_string(unit.Y));
        put(x, y + 51, text, Format(Tr("Pohyb {1}/{2}"), unit.Moves, type.MaxMoves));
        put(x, y + 68, text, Format(Tr("Zdraví {1}/{2}"), unit.Health, type.MaxHealth));
    } else {
        // One sentence on two lines: the translation breaks it where its words allow.
        const std::string none = Tr("Žádná jednotka\ns pohybem.");
        // Each pass prints up to the next '\n'. For "Žádná jednotka\ns pohybem." the first pass
        // ends at 14, the second at the size, and the next start is past the end. With no '\n' it
        // is one line; a trailing '\n' would add an empty line.
        size_t start = 0;
        for (float lineY = y; start <= none.size(); lineY += 17) {
            const size_t end = std::min(none.find('\n', start), none.size());
            put(x, lineY, dim, none.substr(start, end - start));
            start = end + 1;
        }
    }
}

void MainWindow::DrawEndTurnButton() {
    // Always at hand at the foot of the side panel (the menu keeps its entry too). A window of
    // just the button's size, so that the rest of the panel and the minimap keep their clicks.
    if (world_.MapEditorMode || !gameMenus_) return;
    // 8 pixels of margin on each side of the panel: the panel's width minus 16.
    const float width = float(screen_.LogicalWidth() - MinimapX()) - 16;
    ImGui::SetNextWindowPos(ImVec2(float(MinimapX()) + 8, float(screen_.LogicalHeight()) - 52));
    ImGui::SetNextWindowSize(ImVec2(width, 44));
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBackground |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                   ImGuiWindowFlags_NoFocusOnAppearing;
    // Zero padding lets the button fill its window. The style push and pop, like Begin and End,
    // must pair on every frame whatever Begin returns.
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    if (ImGui::Begin("##endturn", nullptr, flags)) {
        // The label follows the language; "##panel" keeps it apart from the menu's "Konec kola".
        const std::string label = std::string(Tr("Konec kola")) + "##panel";
        // EndTurns runs after the frame, through Defer, not inside the drawing.
        if (screen_.Button(label.c_str(), ImVec2(width, 40))) screen_.Defer([this] { EndTurns(1); });
    }
    ImGui::End();
    ImGui::PopStyleVar();
}

}  // namespace skyring::screen
