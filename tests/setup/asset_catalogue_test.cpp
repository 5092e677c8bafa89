// The asset file names and the counts taken from the file system: flags until the first
// missing number, label sets until the first missing letter, music files.
#include <gtest/gtest.h>

#include "setup/asset_catalogue.h"
#include "world/temp_folder.h"

using namespace skyring;
using skyring::testing::TempFolder;

// Each case pairs a built path with the exact relative name it must give. Number 0 is special in
// several lists: terrain 0 gives an empty name, while building, flag and unit 0 name fixed
// pictures rather than numbered ones. Label letters 0, 1 and 3 become the suffixes _a, _b and _d,
// and set 0 uses its own prefix. AssetFile joins a root with or without a trailing slash the same
// way, and "." adds no prefix.
TEST(AssetNames, EveryListNamesItsFiles) {
    struct Case {
        std::string path, expected;
    };
    const Case cases[] = {
        {PicturePath(PictureList::Terrain, 3), "Data/Bmp/Teren3.bmp"},
        {PicturePath(PictureList::Terrain, 0), ""},
        {PicturePath(PictureList::Building, 12), "Data/Bmp/Budova12.bmp"},
        {PicturePath(PictureList::Building, 0), "Data/Bmp/Brana.bmp"},
        {PicturePath(PictureList::Flag, 0), "Data/Bmp/Noname.bmp"},
        {PicturePath(PictureList::Flag, 21), "Data/Bmp/Hrac21.bmp"},
        {PicturePath(PictureList::Unit, 0), "Data/Bmp/Aktivace.bmp"},
        {PicturePath(PictureList::Unit, 184), "Data/Bmp/Jednotka184.bmp"},
        {PicturePath(PictureList::Illustration, 10), "Data/Picture/10.jpg"},
        {PicturePath(PictureList::Explosion, 0), "Data/Bmp/Vybuch0.bmp"},
        {PicturePath(PictureList::Explosion, 23), "Data/Bmp/Vybuch23.bmp"},
        {PicturePath(PictureList::Specialist, 3), "Data/Bmp/Specialista3.bmp"},
        {PicturePath(PictureList::YieldIcon, 7), "Data/Bmp/Ikona7.bmp"},
        {PicturePath(PictureList::ProgressIcon, 4), "Data/Bmp/Postup4.bmp"},
        {LabelPicturePath(0, 0), "Data/Bmp/NoStitek_a.bmp"},
        {LabelPicturePath(0, 3), "Data/Bmp/NoStitek_d.bmp"},
        {LabelPicturePath(2, 1), "Data/Bmp/Stitek2_b.bmp"},
        {MusicPath(1), "Data/Hudba/1.mp3"},
        {FixedPicturePath(FixedPicture::TitleScreen), "Data/Picture/Titul.jpg"},
        {FixedPicturePath(FixedPicture::Research), "Data/Picture/Vyzkum.jpg"},
        {FixedPicturePath(FixedPicture::About), "Data/Picture/Oprogramu.jpg"},
        {FixedPicturePath(FixedPicture::KnownProblems), "Data/Picture/Chyby.jpg"},
        {FixedPicturePath(FixedPicture::DialPad), "Data/Picture/Telefon.jpg"},
        {FixedPicturePath(FixedPicture::Unexplored), "Data/Bmp/Mlha.bmp"},
        {PicturePath(PictureList::WorldEdge, 1), "Data/Bmp/Okraj1.bmp"},
        {PicturePath(PictureList::WorldEdge, 4), "Data/Bmp/Okraj4.bmp"},
        {AssetFile("game", "Data/Hudba/1.mp3"), "game/Data/Hudba/1.mp3"},
        {AssetFile("game/", "Data/Hudba/1.mp3"), "game/Data/Hudba/1.mp3"},
        {AssetFile(".", "Data/Hudba/1.mp3"), "Data/Hudba/1.mp3"},
    };
    // NamesOf gives each list's number range: illustrations end at 10, and explosions run from 0
    // to 23, matching Vybuch0 and Vybuch23 in the table.
    for (const auto& c : cases) EXPECT_EQ(c.path, c.expected);
    EXPECT_EQ(NamesOf(PictureList::Illustration).Last, 10);
    EXPECT_EQ(NamesOf(PictureList::Explosion).First, 0);
    EXPECT_EQ(NamesOf(PictureList::Explosion).Last, 23);
}

TEST(AssetCounting, FlagsCountUntilTheFirstMissingNumber) {
    TempFolder folder;
    const std::string root = folder.Path().string();
    EXPECT_EQ(CountFlagPictures(root), 0);
    // Flag 0 is never written, so counting begins at 1. With 1 to 5 and 7 present, the count is 5.
    for (int k : {1, 2, 3, 4, 5, 7}) folder.Write(PicturePath(PictureList::Flag, k), "BM");
    EXPECT_EQ(CountFlagPictures(root), 5) << "number 6 is missing, so 7 is not counted";
    // A folder under a picture's name is not a picture.
    std::filesystem::create_directories(folder / PicturePath(PictureList::Flag, 6));
    // The count stays 5 rather than reaching 6, so a folder at number 6 neither counts nor lets 7
    // in.
    EXPECT_EQ(CountFlagPictures(root), 5);
}

TEST(AssetCounting, TheFirstMissingLabelPictureEndsTheWholeSearch) {
    TempFolder folder;
    const std::string root = folder.Path().string();
    for (int letter = 0; letter < 4; ++letter) folder.Write(LabelPicturePath(1, letter), "BM");
    folder.Write(LabelPicturePath(2, 0), "BM");
    folder.Write(LabelPicturePath(2, 1), "BM");
    // Set 1 gives four pictures and set 2 gives a and b, which makes 6. Set 2 lacks letter c, so
    // its d and all of set 3 go uncounted: the gap ends the search over every set, not only within
    // set 2.
    folder.Write(LabelPicturePath(2, 3), "BM");  // the fourth of set 2, not looked for
    for (int letter = 0; letter < 4; ++letter) folder.Write(LabelPicturePath(3, letter), "BM");
    EXPECT_EQ(CountLabelPictures(root), 6);
}

TEST(AssetCounting, MusicAndAllCountsTogether) {
    TempFolder folder;
    const std::string root = folder.Path().string();
    EXPECT_EQ(CountMusicFiles(root), 0);
    // Music 1, 2, 3 and 5 count as 3, because the gap at 4 stops the count, just as for flags.
    for (int k : {1, 2, 3, 5}) folder.Write(MusicPath(k), "ID3");
    folder.Write(PicturePath(PictureList::Flag, 1), "BM");
    // CountAssets gathers all three counts in one pass. Labels stay 0 because none were written.
    const AssetCounts counts = CountAssets(root);
    EXPECT_EQ(counts.MusicFiles, 3);
    EXPECT_EQ(counts.FlagPictures, 1);
    EXPECT_EQ(counts.LabelPictures, 0);
}
