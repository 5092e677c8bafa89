// The generator writes exactly the files the game's asset catalogue loads: the two lists of
// names must never drift apart.
#include <gtest/gtest.h>

#include "asset_names.h"
#include "painters.h"
#include "setup/asset_catalogue.h"

// Each check puts the generator's name beside the catalogue's path for the same list and index.
// Long lists are spot-checked at both ends, such as units 1 and 184. Index 0 stands for a special
// picture in several lists: the gate among buildings, the remembered wash among flags and the
// highlight among units.
TEST(AssetNames, AgreeWithTheGamesCatalogue) {
    using skyring::PictureList;
    namespace n = art::names;
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(n::Terrain(k), skyring::PicturePath(PictureList::Terrain, k));
    for (int k : {1, 4, 16}) EXPECT_EQ(n::Building(k), skyring::PicturePath(PictureList::Building, k));
    EXPECT_EQ(n::Gate, skyring::PicturePath(PictureList::Building, 0));
    EXPECT_EQ(n::RememberedWash, skyring::PicturePath(PictureList::Flag, 0));
    EXPECT_EQ(n::Unexplored, skyring::FixedPicturePath(skyring::FixedPicture::Unexplored));
    for (int side = 1; side <= 4; ++side) EXPECT_EQ(n::WorldEdge(side), skyring::PicturePath(PictureList::WorldEdge, side));
    for (int k : {1, 24}) EXPECT_EQ(n::Player(k), skyring::PicturePath(PictureList::Flag, k));
    EXPECT_EQ(n::Highlight, skyring::PicturePath(PictureList::Unit, 0));
    for (int k : {1, 184}) EXPECT_EQ(n::Unit(k), skyring::PicturePath(PictureList::Unit, k));
    for (int k = 1; k <= skyring::IllustrationCount; ++k) EXPECT_EQ(n::Illustration(k), skyring::PicturePath(PictureList::Illustration, k));
    // The counts are compared first because the loop below runs only over the generator's count,
    // so an extra catalogue frame would otherwise pass unseen.
    EXPECT_EQ(art::ExplosionFrames, skyring::ExplosionFrames);
    for (int f = 0; f < art::ExplosionFrames; ++f) EXPECT_EQ(n::Explosion(f), skyring::PicturePath(PictureList::Explosion, f));
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(n::Specialist(k), skyring::PicturePath(PictureList::Specialist, k));
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(n::YieldIcon(k), skyring::PicturePath(PictureList::YieldIcon, k));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(n::ProgressIcon(k), skyring::PicturePath(PictureList::ProgressIcon, k));
    // Label variants 0 to 3, each for owner 0, which gives the unlabelled picture, and for player
    // 7.
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(n::NoLabel(v), skyring::LabelPicturePath(0, v));
        EXPECT_EQ(n::Label(7, v), skyring::LabelPicturePath(7, v));
    }
    EXPECT_EQ(n::Music(3), skyring::MusicPath(3));
    EXPECT_EQ(n::Title, skyring::FixedPicturePath(skyring::FixedPicture::TitleScreen));
    EXPECT_EQ(n::Research, skyring::FixedPicturePath(skyring::FixedPicture::Research));
    EXPECT_EQ(n::About, skyring::FixedPicturePath(skyring::FixedPicture::About));
    // The generator's Bugs name must match the catalogue's KnownProblems picture.
    EXPECT_EQ(n::Bugs, skyring::FixedPicturePath(skyring::FixedPicture::KnownProblems));
    EXPECT_EQ(n::DialPad, skyring::FixedPicturePath(skyring::FixedPicture::DialPad));
}
