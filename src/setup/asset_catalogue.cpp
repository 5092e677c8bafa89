// The asset file names as one table, and the counts that need only the file system.
#include "setup/asset_catalogue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skyring {

namespace {

const PictureListNames Lists[] = {
    {PictureList::Terrain, "Data/Bmp/Teren", ".bmp", nullptr, 1, 0, true},
    {PictureList::Building, "Data/Bmp/Budova", ".bmp", "Data/Bmp/Brana.bmp", 1, 0, true},
    {PictureList::Flag, "Data/Bmp/Hrac", ".bmp", "Data/Bmp/Noname.bmp", 1, 0, true},
    {PictureList::Unit, "Data/Bmp/Jednotka", ".bmp", "Data/Bmp/Aktivace.bmp", 1, 0, true},
    {PictureList::Illustration, "Data/Picture/", ".jpg", nullptr, 1, IllustrationCount, true},
    {PictureList::Explosion, "Data/Bmp/Vybuch", ".bmp", nullptr, 0, ExplosionFrames - 1, true},
    {PictureList::Specialist, "Data/Bmp/Specialista", ".bmp", nullptr, 1, 3, true},
    {PictureList::YieldIcon, "Data/Bmp/Ikona", ".bmp", nullptr, 1, 7, true},
    {PictureList::ProgressIcon, "Data/Bmp/Postup", ".bmp", nullptr, 1, 4, true},
    {PictureList::WorldEdge, "Data/Bmp/Okraj", ".bmp", nullptr, 1, 4, true},
};

const char* const FixedPictures[] = {
    "Data/Picture/Titul.jpg", "Data/Picture/Vyzkum.jpg", "Data/Picture/Oprogramu.jpg",
    "Data/Picture/Chyby.jpg", "Data/Picture/Telefon.jpg", "Data/Bmp/Mlha.bmp",
};

const char LabelLetterNames[LabelLetters] = {'a', 'b', 'c', 'd'};

}  // namespace

const PictureListNames& NamesOf(PictureList list) {
    for (const auto& names : Lists)
        if (names.List == list) return names;
    return Lists[0];  // every list is in the table; unreachable
}

// Looks the list up in Lists by its List field, so every PictureList value needs a row there; a
// list without one would get the Terrain row's names.
std::string PicturePath(PictureList list, int k) {
    const PictureListNames& names = NamesOf(list);
    // Only lists numbered from 1 treat entry 0 apart: PicturePath(Flag, 0) gives
    // "Data/Bmp/Noname.bmp" and PicturePath(Terrain, 0) gives "". Explosion has First 0, so its
    // frame 0 is "Data/Bmp/Vybuch0.bmp".
    if (k == 0 && names.First > 0) return names.EntryZero ? names.EntryZero : "";
    return names.Prefix + std::to_string(k) + names.Suffix;
}

std::string LabelPicturePath(int set, int letter) {
    // The letter is masked with 3, so it always picks one of the four letters: letter 5 gives
    // "_b.bmp".
    const std::string tail = std::string("_") + LabelLetterNames[letter & 3] + ".bmp";
    if (set == 0) return "Data/Bmp/NoStitek" + tail;
    return "Data/Bmp/Stitek" + std::to_string(set) + tail;
}

std::string MusicPath(int k) { return "Data/Hudba/" + std::to_string(k) + ".mp3"; }

// FixedPictures is indexed by the enum's value, so its entries must stay in the order of
// FixedPicture.
std::string FixedPicturePath(FixedPicture picture) { return FixedPictures[int(picture)]; }

std::string AssetFile(const std::string& root, const std::string& relative) {
    if (root.empty() || root == ".") return relative;
    // A slash is added only when root lacks one: "games" and "games/" both give
    // "games/Data/Bmp/Mlha.bmp".
    return root + (root.back() == '/' ? "" : "/") + relative;
}

bool AssetReadable(const std::string& root, const std::string& relative) {
    // Opened and closed again, as the loader tests a picture before loading it.
    const int fd = ::open(AssetFile(root, relative).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // A folder can be opened read-only too, so fstat on the open descriptor is what refuses it.
    const bool file = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return file;
}

uint16_t CountFlagPictures(const std::string& root) {
    uint16_t count = 0;
    while (count < UINT16_MAX && AssetReadable(root, PicturePath(PictureList::Flag, count + 1))) ++count;
    return count;
}

uint16_t CountLabelPictures(const std::string& root) {
    uint16_t count = 0;
    for (int set = 1;; ++set)
        for (int letter = 0; letter < LabelLetters; ++letter) {
            // This return leaves both loops at once, so a set with only a and b adds 2 and the
            // total need not be a multiple of LabelLetters.
            if (count == UINT16_MAX || !AssetReadable(root, LabelPicturePath(set, letter))) return count;
            ++count;
        }
}

uint8_t CountMusicFiles(const std::string& root) {
    uint8_t count = 0;
    while (count < UINT8_MAX && AssetReadable(root, MusicPath(count + 1))) ++count;
    return count;
}

AssetCounts CountAssets(const std::string& root) {
    AssetCounts counts;
    counts.FlagPictures = CountFlagPictures(root);
    counts.LabelPictures = CountLabelPictures(root);
    counts.MusicFiles = CountMusicFiles(root);
    return counts;
}

}  // namespace skyring
