// Keys and mouse on the map (typed characters, clicks, the right-button drag) and on the title
// screen. Every command runs after the frame (Screen::Defer) through the engine's named
// operations, so that a window it opens starts on a clean frame.
#include <string>

#include "play/map_commands.h"
#include "screen/main_window.h"
#include "screen/message_box.h"
#include "screen/message_log_window.h"
#include "screen/window_hooks.h"
#include "session/perform_action.h"

namespace skyring::screen {

namespace {

// The city window's stand-in: what the square is, in one message.
std::string DescribeSquare(const GameWorld& world, int x, int y) {
    const udaje& square = world.Map[x][y];
    std::string text = "Souřadnice X: " + std::to_string(x) + " Y: " + std::to_string(y) + "\n";
    if (square.Visibility == 0) return text + "Neprozkoumané území.";
    const auto& terrains = world.Rules.TerrainTypes;
    text += "Povrch: " + (square.Terrain < terrains.size() ? terrains[square.Terrain].Name : std::to_string(square.Terrain)) + "\n";
    auto playerName = [&](int p) {
        return p > 0 && p < int(world.Players.size()) ? world.Players[p].Name + " (" + std::to_string(p) + ")" : std::string("nikdo");
    };
    text += "Majitel území: " + playerName(square.SurfaceOwner) + "\n";
    if (square.Building != 0) {
        const auto& names = world.Rules.BuildingNames;
        std::string name = square.Building < names.size() ? names[square.Building] : "zvláštní objekt";
        if (square.Building == BuildingSkyringGate) name = "Brána Skyringu";
        text += "Stavba: " + name;
        if (square.Building == BuildingCity) text += " hráče " + playerName(square.BuildingOwner);
        text += "\n";
    }
    int units = 0;
    for (uint32_t u : square.UnitsHere)
        if (u != 0 && u < world.Units.size() && world.Units[u].IsLive() && world.Units[u].X == x && world.Units[u].Y == y)
            ++units;
    if (square.Visibility >= 253) text += "Jednotek na čtverci: " + std::to_string(units);
    return text;
}

}  // namespace

void MainWindow::OpenCityWindow() {
    if (!world_.OnMap(world_.SelectedX, world_.SelectedY)) return;
    if (Hooks().OpenCityWindow) {
        Hooks().OpenCityWindow(*this);
    } else {
        ShowMessage(screen_, MessageKind::Information, DescribeSquare(world_, world_.SelectedX, world_.SelectedY));
    }
    WakeMapTimer();
    RenderMapNow();
}

void MainWindow::TypeMapKey(char key) {
    WakeMapTimer();
    // "l" is no command of the map: it opens the message log.
    if (key == MessageLogKey && !world_.MapEditorMode) {
        OpenMessageLog(*this);
        return;
    }
    if (PerformAction(world_, Action(ActionKind::Key, {key})).MapResult == MapKeyResult::OpenCityWindow) OpenCityWindow();
    RenderMapNow();
}

void MainWindow::ClickMap(int surfaceX, int surfaceY) {
    WakeMapTimer();
    int x = 0, y = 0;
    if (!mapView_.HitTest(surfaceX, surfaceY, x, y)) return;
    if (PerformAction(world_, Action(ActionKind::Click, {x, y})).MapResult == MapKeyResult::OpenCityWindow) OpenCityWindow();
    RenderMapNow();
}

void MainWindow::ClickMinimap(int px, int py) {
    WakeMapTimer();
    int x = 0, y = 0;
    if (!Minimap::SquareAt(world_, px, py, x, y)) return;
    Minimap::CentreOn(world_, x, y);
    RenderMapNow();
}

void MainWindow::OnEvent(Screen& screen, const SDL_Event& event) {
    if (titleShown_) {
        TitleEntry entry = title_.OnEvent(event);
        switch (entry) {
            case TitleEntry::NewGame: screen.Defer([this] { NewGame(false); }); break;
            case TitleEntry::LoadGame: screen.Defer([this] { LoadGameDialog(); }); break;
            case TitleEntry::Settings: screen.Defer([this] { OpenSettings(); }); break;
            case TitleEntry::Exit: screen.Defer([this] { Exit(); }); break;
            case TitleEntry::MapEditor: screen.Defer([this] { NewGame(true); }); break;
            case TitleEntry::About:
                screen.Defer([this] {
                    auto it = Hooks().MenuEntries.find("O programu");
                    if (it != Hooks().MenuEntries.end()) it->second(*this);
                    else ShowMessage(screen_, MessageKind::Information, "SKYRING DOMINION\n Rok výroby : 2008\n Verze : 1.00 ");
                });
                break;
            case TitleEntry::None: break;
        }
        return;
    }

    auto onMap = [&](int x, int y) {
        return x >= MapLeft() && x < MapLeft() + mapView_.Width() && y >= MapTop() && y < MapTop() + mapView_.Height();
    };
    auto onMinimap = [&](int x, int y) {
        return x >= MinimapX() && x < MinimapX() + 120 && y >= MinimapY() && y < MinimapY() + 120;
    };
    switch (event.type) {
        case SDL_TEXTINPUT:
            if (screen.ImGuiWantsKeyboard()) break;
            // Only the plain characters are commands; anything else is no key of the map.
            for (const char* c = event.text.text; *c; ++c) {
                char key = *c;
                if (static_cast<unsigned char>(key) < 128) screen.Defer([this, key] { TypeMapKey(key); });
            }
            break;
        case SDL_KEYDOWN:
            if (screen.ImGuiWantsKeyboard()) break;
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
                screen.Defer([this] { TypeMapKey(13); });
            } else if (event.key.keysym.sym == SDLK_r && (event.key.keysym.mod & KMOD_CTRL)) {
                // Ctrl+R types character 18, the old second key of "a".
                screen.Defer([this] { TypeMapKey(18); });
            }
            break;
        case SDL_MOUSEBUTTONDOWN: {
            int x = event.button.x, y = event.button.y;
            if (screen.ImGuiWantsMouse()) break;
            WakeMapTimer();
            if (onMinimap(x, y)) {
                if (event.button.button == SDL_BUTTON_LEFT)
                    screen.Defer([this, x, y] { ClickMinimap(x - MinimapX(), y - MinimapY()); });
            } else if (onMap(x, y)) {
                if (event.button.button == SDL_BUTTON_RIGHT) {
                    mapView_.BeginDrag(x - MapLeft(), y - MapTop());
                } else if (event.button.button == SDL_BUTTON_LEFT) {
                    screen.Defer([this, x, y] { ClickMap(x - MapLeft(), y - MapTop()); });
                }
            }
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_RIGHT) mapView_.EndDrag();
            break;
        case SDL_MOUSEMOTION:
            WakeMapTimer();
            break;
        default:
            break;
    }
}

}  // namespace skyring::screen
