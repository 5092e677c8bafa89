// Writing the generator's pictures: 24-bit BMP (the map's keyed pictures and icons), JPEG
// (illustrations) and PNG with transparency (the desktop icons), plus readers for checking what
// was written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

namespace art {

// Both throw std::runtime_error naming the file when it cannot be written.
void WriteBmp(const Image& img, const std::string& path);
void WriteJpeg(const Image& img, const std::string& path, int quality = 90);
// The canvas as 8-bit RGBA (straight alpha); also to preview any picture (`WritePng(Image)`).
void WritePng(const Canvas& canvas, const std::string& path);
void WritePng(const Image& img, const std::string& path);
// Any text file, e.g. the scalable icon.
void WriteText(const std::string& text, const std::string& path);

// Reads a PNG as 8-bit RGBA; throws std::runtime_error naming the file when it cannot.
struct RgbaImage {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
};
RgbaImage ReadPng(const std::string& path);

// Every file is written under a temporary name and renamed into place, so two builds writing
// the same folder at once never leave a half-written picture for the game to load.
std::string TempNameFor(const std::string& path);
void Publish(const std::string& temp, const std::string& path);

// Reads an uncompressed 24-bit BMP; throws std::runtime_error naming the file otherwise.
Image ReadBmp(const std::string& path);

}  // namespace art
