// The 120 x 120 overview map of the side panel, and a click on it.
//
// Orientation: square (x, y) is drawn at pixel (y / sy, (MapSizeX - x) / sx), which turns the
// map as the diamond view shows it (x grows up, y grows right). A click reverses exactly that
// mapping, so the square under the cursor is the one the view centres on. A map smaller than
// the picture is drawn in blocks of MinimapZoom pixels per square, so that it fills the box
// instead of a corner of it.
#pragma once

#include <SDL.h>

#include "screen/assets.h"
#include "world/world.h"

namespace skyring::screen {

class Minimap {
public:
    Minimap();
    ~Minimap();
    Minimap(const Minimap&) = delete;
    Minimap& operator=(const Minimap&) = delete;

    // DrawMinimap(w, h) onto the minimap picture; the texture follows on the next Draw.
    void Redraw(const GameWorld& world, const GameAssets& assets, int width = 120, int height = 120);
    // The pollution map's picture: the same sampling, coloured by pollution.
    void RedrawPollution(const GameWorld& world, const GameAssets& assets);
    void Draw(SDL_Renderer* renderer, int x, int y);
    SDL_Surface* Surface() const { return surface_; }

    // The map square a click at pixel (px, py) of the picture stands for; false outside.
    static bool SquareAt(const GameWorld& world, int px, int py, int& mapX, int& mapY);

private:
    void DrawCities(const GameWorld& world, const GameAssets& assets, int sx, int sy, int zoom);
    void PutSquare(int px, int py, int zoom, Uint32 colour);

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool dirty_ = true;
};

// The sampling step of the overview maps for a map side and a picture side.
int MinimapStep(int mapSide, int pictureSide);
// Pixels per sampled square on the 120 x 120 picture: more than 1 only for maps smaller
// than the picture.
int MinimapZoom(const GameWorld& world);
// Where a point of the map (in squares, fractions allowed) lies on the 120 x 120 picture.
void MinimapPoint(const GameWorld& world, double mapX, double mapY, float& px, float& py);

}  // namespace skyring::screen
