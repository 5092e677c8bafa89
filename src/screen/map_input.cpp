// Keys and mouse on the map (typed characters, clicks, the right-button drag) and on the title
// screen. Every command runs after the frame (Screen::Defer) through the engine's named
// operations, so that a window it opens starts on a clean frame.
#include <string>

#include "panels/step_refusal.h"
#include "play/map_commands.h"
#include "screen/about_window.h"
#include "screen/city_window.h"
#include "screen/main_window.h"
#include "screen/message_log_window.h"
#include "session/perform_action.h"

namespace skyring::screen {

void MainWindow::OpenCityWindow() {
    if (!world_.OnMap(world_.SelectedX, world_.SelectedY)) return;
    OpenCityWindowOnScreen(*this);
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
    // A refused step says why; the engine's step stays silent, so the reason is found here,
    // before the step, and told only when the unit indeed stayed where it was.
    const Phrase why = StepRefusal(world_, key);
    const int unit = why.Empty() ? 0 : world_.CurrentUnit;  // a valid unit whenever there is a reason
    const int32_t x = unit > 0 ? world_.Units[unit].X : 0, y = unit > 0 ? world_.Units[unit].Y : 0;
    if (PerformAction(world_, action::Key{uint8_t(key)}).MapResult == MapKeyResult::OpenCityWindow) OpenCityWindow();
    if (unit > 0 && unit < int(world_.Units.size()) && world_.Units[unit].X == x && world_.Units[unit].Y == y)
        world_.UI().Message(why);
    RenderMapNow();
}

void MainWindow::ClickMap(int surfaceX, int surfaceY) {
    WakeMapTimer();
    int x = 0, y = 0;
    if (!mapView_.HitTest(surfaceX, surfaceY, x, y)) return;
    if (PerformAction(world_, action::Click{x, y}).MapResult == MapKeyResult::OpenCityWindow) OpenCityWindow();
    RenderMapNow();
}

void MainWindow::ClickMinimap(int px, int py) {
    WakeMapTimer();
    int x = 0, y = 0;
    if (!Minimap::SquareAt(world_, px, py, x, y)) return;
    PerformAction(world_, action::CentreView{x, y});
    RenderMapNow();
}

void MainWindow::OnEvent(Screen& screen, const SDL_Event& event) {
    // A click on a notice opens the message log at its entry; the square beneath stays unclicked.
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        if (std::optional<uint64_t> entry = notices_.TakeAt(event.button.x, event.button.y)) {
            screen.Defer([this, entry] { OpenMessageLog(*this, entry); });
            return;
        }
    }
    if (titleShown_) {
        TitleEntry entry = title_.OnEvent(event);
        switch (entry) {
            case TitleEntry::NewGame: screen.Defer([this] { NewGame(false); }); break;
            case TitleEntry::LoadGame: screen.Defer([this] { LoadGameDialog(); }); break;
            case TitleEntry::Settings: screen.Defer([this] { OpenSettings(); }); break;
            case TitleEntry::Exit: screen.Defer([this] { Exit(); }); break;
            case TitleEntry::MapEditor: screen.Defer([this] { NewGame(true); }); break;
            case TitleEntry::About:
                screen.Defer([this] { OpenAboutWindow(*this); });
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
