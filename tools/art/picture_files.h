// Writing the generator's pictures: 24-bit BMP (the map's keyed pictures and icons) and JPEG
// (illustrations), plus a BMP reader for checking what was written.
#pragma once

#include <string>

#include "raster.h"

namespace art {

// Both throw std::runtime_error naming the file when it cannot be written.
void WriteBmp(const Image& img, const std::string& path);
void WriteJpeg(const Image& img, const std::string& path, int quality = 90);

// Every file is written under a temporary name and renamed into place, so two builds writing
// the same folder at once never leave a half-written picture for the game to load.
std::string TempNameFor(const std::string& path);
void Publish(const std::string& temp, const std::string& path);

// Reads an uncompressed 24-bit BMP; throws std::runtime_error naming the file otherwise.
Image ReadBmp(const std::string& path);

}  // namespace art
