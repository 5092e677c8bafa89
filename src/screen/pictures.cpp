// Loading pictures (BMP through SDL, JPEG through libjpeg) and drawing them. See pictures.h.
#include "screen/pictures.h"

#include <cstdio>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace skyring::screen {

namespace {

// Takes ownership of `loaded`: it is freed whether or not the conversion succeeds, and a failed
// conversion returns nullptr.
SDL_Surface* ToSurfaceFormat(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SurfaceFormat, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

}  // namespace

// The picture owns the surface; a surface in another format is swapped for a converted copy and
// the original freed, so the caller must not free it afterwards.
Picture::Picture(SDL_Surface* surface, bool transparent) : surface_(surface) {
    if (!surface_) return;
    if (surface_->format->format != SurfaceFormat) surface_ = ToSurfaceFormat(surface_);
    if (!surface_) return;
    if (transparent) {
        // The key is mapped after the conversion, so magenta is expressed in the surface's final
        // pixel format.
        SDL_SetColorKey(surface_, SDL_TRUE, SDL_MapRGB(surface_->format, 255, 0, 255));
        // Run-length encoding turns a colour-keyed blit into copying runs: the map's speed.
        SDL_SetSurfaceRLE(surface_, 1);
    }
}

Picture::~Picture() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The source is left empty, so its destructor frees nothing the new picture now owns.
Picture::Picture(Picture&& other) noexcept : surface_(other.surface_), texture_(other.texture_) {
    other.surface_ = nullptr;
    other.texture_ = nullptr;
}

Picture& Picture::operator=(Picture&& other) noexcept {
    if (this != &other) {
        // The picture's own surface and texture are released before it takes the other's; the self
        // check keeps `a = std::move(a)` from freeing what it keeps.
        if (texture_) SDL_DestroyTexture(texture_);
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = other.surface_;
        texture_ = other.texture_;
        other.surface_ = nullptr;
        other.texture_ = nullptr;
    }
    return *this;
}

bool Picture::PixelAt(int x, int y, SDL_Color& colour) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return false;
    if (SDL_LockSurface(surface_) != 0) return false;
    // Four bytes per pixel holds for SurfaceFormat, and pitch gives the row stride; for example x
    // 10, y 2 and pitch 512 read at byte 1064.
    Uint32 pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4);
    SDL_UnlockSurface(surface_);
    SDL_GetRGB(pixel, surface_->format, &colour.r, &colour.g, &colour.b);
    colour.a = 255;
    return true;
}

SDL_Texture* Picture::Texture(SDL_Renderer* renderer) const {
    // The texture is made for the first renderer given and then cached; after a failed creation
    // texture_ stays null, so the next call tries again.
    if (!texture_ && surface_ && renderer) texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    return texture_;
}

bool FileReadable(const std::string& path) {
    if (path.empty()) return false;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

SDL_Surface* ReadBmp(const std::string& path) {
    if (!FileReadable(path)) return nullptr;
    return ToSurfaceFormat(SDL_LoadBMP(path.c_str()));
}

namespace {

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's default error exit, which ends the program, with a jump back into ReadJpeg's
// recovery branch.
void OnJpegError(j_common_ptr info) {
    auto* error = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(error->jump, 1);
}

}  // namespace

SDL_Surface* ReadJpeg(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    // Marked volatile because it changes after setjmp and is read after longjmp; without volatile
    // its value there would be indeterminate.
    SDL_Surface* volatile surface = nullptr;
    // setjmp returns 0 on the first pass and nonzero when OnJpegError jumps back during decoding.
    if (setjmp(error.jump)) {
        // A broken file: what was decoded is dropped, the picture counts as missing.
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // libjpeg is asked for three-byte RGB whatever the file holds, which matches the RGB24 surface
    // below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    surface = SDL_CreateRGBSurfaceWithFormat(0, int(info.output_width), int(info.output_height), 24, SDL_PIXELFORMAT_RGB24);
    if (surface) {
        while (info.output_scanline < info.output_height) {
            // Each scanline is decoded straight into its row of the surface, stepping by pitch.
            JSAMPROW row = static_cast<Uint8*>(surface->pixels) + size_t(info.output_scanline) * size_t(surface->pitch);
            jpeg_read_scanlines(&info, &row, 1);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    // Converts into SurfaceFormat and frees the RGB24 surface; a null surface stays null.
    return ToSurfaceFormat(surface);
}

SDL_Surface* MakeDiamond(int width, int height, SDL_Color fill, SDL_Color edge) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SurfaceFormat);
    if (!s) return nullptr;
    Uint32 key = SDL_MapRGB(s->format, 255, 0, 255);
    Uint32 inside = SDL_MapRGB(s->format, fill.r, fill.g, fill.b);
    Uint32 border = SDL_MapRGB(s->format, edge.r, edge.g, edge.b);
    float cx = width / 2.0f, cy = height / 2.0f;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < width; ++x) {
            // d is the pixel centre's distance in the diamond's own proportions, where 1 is the
            // edge; in a 128 x 64 diamond, pixel (0, 31) gives 1.008 and takes the key, while (1,
            // 31) gives 0.992 and takes the border.
            float d = std::abs(x + 0.5f - cx) / cx + std::abs(y + 0.5f - cy) / cy;
            row[x] = d > 1.0f ? key : (d > 0.96f ? border : inside);
        }
    }
    return s;
}

SDL_Surface* MakeBox(int width, int height, int boxWidth, int boxHeight, SDL_Color fill, SDL_Color edge) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SurfaceFormat);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
    // The box is centred; in a 64 x 32 surface, a 40 x 20 box starts at (12, 6).
    SDL_Rect outer{(width - boxWidth) / 2, (height - boxHeight) / 2, boxWidth, boxHeight};
    SDL_FillRect(s, &outer, SDL_MapRGB(s->format, edge.r, edge.g, edge.b));
    // Leaves a 2-pixel edge; in the example above, the fill covers 36 x 16 from (14, 8).
    SDL_Rect inner{outer.x + 2, outer.y + 2, boxWidth - 4, boxHeight - 4};
    SDL_FillRect(s, &inner, SDL_MapRGB(s->format, fill.r, fill.g, fill.b));
    return s;
}

SDL_Surface* MakeWorldRim(int side) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SurfaceFormat);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
    const Uint32 rim = SDL_MapRGB(s->format, 220, 210, 170);
    for (int x = 0; x < 128; ++x) {
        // The edge's height at column x; only the half of the diamond that side belongs to.
        const bool left = x < 64;
        int y = -1;
        // Each side value draws one diagonal at half a pixel down per column; side 1 runs from (0,
        // 32) to (63, 63), and any other value of side leaves the surface all key.
        if (side == 1 && left) y = 32 + x / 2;
        if (side == 2 && !left) y = (x - 64) / 2;
        if (side == 3 && left) y = 32 - x / 2;
        if (side == 4 && !left) y = 32 + (127 - x) / 2;
        for (int t = 0; t < 2 && y >= 0; ++t) {
            // The second pixel of the line goes toward the diamond's inside: upward on the lower
            // edges and downward on the upper ones.
            const int row = side == 1 || side == 4 ? y - t : y + t;
            if (row >= 0 && row < 64) reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + row * s->pitch)[x] = rim;
        }
    }
    return s;
}

}  // namespace skyring::screen
