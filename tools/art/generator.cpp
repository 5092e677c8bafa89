// Writes every picture and music file of the game, in the order the game loads them.
#include "generator.h"

#include <filesystem>
#include <future>
#include <stdexcept>

#include "asset_names.h"
#include "music.h"
#include "painters.h"
#include "picture_files.h"
#include "rule_names.h"

namespace art {

namespace fs = std::filesystem;

namespace {

// Creates every missing folder above a file path. It is used for the desktop icons because their
// folders are not among the three made at the start of GenerateAll. It throws with the folder's
// name, so the message says which folder could not be made.
void CreateFolderOf(const std::string& file) {
    std::error_code ec;
    fs::create_directories(fs::path(file).parent_path(), ec);
    if (ec) throw std::runtime_error(fs::path(file).parent_path().string() + ": cannot be created: " + ec.message());
}

}  // namespace

GenerateReport GenerateAll(const GenerateOptions& options) {
    GenerateReport report;
    const std::string root = options.GameDir;
    // An empty RulesDir falls back to the rules folder inside the game folder. main.cpp computes
    // the same default for its fingerprint, so the two must stay in step.
    const std::string rulesDir = options.RulesDir.empty() ? root + "/Data/Game data" : options.RulesDir;
    RuleNames rules = ReadRuleNames(rulesDir);
    // When no rule files were read, rules.Units holds a built-in list. Its entry 0 is not painted
    // (the unit loop below starts at 1), hence size() - 1 in the note.
    if (!rules.FromFiles)
        report.Notes.push_back("no rule files in " + rulesDir + ": pictures made for the built-in list of " +
                               std::to_string(rules.Units.size() - 1) + " unit types");
    // These folders are made before any writer runs, because WriteBmp and WriteJpeg open a
    // temporary file beside the target and do not create folders.
    for (const char* dir : {"/Data/Bmp", "/Data/Picture", "/Data/Hudba"}) {
        std::error_code ec;
        fs::create_directories(root + dir, ec);
        if (ec) throw std::runtime_error(root + dir + ": cannot be created: " + ec.message());
    }

    // The music is encoded by another process: start it first so it runs beside the painting.
    std::future<void> music;
    // The names are filled in before the task starts, and the task captures root and musicFiles by
    // value. The thread therefore touches no local of this frame, and the report below lists the
    // same names it wrote.
    std::vector<std::string> musicFiles;
    if (options.Music && EncoderAvailable()) {
        for (int k = 1; k <= MusicTracks; ++k) musicFiles.push_back(names::Music(k));
        // std::launch::async forces a separate thread, so encoding overlaps the painting. An
        // exception thrown in the task is held in the future until get().
        music = std::async(std::launch::async, [root, musicFiles] {
            for (size_t k = 0; k < musicFiles.size(); ++k) WriteTrack(int(k) + 1, root + "/" + musicFiles[k]);
        });
    } else if (options.Music) {
        report.Notes.push_back("the MP3 encoder `lame` is not installed: no music written (the game plays silent)");
    }

    // A name is appended only after the write returns, so a file whose write throws is never
    // listed in the report.
    auto bmp = [&](const std::string& name, const Image& img) {
        WriteBmp(img, root + "/" + name);
        report.Files.push_back(name);
    };
    auto jpg = [&](const std::string& name, const Image& img) {
        WriteJpeg(img, root + "/" + name);
        report.Files.push_back(name);
    };

    for (int k = 1; k <= 10; ++k) jpg(names::Illustration(k), PaintIllustration(k));
    jpg(names::Title, PaintTitle());
    jpg(names::Research, PaintResearch());
    jpg(names::About, PaintAbout());
    jpg(names::Bugs, PaintBugs());
    jpg(names::DialPad, PaintDialPad());

    for (int t = 1; t <= 7; ++t) bmp(names::Terrain(t), PaintTerrain(t));
    bmp(names::Gate, PaintGate());
    // Index 0 of BuildingNames is skipped, so building codes start at 1 and code k is painted with
    // BuildingNames[k].
    for (size_t k = 1; k < rules.BuildingNames.size(); ++k) bmp(names::Building(int(k)), PaintBuilding(int(k), rules.BuildingNames[k]));
    bmp(names::RememberedWash, PaintRememberedWash());
    bmp(names::Unexplored, PaintUnexplored());
    for (int side = 1; side <= 4; ++side) bmp(names::WorldEdge(side), PaintWorldEdge(side));
    // Players sets both the number of marks here and the number of label sets below. With the
    // default 24 this writes 24 marks and then 24 × 4 = 96 labels.
    for (int p = 1; p <= options.Players; ++p) bmp(names::Player(p), PaintPlayerMark(p));
    bmp(names::Highlight, PaintHighlight());
    for (size_t k = 1; k < rules.Units.size(); ++k) bmp(names::Unit(int(k)), PaintUnit(int(k), rules));
    // Player 0 yields the four label variants that belong to no player.
    for (int v = 0; v < 4; ++v) bmp(names::NoLabel(v), PaintLabel(0, v));
    for (int p = 1; p <= options.Players; ++p)
        for (int v = 0; v < 4; ++v) bmp(names::Label(p, v), PaintLabel(p, v));
    for (int f = 0; f < ExplosionFrames; ++f) bmp(names::Explosion(f), PaintExplosion(f));
    for (int k = 1; k <= 3; ++k) bmp(names::Specialist(k), PaintSpecialist(k));
    for (int k = 1; k <= 7; ++k) bmp(names::YieldIcon(k), PaintYieldIcon(k));
    for (int k = 1; k <= 4; ++k) bmp(names::ProgressIcon(k), PaintProgressIcon(k));

    for (int size : DesktopIconSizes) {
        const std::string name = names::DesktopIcon(size);
        CreateFolderOf(root + "/" + name);
        WritePng(PaintDesktopIcon(size), root + "/" + name);
        report.Files.push_back(name);
    }
    CreateFolderOf(root + "/" + names::ScalableIcon);
    WriteText(DesktopIconSvg(), root + "/" + names::ScalableIcon);
    report.Files.push_back(names::ScalableIcon);

    // valid() is false when no music task was started. get() waits for the encoder thread, so the
    // music files join the report last and only if every track succeeded. If painting throws
    // first, the future from std::async still blocks in its destructor until the task ends.
    if (music.valid()) {
        music.get();  // rethrows an encoder failure
        report.Files.insert(report.Files.end(), musicFiles.begin(), musicFiles.end());
    }
    return report;
}

}  // namespace art
