// Pictures and numbered picture lists. A picture is held as a surface in the map surface's
// own pixel format with magenta (0xFF00FF) as its colour key, run-length encoded, so that the
// map is drawn by plain colour-keyed blits; windows that show a picture through ImGui get a
// texture made from it on first use.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace skyring::screen {

// The pixel format of the map surface and of every picture.
constexpr Uint32 SurfaceFormat = SDL_PIXELFORMAT_RGB888;

class Picture {
public:
    Picture() = default;
    explicit Picture(SDL_Surface* surface, bool transparent = true);
    ~Picture();
    Picture(Picture&& other) noexcept;
    Picture& operator=(Picture&& other) noexcept;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool Loaded() const { return surface_ != nullptr; }
    SDL_Surface* Surface() const { return surface_; }
    int Width() const { return surface_ ? surface_->w : 0; }
    int Height() const { return surface_ ? surface_->h : 0; }
    // Colour of one pixel; false outside the picture or when nothing is loaded.
    bool PixelAt(int x, int y, SDL_Color& colour) const;
    // Blits the whole picture with its top-left corner at (x, y); clipped by the target.
    void Draw(SDL_Surface* target, int x, int y) const {
        if (!surface_) return;
        SDL_Rect place{x, y, 0, 0};
        SDL_BlitSurface(surface_, nullptr, target, &place);
    }
    // A texture for ImGui (made once; magenta is transparent).
    SDL_Texture* Texture(SDL_Renderer* renderer) const;

private:
    SDL_Surface* surface_ = nullptr;
    mutable SDL_Texture* texture_ = nullptr;
};

// Reads a BMP file; nullptr (with no message) when it is missing or unreadable.
SDL_Surface* ReadBmp(const std::string& path);
// Reads a JPEG file through libjpeg; nullptr when it is missing or unreadable.
SDL_Surface* ReadJpeg(const std::string& path);
// Whether a file can be opened for reading (the game's test before loading a picture).
bool FileReadable(const std::string& path);

// A numbered list; entries without a picture are empty and draw nothing.
class PictureList {
public:
    void Resize(size_t count) { pictures_.resize(count); }
    size_t Size() const { return pictures_.size(); }
    void Set(size_t number, Picture picture) {
        if (number >= pictures_.size()) pictures_.resize(number + 1);
        pictures_[number] = std::move(picture);
    }
    bool Has(size_t number) const { return number < pictures_.size() && pictures_[number].Loaded(); }
    const Picture* Get(size_t number) const { return Has(number) ? &pictures_[number] : nullptr; }
    void Draw(size_t number, SDL_Surface* target, int x, int y) const {
        if (number < pictures_.size()) pictures_[number].Draw(target, x, y);
    }
    void Clear() { pictures_.clear(); }

private:
    std::vector<Picture> pictures_;
};

// Plain stand-ins for missing pictures, so a missing file never leaves a hole in the map.
SDL_Surface* MakeDiamond(int width, int height, SDL_Color fill, SDL_Color edge);
SDL_Surface* MakeBox(int width, int height, int boxWidth, int boxHeight, SDL_Color fill, SDL_Color edge);
// A pale line along one edge of a 128 x 64 diamond (1 lower left, 2 upper right, 3 upper left,
// 4 lower right), for the rim of the world.
SDL_Surface* MakeWorldRim(int side);

}  // namespace skyring::screen
