// The overview map. See minimap.h.
#include "screen/minimap.h"

#include <algorithm>
#include <cmath>

#include "panels/map_marks.h"

namespace skyring::screen {

namespace {

const SDL_Color PanelColour{40, 35, 28, 255};

// Writes one 32-bit pixel: pitch counts bytes, so the row is found through a byte pointer before
// indexing by Uint32; points off the surface are dropped.
void PutPixel(SDL_Surface* s, int x, int y, Uint32 colour) {
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
    reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = colour;
}

}  // namespace

// Example: a 300-square side on 120 pixels gives 2.5, rounded to 2; 360 gives 3; a 50-square side
// gives 0.42, rounded to 0 and raised to 1.
int MinimapStep(int mapSide, int pictureSide) {
    // Rounded halves to even, as the game always rounded; at least 1.
    int step = int(std::nearbyint(double(mapSide) / double(pictureSide)));
    return std::max(1, step);
}

int MinimapZoom(const GameWorld& world) {
    // Columns follow y and rows follow x, as in Redraw, and the +1 counts square 0. Example: a 40
    // x 40 map has step 1 and 41 columns, so zoom is 120 / 41 = 2; a 200-square side has step 2,
    // 101 columns and zoom 1.
    const int columns = world.MapSizeY / MinimapStep(world.MapSizeY, 120) + 1;
    const int rows = world.MapSizeX / MinimapStep(world.MapSizeX, 120) + 1;
    return std::max(1, 120 / std::max({columns, rows, 1}));
}

Minimap::Minimap() { surface_ = SDL_CreateRGBSurfaceWithFormat(0, 120, 120, 32, SurfaceFormat); }

Minimap::~Minimap() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Minimap::Redraw(const GameWorld& world, const GameAssets& assets, int width, int height) {
    if (!surface_) return;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, PanelColour.r, PanelColour.g, PanelColour.b));
    int sx = MinimapStep(world.MapSizeX, width);
    int sy = MinimapStep(world.MapSizeY, height);
    // One colour per terrain type: the middle pixel of its picture.
    std::vector<Uint32> terrainColour(assets.Terrain.Size() + 1, SDL_MapRGB(surface_->format, 0, 0, 0));
    for (size_t t = 0; t < assets.Terrain.Size(); ++t) {
        SDL_Color c;
        if (const Picture* p = assets.Terrain.Get(t); p && p->PixelAt(64, 32, c))
            terrainColour[t] = SDL_MapRGB(surface_->format, c.r, c.g, c.b);
    }
    Uint32 black = SDL_MapRGB(surface_->format, 0, 0, 0);
    // Blocks are used only for the 120 x 120 picture. For any other size, each sampled square is
    // one pixel, and pixels past the surface's edge are dropped by PutPixel.
    const int zoom = width == 120 && height == 120 ? MinimapZoom(world) : 1;
    for (int x = 0; x <= world.MapSizeX; x += sx) {
        if (x % sx != 0) continue;
        for (int y = 0; y <= world.MapSizeY; y += sy) {
            if (!world.OnMap(x, y)) continue;
            const udaje& square = world.Map[x][y];
            Uint32 colour = square.Visibility == 0 ? black
                            : square.Terrain < terrainColour.size() ? terrainColour[square.Terrain]
                                                                    : black;
            // Example: with MapSizeX 240 and sx 2, x = 240 lands on row 0 at the top and x = 100
            // on row 70.
            PutSquare(y / sy, (world.MapSizeX - x) / sx, zoom, colour);
        }
    }
    DrawCities(world, assets, sx, sy, zoom);
    dirty_ = true;
}

void Minimap::RedrawPollution(const GameWorld& world, const GameAssets& assets) {
    if (!surface_) return;
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, PanelColour.r, PanelColour.g, PanelColour.b));
    int sx = MinimapStep(world.MapSizeX, 120);
    int sy = MinimapStep(world.MapSizeY, 120);
    const int zoom = MinimapZoom(world);
    for (int x = 0; x <= world.MapSizeX; x += sx)
        for (int y = 0; y <= world.MapSizeY; y += sy) {
            if (!world.OnMap(x, y)) continue;
            const udaje& square = world.Map[x][y];
            Uint32 colour;
            if (square.Visibility == 0) {
                colour = SDL_MapRGB(surface_->format, 0, 128, 0);
            } else {
                // Pollution is divided by 255 and capped, so clean land is white and heavier
                // pollution darker: 12750 gives 50 and grey 205, while 65025 or more gives black.
                int grey = 255 - std::min(255, square.Pollution / 255);
                colour = SDL_MapRGB(surface_->format, Uint8(grey), Uint8(grey), Uint8(grey));
            }
            PutSquare(y / sy, (world.MapSizeX - x) / sx, zoom, colour);
        }
    DrawCities(world, assets, sx, sy, zoom);
    dirty_ = true;
}

