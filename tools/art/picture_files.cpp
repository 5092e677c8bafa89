// BMP and JPEG writing for the picture generator.
#include "picture_files.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include <unistd.h>

#include <jpeglib.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace art {

namespace {

// Little-endian helpers, the byte order of the BMP header fields.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

}  // namespace

// The process id keeps temporary names apart between runs in parallel; "a.bmp" in process 4021
// becomes "a.bmp.part4021". WriteTrack adds ".wav" to this for its input file.
std::string TempNameFor(const std::string& path) { return path + ".part" + std::to_string(::getpid()); }

// rename within one folder replaces the target in one step on POSIX, so a reader sees either the
// old file or the new one. On failure the temporary file is deleted.
void Publish(const std::string& temp, const std::string& path) {
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": cannot be written");
    }
}

void WriteBmp(const Image& img, const std::string& path) {
    // Each row is padded to a multiple of four bytes; a width of 30 gives 90 bytes of pixels and a
    // stride of 92.
    const uint32_t stride = (uint32_t(img.w) * 3 + 3) & ~3u;
    const uint32_t dataSize = stride * uint32_t(img.h);
    std::vector<uint8_t> b;
    b.reserve(54 + dataSize);
    b.push_back('B');
    b.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, so pixel data starts at offset
    // 54.
    Put32(b, 54 + dataSize);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);  // BITMAPINFOHEADER
    Put32(b, uint32_t(img.w));
    Put32(b, uint32_t(img.h));  // positive: rows bottom to top
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);  // no compression
    Put32(b, dataSize);
    Put32(b, 2835);  // 72 dpi
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    // Rows are written from the bottom, as the positive height declares. Each pixel is reordered
    // from RGB to the BGR order of BMP, and zeros pad the row to the stride.
    for (int y = img.h - 1; y >= 0; --y) {
        for (int x = 0; x < img.w; ++x) {
            const uint8_t* p = img.At(x, y);
            b.push_back(p[2]);
            b.push_back(p[1]);
            b.push_back(p[0]);
        }
        for (uint32_t pad = uint32_t(img.w) * 3; pad < stride; ++pad) b.push_back(0);
    }
    const std::string temp = TempNameFor(path);
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        if (!f) {
            std::remove(temp.c_str());
            throw std::runtime_error(path + ": cannot be written");
        }
    }
    Publish(temp, path);
}

// Accepts only uncompressed 24-bit BMPs, with rows stored in either order, and returns RGB with
// the top row first.
Image ReadBmp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error(path + ": cannot be opened");
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') throw std::runtime_error(path + ": not a BMP file");
    uint32_t offset = Get32(b, 10);
    int w = int(Get32(b, 18));
    int h = int(Get32(b, 22));
    // b[28] is the low byte of the bit count, and offset 30 holds the compression field.
    if (b[28] != 24 || Get32(b, 30) != 0) throw std::runtime_error(path + ": not an uncompressed 24-bit BMP");
    // A negative height marks rows stored top to bottom.
    bool bottomUp = h > 0;
    h = std::abs(h);
    // Width must be 1..16384 and height at most 16384. A height of 0 passes and gives an empty
    // image.
    if (w <= 0 || w > 16384 || h > 16384) throw std::runtime_error(path + ": implausible size");
    size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    // The whole padded pixel area, including the last row's padding, must lie inside the file.
    if (offset + stride * h > b.size()) throw std::runtime_error(path + ": cut short");
    Image img(w, h);
    for (int row = 0; row < h; ++row) {
        int y = bottomUp ? h - 1 - row : row;
        const uint8_t* src = &b[offset + stride * row];
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.At(x, y);
            p[0] = src[x * 3 + 2];
            p[1] = src[x * 3 + 1];
            p[2] = src[x * 3];
        }
    }
    return img;
}

// Compresses through libjpeg's stdio destination into a temporary file and publishes it only after
// the file closed cleanly. quality goes to jpeg_set_quality with baseline tables forced.
// optimize_coding builds Huffman tables for each image, giving smaller files at some cost in time.
void WriteJpeg(const Image& img, const std::string& path, int quality) {
    const std::string temp = TempNameFor(path);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(temp.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error(path + ": cannot be written");
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file.get());
    cinfo.image_width = JDIMENSION(img.w);
    cinfo.image_height = JDIMENSION(img.h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.optimize_coding = TRUE;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Each Image row is handed to libjpeg as a scanline, which requires At(0, y) to point at w
        // packed RGB bytes.
        JSAMPROW row = const_cast<JSAMPROW>(img.At(0, int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The file is closed through release() so the unique_ptr does not close it again. A pending
    // stream error or a failing close counts as a failed write.
    bool failed = std::ferror(file.get()) != 0 || std::fclose(file.release()) != 0;
    if (failed) {
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": write failed");
    }
    Publish(temp, path);
}

namespace {

void WritePngBytes(int w, int h, int channels, const std::vector<uint8_t>& bytes, const std::string& path) {
    const std::string temp = TempNameFor(path);
    if (stbi_write_png(temp.c_str(), w, h, channels, bytes.data(), w * channels) == 0) {
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": cannot be written");
    }
    Publish(temp, path);
}

}  // namespace

// Canvas colour is premultiplied by alpha, so each channel is divided by alpha to get the straight
// colour PNG stores. For example, r 100 at alpha 0.5 becomes 200. A fully transparent pixel is
// written as black with alpha 0.
void WritePng(const Canvas& canvas, const std::string& path) {
    std::vector<uint8_t> rgba(size_t(canvas.W()) * canvas.H() * 4);
    for (int y = 0; y < canvas.H(); ++y)
        for (int x = 0; x < canvas.W(); ++x) {
            const Pixel& p = canvas.At(x, y);
            uint8_t* q = &rgba[(size_t(y) * canvas.W() + x) * 4];
            const float a = std::clamp(p.a, 0.0f, 1.0f);
            auto channel = [&](float premultiplied) {
                return uint8_t(std::lround(a > 0 ? std::clamp(premultiplied / a, 0.0f, 255.0f) : 0.0f));
            };
            q[0] = channel(p.r);
            q[1] = channel(p.g);
            q[2] = channel(p.b);
            q[3] = uint8_t(std::lround(a * 255));
        }
    WritePngBytes(canvas.W(), canvas.H(), 4, rgba, path);
}

// The Image's rgb bytes go out as a 3-channel PNG with a row stride of w * 3.
void WritePng(const Image& img, const std::string& path) { WritePngBytes(img.w, img.h, 3, img.rgb, path); }

void WriteText(const std::string& text, const std::string& path) {
    const std::string temp = TempNameFor(path);
    {
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        f << text;
        // flush reports a failed write here, while the stream's destructor would not report it.
        if (!f.flush()) {
            std::remove(temp.c_str());
            throw std::runtime_error(path + ": cannot be written");
        }
    }
    Publish(temp, path);
}

// stbi_load is asked for four channels, so any PNG comes back as RGBA. The buffer is copied, and
// the unique_ptr then frees it with stbi_image_free.
RgbaImage ReadPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(stbi_load(path.c_str(), &w, &h, &channels, 4), &stbi_image_free);
    if (!data) throw std::runtime_error(path + ": not a readable PNG");
    RgbaImage img{w, h, {}};
    img.rgba.assign(data.get(), data.get() + size_t(w) * h * 4);
    return img;
}

}  // namespace art
