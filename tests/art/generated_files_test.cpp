// The picture and music generator writes every file the game loads, in the sizes and with the
// colour key the map expects, the same bytes on every run, and only when something changed.
#include <gtest/gtest.h>

#include <jpeglib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "asset_names.h"
#include "generator.h"
#include "music.h"
#include "painters.h"
#include "picture_files.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    explicit TempDir(const std::string& tag) {
        // The process id keeps parallel runs apart. remove_all first clears anything left under
        // the same name by an earlier run.
        path_ = fs::temp_directory_path() / ("skyring-art-" + tag + "-" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string Str() const { return path_.string(); }

private:
    fs::path path_;
};

// Reads the whole file in binary mode. A file that can't be opened gives an empty string.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A small rule set, written in the rule files' own layout (Windows-1250, CR LF): a builder,
// a soldier, a tank, a ship, a plane and a bomb; and six square-building names.
void WriteSmallRuleSet(const std::string& dir) {
    fs::create_directories(dir);
    // Each unit takes 28 lines: its name, eleven numbers, then 0, the research field, the level, 0
    // and 0, a description line and ten special codes.
    std::ofstream u(dir + "/jednotky.vlk", std::ios::binary);
    struct Type {
        const char* name;
        int field, level;
        std::vector<int> specials;
    };
    const Type types[] = {{"Stavitel", 0, 0, {1, 3}},  {"P\xec\x63hota", 1, 0, {3}}, {"T\xec\x9e\x6b\xfd tank", 2, 5, {3}},
                          {"K\xf8i\x9en\xed\x6b", 4, 3, {7}}, {"St\xed\x68\x61\xe8\x6b\x61", 3, 1, {4}}, {"Atomov\xe1 bomba", 8, 2, {6, 3}}};
    for (const Type& t : types) {
        u << t.name << "\r\n";
        // Writes 1 to 11, so each of the eleven numbers has a different value.
        for (int i = 0; i < 11; ++i) u << (i + 1) << "\r\n";  // price .. costs
        u << "0\r\n" << t.field << "\r\n" << t.level << "\r\n0\r\n0\r\n";
        u << "Popis\r\n";
        // Pads the special codes with zeros up to ten. The builder, for example, writes 1, 3 and
        // eight zeros.
        for (int i = 0; i < 10; ++i) u << (i < int(t.specials.size()) ? t.specials[size_t(i)] : 0) << "\r\n";
    }
    std::ofstream n(dir + "/jmena.vlk", std::ios::binary);
    // Six names, one per line, so the generator paints buildings 1 to 6.
    for (const char* name : {"M\xec\x73to", "Pole", "Cesta", "Pole s cestou", "D\xf9l", "Elektr\xe1rna"}) n << name << "\r\n";
}

// Width and height of a JPEG, read by libjpeg itself.
std::pair<int, int> JpegSize(const std::string& path) {
    // A missing file gives {0, 0}, so the size check fails instead of crashing. With the standard
    // libjpeg error manager, a broken header ends the process instead of returning.
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {0, 0};
    jpeg_decompress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, f);
    jpeg_read_header(&cinfo, TRUE);
    std::pair<int, int> size{int(cinfo.image_width), int(cinfo.image_height)};
    jpeg_destroy_decompress(&cinfo);
    std::fclose(f);
    return size;
}

// Pure magenta is the transparent key. Red and blue are both 255, so the check holds whether the
// pixel is stored as RGB or BGR.
bool IsKey(const art::Image& img, int x, int y) {
    const uint8_t* p = img.At(x, y);
    return p[0] == 255 && p[1] == 0 && p[2] == 255;
}

// For a 128 by 64 picture the count runs from 0 to 8192.
int CountKeyed(const art::Image& img) {
    int n = 0;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) n += IsKey(img, x, y);
    return n;
}

art::GenerateOptions SmallOptions(const TempDir& game) {
    art::GenerateOptions o;
    o.GameDir = game.Str();
    // The generator reads its rule files from Data/Game data under GameDir, so the small rule set
    // is written there.
    WriteSmallRuleSet(game.Str() + "/Data/Game data");
    return o;
}

}  // namespace

