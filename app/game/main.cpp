// skyring: the game. Started in the game folder (the folder that holds Data/).
#include <SDL.h>

#include <cstdio>

#include "screen/main_window.h"

int main(int argc, char** argv) {
    using namespace skyring;
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "skyring: SDL cannot start: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    {
        GameWorld world;
        screen::Screen window;
        screen::GameStartOptions options;
        if (!window.Open("SKYRING DOMINION", options.Window)) {
            std::fprintf(stderr, "skyring: %s\n", window.Failure().c_str());
            status = 1;
        } else {
            screen::MainWindow mainWindow(world, window);
            mainWindow.Create(options);
            window.Run();
        }
    }
    SDL_Quit();
    return status;
}
