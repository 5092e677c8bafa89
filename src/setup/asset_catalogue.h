// The catalogue of the game's asset files — pictures, illustrations, music — as relative
// paths under "Data/" with '/', for the front end that loads them and the art generator that
// makes them; and the counts start-up takes from the file system (flags, labels, music).
#pragma once

#include <cstdint>
#include <string>

#include "world/world.h"

namespace skyring {

// The numbered picture lists of the game.
enum class PictureList {
    Terrain,       // "Data/Bmp/Teren<k>.bmp" for terrain type k; entry 0 built in
    Building,      // "Data/Bmp/Budova<k>.bmp" for square building code k; entry 0 "Brana.bmp"
    Flag,          // "Data/Bmp/Hrac<k>.bmp"; entry 0 "Noname.bmp"
    Unit,          // "Data/Bmp/Jednotka<k>.bmp" for unit type k; entry 0 "Aktivace.bmp"
    Illustration,  // "Data/Picture/<k>.jpg", k = 1..10; entry 0 built in
    Explosion,     // "Data/Bmp/Vybuch<k>.bmp", frames k = 0..23
    Specialist,    // "Data/Bmp/Specialista<k>.bmp", k = 1..3: money, science, happiness
    YieldIcon,     // "Data/Bmp/Ikona<k>.bmp", k = 1..7: food, work, plutonium, Vardium, money, research, happiness
    ProgressIcon,  // "Data/Bmp/Postup<k>.bmp", k = 1..4: food, work, plutonium, Vardium
    // "Data/Bmp/Okraj<k>.bmp", k = 1..4: the rim of the map drawn over a square whose side faces
    // off the map: 1 toward x - 1, 2 toward x + 1, 3 toward y - 1, 4 toward y + 1.
    WorldEdge,
};

// How one list names its files.
struct PictureListNames {
    PictureList List;
    const char* Prefix;     // "Data/Bmp/Teren"
    const char* Suffix;     // ".bmp"
    // The file of entry 0 of a list numbered from 1; nullptr when that entry is a built-in
    // picture (or the list's files start at 0).
    const char* EntryZero;
    int First;              // lowest numbered file
    int Last;               // highest numbered file; 0 when the rule set or the folder decides
    bool Transparent;       // magenta (0xFF00FF) is drawn as transparent
};

const PictureListNames& NamesOf(PictureList list);
// The file of entry k (k = 0 gives EntryZero, "" when entry 0 is built in).
std::string PicturePath(PictureList list, int k);

// Label pictures: four letters a..d (0..3) per set; set 0 is the "no label" set
// ("Data/Bmp/NoStitek_a.bmp"), set k >= 1 "Data/Bmp/Stitek<k>_a.bmp". List entry 4k + letter.
constexpr int LabelLetters = 4;
std::string LabelPicturePath(int set, int letter);

// Music: "Data/Hudba/<k>.mp3", k from 1.
std::string MusicPath(int k);

// Pictures of single windows, and single pictures of the map.
enum class FixedPicture {
    TitleScreen,    // "Data/Picture/Titul.jpg"
    Research,       // "Data/Picture/Vyzkum.jpg": research and research-choice windows
    About,          // "Data/Picture/Oprogramu.jpg"
    KnownProblems,  // "Data/Picture/Chyby.jpg"
    DialPad,        // "Data/Picture/Telefon.jpg"
    Unexplored,     // "Data/Bmp/Mlha.bmp": the fog over squares never seen (128 x 64, keyed)
};
std::string FixedPicturePath(FixedPicture picture);

constexpr int IllustrationCount = 10;
constexpr int ExplosionFrames = 24;

// `relative` under `root` ("" or "." for the working folder).
std::string AssetFile(const std::string& root, const std::string& relative);
// Whether the file can be opened for reading (a folder is not a picture).
bool AssetReadable(const std::string& root, const std::string& relative);

// Flags 1, 2, ... until the first missing number.
uint16_t CountFlagPictures(const std::string& root);
// Label sets 1, 2, ...: letters a..d in order, each found one counted; the first missing
// picture ends the whole search.
uint16_t CountLabelPictures(const std::string& root);
// Music files 1, 2, ... until the first missing number (at most 255).
uint8_t CountMusicFiles(const std::string& root);
// All three, as start-up records them.
AssetCounts CountAssets(const std::string& root);

}  // namespace skyring