TEST(GeneratedFiles, EveryFileTheGameLoadsIsWrittenWithItsSizeAndKey) {
    TempDir game("all");
    art::GenerateOptions o = SmallOptions(game);
    o.Music = false;
    art::GenerateReport report = art::GenerateAll(o);
    const std::string root = game.Str() + "/";
    namespace n = art::names;

    // Every map picture: 128 x 64, with the magenta key in its corners (outside the diamond).
    std::vector<std::string> map = {n::Gate, n::RememberedWash, n::Unexplored, n::Highlight};
    // The list comes to 151 pictures: 4 fixed ones, 4 edges, 7 terrains, 6 buildings, 6 units, 4
    // unlabelled variants and 24 players with 5 pictures each.
    for (int side = 1; side <= 4; ++side) map.push_back(n::WorldEdge(side));
    for (int k = 1; k <= 7; ++k) map.push_back(n::Terrain(k));
    for (int k = 1; k <= 6; ++k) map.push_back(n::Building(k));
    for (int k = 1; k <= 6; ++k) map.push_back(n::Unit(k));
    for (int v = 0; v < 4; ++v) map.push_back(n::NoLabel(v));
    for (int p = 1; p <= 24; ++p) {
        map.push_back(n::Player(p));
        for (int v = 0; v < 4; ++v) map.push_back(n::Label(p, v));
    }
    for (const std::string& f : map) {
        SCOPED_TRACE(f);
        art::Image img = art::ReadBmp(root + f);
        // ASSERT leaves the test before the corner reads at x = 127 and y = 63 can run off a
        // smaller picture.
        ASSERT_EQ(img.w, 128);
        ASSERT_EQ(img.h, 64);
        EXPECT_TRUE(IsKey(img, 0, 0) && IsKey(img, 127, 0) && IsKey(img, 0, 63) && IsKey(img, 127, 63));
        // Fewer than 8192 key pixels means at least one pixel is drawn.
        EXPECT_LT(CountKeyed(img), 128 * 64) << "the picture is empty";
    }
    // No player beyond the ones asked for: the game counts flags up to the first missing one.
    EXPECT_FALSE(fs::exists(root + n::Player(25)));
    // The small rule set has six unit types, so there is no picture for a seventh.
    EXPECT_FALSE(fs::exists(root + n::Unit(7)));

    struct Sized {
        std::string file;
        int w, h;
    };
    std::vector<Sized> keyed = {{n::Specialist(1), 64, 64}, {n::Specialist(3), 64, 64}, {n::YieldIcon(1), 24, 24},
                                {n::YieldIcon(7), 24, 24},   {n::ProgressIcon(1), 25, 25}, {n::ProgressIcon(4), 25, 25}};
    for (int f = 0; f < art::ExplosionFrames; ++f) keyed.push_back({n::Explosion(f), art::ExplosionW, art::ExplosionH});
    for (const Sized& s : keyed) {
        SCOPED_TRACE(s.file);
        art::Image img = art::ReadBmp(root + s.file);
        EXPECT_EQ(img.w, s.w);
        EXPECT_EQ(img.h, s.h);
        // Only the top-left corner is checked for these pictures.
        EXPECT_TRUE(IsKey(img, 0, 0));
    }
    std::vector<Sized> jpegs = {{n::Title, 1024, 768}, {n::Research, 400, 300}, {n::About, 400, 300},
                                {n::Bugs, 400, 300},   {n::DialPad, 640, 480}};
    for (int k = 1; k <= 10; ++k) jpegs.push_back({n::Illustration(k), art::IllustrationW, art::IllustrationH});
    for (const Sized& s : jpegs) {
        SCOPED_TRACE(s.file);
        EXPECT_EQ(JpegSize(root + s.file), std::make_pair(s.w, s.h));
    }
    // The desktop icons: square PNGs of every usual size with transparent corners and an
    // opaque middle, and the scalable one.
    for (int size : art::DesktopIconSizes) {
        SCOPED_TRACE(size);
        const art::RgbaImage icon = art::ReadPng(root + n::DesktopIcon(size));
        ASSERT_EQ(icon.w, size);
        ASSERT_EQ(icon.h, size);
        // rgba[3] is the alpha of pixel (0, 0).
        EXPECT_LT(icon.rgba[3], 32) << "the rounded corner is transparent";
        // The middle pixel's alpha sits at ((size/2)*size + size/2)*4 + 3. For a size of 16 that
        // is (8*16 + 8)*4 + 3 = 547.
        EXPECT_EQ(icon.rgba[(size_t(size / 2) * size + size / 2) * 4 + 3], 255) << "the middle is opaque";
    }
    const std::string svg = Slurp(root + n::ScalableIcon);
    // rfind with position 0 equals 0 only when the text starts with the given prefix.
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);

    // The report lists exactly what is on disk.
    for (const std::string& f : report.Files) EXPECT_TRUE(fs::exists(root + f)) << f;
    // A set the same size as the list means the report names no file twice.
    EXPECT_EQ(std::set<std::string>(report.Files.begin(), report.Files.end()).size(), report.Files.size());
}