void Minimap::PutSquare(int px, int py, int zoom, Uint32 colour) {
    // Zoom 1 writes a single pixel; larger zooms fill a zoom x zoom block, which SDL_FillRect
    // clips to the surface.
    if (zoom == 1) {
        PutPixel(surface_, px, py, colour);
        return;
    }
    SDL_Rect block{px * zoom, py * zoom, zoom, zoom};
    SDL_FillRect(surface_, &block, colour);
}

void Minimap::DrawCities(const GameWorld& world, const GameAssets& assets, int sx, int sy, int zoom) {
    for (int c = 1; c < int(world.Cities.size()); ++c) {
        const mesto& city = world.Cities[c];
        if (!world.OnMap(city.X, city.Y)) continue;
        uint8_t v = world.Map[city.X][city.Y].Visibility;
        // Visibility above 252 or exactly 1 gives a city a mark; any other value leaves it
        // unmarked.
        if (!(v > 252 || v == 1)) continue;
        // The owner's colour as the map's labels show it; a remembered city in the grey of no one.
        const NationColour nation = v > 252 ? PlayerColour(world, city.Owner) : NationColours[0];
        const SDL_Color colour{nation.R, nation.G, nation.B, 255};
        int px = city.Y / sy;
        int py = (world.MapSizeX - city.X) / sx;
        // The mark stands above and left of its square; on a zoomed map, on the square's block.
        SDL_Rect box = zoom == 1 ? SDL_Rect{px - 4, py - 4, 5, 5}
                                 : SDL_Rect{px * zoom + zoom / 2 - 2, py * zoom + zoom / 2 - 2, 5, 5};
        SDL_FillRect(surface_, &box, SDL_MapRGB(surface_->format, colour.r, colour.g, colour.b));
    }
}

void Minimap::Draw(SDL_Renderer* renderer, int x, int y) {
    if (!surface_) return;
    // The texture needs a renderer, so it is made on the first Draw, in the surface's format so
    // the pixels copy as they are. If that fails, nothing is drawn and the next Draw tries again.
    if (!texture_) texture_ = SDL_CreateTexture(renderer, SurfaceFormat, SDL_TEXTUREACCESS_STREAMING, 120, 120);
    if (!texture_) return;
    if (dirty_) {
        SDL_UpdateTexture(texture_, nullptr, surface_->pixels, surface_->pitch);
        dirty_ = false;
    }
    SDL_Rect place{x, y, 120, 120};
    SDL_RenderCopy(renderer, texture_, nullptr, &place);
}

void MinimapPoint(const GameWorld& world, double mapX, double mapY, float& px, float& py) {
    // The inverse of SquareAt: columns follow y, rows run down from the last x.
    const int sx = MinimapStep(world.MapSizeX, 120);
    const int sy = MinimapStep(world.MapSizeY, 120);
    const int zoom = MinimapZoom(world);
    // Fractions are kept: dividing by the step gives the sampled column or row, and multiplying by
    // zoom gives pixels. For example, mapY 15.5 with sy 1 and zoom 2 gives px 31.
    px = float(mapY / sy * zoom);
    py = float((world.MapSizeX - mapX) / sx * zoom);
}

bool Minimap::SquareAt(const GameWorld& world, int px, int py, int& mapX, int& mapY) {
    if (px < 0 || py < 0 || px >= 120 || py >= 120 || world.MapSizeX <= 0) return false;
    int sx = MinimapStep(world.MapSizeX, 120);
    int sy = MinimapStep(world.MapSizeY, 120);
    const int zoom = MinimapZoom(world);
    // px / zoom finds the sampled column, and times sy gives its map y; the clamp keeps results in
    // 1..MapSize, so pixel 0 gives 1. Example: MapSizeX 240, sx 2, zoom 1, py 10 gives mapX 220.
    mapY = std::clamp(px / zoom * sy, 1, world.MapSizeY);
    mapX = std::clamp(world.MapSizeX - py / zoom * sx, 1, world.MapSizeX);
    return true;
}

}  // namespace skyring::screen