TEST(GeneratedFiles, TheSameBytesOnEveryRun) {
    // Two separate folders, so the second run cannot reuse the first run's files.
    TempDir a("runa"), b("runb");
    art::GenerateOptions oa = SmallOptions(a), ob = SmallOptions(b);
    art::GenerateReport ra = art::GenerateAll(oa);
    art::GenerateReport rb = art::GenerateAll(ob);
    // The same names in the same order.
    ASSERT_EQ(ra.Files, rb.Files);
    // Music is checked only where an encoder exists; the first track must then be over 50000
    // bytes.
    if (art::EncoderAvailable()) {
        EXPECT_TRUE(fs::exists(a.Str() + "/" + art::names::Music(1)));
        EXPECT_GT(fs::file_size(a.Str() + "/" + art::names::Music(1)), 50000u);
    }
    // Compares every reported file byte for byte. EXPECT_TRUE on == avoids printing whole file
    // contents.
    for (const std::string& f : ra.Files) EXPECT_TRUE(Slurp(a.Str() + "/" + f) == Slurp(b.Str() + "/" + f)) << f << " differs";
}

TEST(GeneratedFiles, BuiltInListWhenTheFolderHasNoRuleFiles) {
    TempDir game("builtin");
    art::GenerateOptions o;
    o.GameDir = game.Str();
    o.Music = false;
    art::GenerateReport report = art::GenerateAll(o);
    ASSERT_FALSE(report.Notes.empty());
    EXPECT_NE(report.Notes[0].find("no rule files"), std::string::npos);
    art::RuleNames builtIn = art::BuiltInRuleNames();
    // Units and BuildingNames keep an empty slot 0, so size minus one is the last real index.
    EXPECT_TRUE(fs::exists(game.Str() + "/" + art::names::Unit(int(builtIn.Units.size()) - 1)));
    EXPECT_TRUE(fs::exists(game.Str() + "/" + art::names::Building(int(builtIn.BuildingNames.size()) - 1)));
}

// The build step: the tool writes its stamp, returns without writing on the next build, and
// writes again when a file went missing.
TEST(GeneratedFiles, TheToolWorksAgainOnlyWhenAFileIsMissing) {
    TempDir game("stamp");
    WriteSmallRuleSet(game.Str() + "/Data/Game data");
    const std::string stamp = game.Str() + "/art.stamp";
    // SKYRING_ART_TOOL is the tool's path. The paths are single-quoted for the shell.
    const std::string cmd = std::string(SKYRING_ART_TOOL) + " --no-music --out '" + game.Str() + "' --stamp '" + stamp + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string terrain = game.Str() + "/" + art::names::Terrain(3);
    ASSERT_TRUE(fs::exists(terrain));
    auto firstTime = fs::last_write_time(terrain);
    // The pause lets a rewrite get a later timestamp than the first one.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(fs::last_write_time(terrain), firstTime) << "an up-to-date stamp must not paint again";

    // Removing one unit picture must make the next run paint again.
    fs::remove(game.Str() + "/" + art::names::Unit(2));
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(fs::exists(game.Str() + "/" + art::names::Unit(2)));

    // A changed rule file (one more unit type) makes it paint again too.
    std::ofstream(game.Str() + "/Data/Game data/jednotky.vlk", std::ios::app | std::ios::binary)
        << "Pechota 2\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n1\r\n0\r\n1\r\n2\r\n0\r\n0\r\nPopis\r\n3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_TRUE(fs::exists(game.Str() + "/" + art::names::Unit(7)));
}

TEST(GeneratedFiles, TheToolRefusesBadArgumentsAndBadRuleFiles) {
    TempDir game("bad");
    const std::string tool = SKYRING_ART_TOOL;
    // A non-numeric player count, an unknown option and no arguments at all must each give a
    // nonzero exit. Their messages are discarded.
    EXPECT_NE(std::system((tool + " --players x --out '" + game.Str() + "' 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((tool + " --frobnicate 2>/dev/null").c_str()), 0);
    EXPECT_NE(std::system((tool + " 2>/dev/null").c_str()), 0);
    fs::create_directories(game.Str() + "/Data/Game data");
    std::ofstream(game.Str() + "/Data/Game data/jednotky.vlk", std::ios::binary) << "Tank\r\nabc\r\n";
    std::ofstream(game.Str() + "/Data/Game data/jmena.vlk", std::ios::binary) << "Mesto\r\n";
    const std::string err = game.Str() + "/err.txt";
    EXPECT_NE(std::system((tool + " --no-music --out '" + game.Str() + "' 2>'" + err + "'").c_str()), 0);
    EXPECT_NE(Slurp(err).find("jednotky.vlk, line 2"), std::string::npos) << Slurp(err);
}
