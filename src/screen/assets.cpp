// Loading the picture lists and counting the music. See assets.h.
#include "screen/assets.h"

#include <algorithm>
#include <vector>

#include "setup/asset_catalogue.h"
#include "world/phrase.h"

namespace skyring::screen {

namespace {

std::string Bmp(const std::string& name) { return "Data/Bmp/" + name + ".bmp"; }

// A picture from a file, or an empty entry when it cannot be read.
Picture LoadBmp(const GameAssets& assets, const std::string& relative) {
    return Picture(ReadBmp(assets.Path(relative)));
}

SDL_Color TerrainStandIn(int type) {
    static const SDL_Color colours[] = {{120, 170, 80, 255}, {40, 110, 40, 255}, {40, 80, 170, 255},
                                        {130, 120, 110, 255}, {110, 140, 90, 255}, {140, 100, 150, 255},
                                        {210, 190, 120, 255}};
    return colours[(type - 1 + 7) % 7];
}

void LoadIllustrations(GameAssets& assets) {
    assets.Illustrations.Clear();
    assets.Illustrations.Resize(11);
    for (int k = 1; k <= 10; ++k)
        assets.Illustrations.Set(k, Picture(ReadJpeg(assets.Path("Data/Picture/" + std::to_string(k) + ".jpg"))));
}

void LoadTerrain(GameAssets& assets, const GameWorld& world) {
    int count = RuleSet::Count(world.Rules.TerrainTypes);
    assets.Terrain.Clear();
    assets.Terrain.Resize(size_t(count) + 1);
    for (int k = 1; k <= count; ++k) {
        Picture picture = LoadBmp(assets, Bmp("Teren" + std::to_string(k)));
        if (!picture.Loaded())
            picture = Picture(MakeDiamond(128, 64, TerrainStandIn(k), SDL_Color{60, 60, 60, 255}));
        assets.Terrain.Set(k, std::move(picture));
    }
}

void LoadBuildings(GameAssets& assets, GameWorld& world, std::vector<Phrase>& missing) {
    int count = RuleSet::Count(world.Rules.BuildingNames);
    assets.Buildings.Clear();
    assets.Buildings.Resize(size_t(count) + 1);
    Picture gate = LoadBmp(assets, Bmp("Brana"));
    if (!gate.Loaded()) gate = Picture(MakeBox(128, 64, 36, 48, SDL_Color{230, 200, 60, 255}, SDL_Color{90, 60, 0, 255}));
    assets.Buildings.Set(0, std::move(gate));
    for (int k = 1; k <= count; ++k) {
        Picture picture = LoadBmp(assets, Bmp("Budova" + std::to_string(k)));
        if (!picture.Loaded()) {
            missing.push_back(Say("{1} (budova {2})", Bmp("Budova" + std::to_string(k)), Name(world.Rules.BuildingNames[k])));
            picture = Picture(MakeBox(128, 64, 30, 22, SDL_Color{170, 150, 120, 255}, SDL_Color{70, 50, 30, 255}));
        }
        assets.Buildings.Set(k, std::move(picture));
    }
}

// The flags and labels start-up counted (setup/start_up.h), so that the game and the tool
// agree on the flag numbers a new game may give.
void LoadFlags(GameAssets& assets, const GameWorld& world) {
    assets.Flags.Clear();
    assets.Flags.Set(0, LoadBmp(assets, Bmp("Noname")));
    for (int k = 1; k <= world.Assets.FlagPictures; ++k)
        assets.Flags.Set(k, Picture(ReadBmp(assets.Path(Bmp("Hrac" + std::to_string(k))))));
}

void LoadUnits(GameAssets& assets, GameWorld& world, std::vector<Phrase>& missing) {
    int count = RuleSet::Count(world.Rules.UnitTypes);
    assets.Units.Clear();
    assets.Units.Resize(size_t(count) + 1);
    Picture highlight = LoadBmp(assets, Bmp("Aktivace"));
    if (!highlight.Loaded())
        highlight = Picture(MakeDiamond(128, 64, SDL_Color{255, 0, 255, 255}, SDL_Color{255, 230, 0, 255}));
    assets.Units.Set(0, std::move(highlight));
    for (int k = 1; k <= count; ++k) {
        Picture picture = LoadBmp(assets, Bmp("Jednotka" + std::to_string(k)));
        if (!picture.Loaded()) {
            missing.push_back(Say("{1} (jednotka {2})", Bmp("Jednotka" + std::to_string(k)), Name(world.Rules.UnitTypes[k].Name)));
            picture = Picture(MakeBox(128, 64, 20, 30, SDL_Color{200, 60, 40, 255}, SDL_Color{40, 20, 10, 255}));
        }
        assets.Units.Set(k, std::move(picture));
    }
}

void LoadLabels(GameAssets& assets, const GameWorld& world) {
    static const char* const letters[4] = {"_a", "_b", "_c", "_d"};
    assets.Labels.Clear();
    for (int i = 0; i < 4; ++i) assets.Labels.Set(i, LoadBmp(assets, Bmp(std::string("NoStitek") + letters[i])));
    // Sets from 1 on, four letters each, as many pictures as were counted.
    for (int n = 0; n < world.Assets.LabelPictures; ++n) {
        const int set = 1 + n / 4, letter = n % 4;
        assets.Labels.Set(size_t(4 * set + letter),
                          Picture(ReadBmp(assets.Path(Bmp("Stitek" + std::to_string(set) + letters[letter])))));
    }
}

void LoadNumbered(PictureList& list, const GameAssets& assets, const std::string& stem, int first, int last) {
    list.Clear();
    for (int k = first; k <= last; ++k) list.Set(k, LoadBmp(assets, Bmp(stem + std::to_string(k))));
}

// "\n" + line + rest, words of no language of their own.
Phrase Chain(const Phrase& line, const Phrase& rest) {
    Phrase chained("\n{1}{2}");
    chained.Parts = {phrase_detail::Part(line), phrase_detail::Part(rest)};
    return chained;
}

// The fog and the rim of the world. Without them the map still shows everything (a dark
// diamond, a pale line), and one warning names the first missing file.
void LoadWorldEdge(GameAssets& assets, GameWorld& world) {
    std::string missing;
    assets.Unexplored = LoadBmp(assets, FixedPicturePath(FixedPicture::Unexplored));
    if (!assets.Unexplored.Loaded()) {
        missing = FixedPicturePath(FixedPicture::Unexplored);
        assets.Unexplored = Picture(MakeDiamond(128, 64, SDL_Color{24, 26, 36, 255}, SDL_Color{34, 36, 48, 255}));
    }
    assets.WorldEdge.Clear();
    for (int side = 1; side <= 4; ++side) {
        Picture rim = LoadBmp(assets, PicturePath(skyring::PictureList::WorldEdge, side));
        if (!rim.Loaded()) {
            if (missing.empty()) missing = PicturePath(skyring::PictureList::WorldEdge, side);
            rim = Picture(MakeWorldRim(side));
        }
        assets.WorldEdge.Set(size_t(side), std::move(rim));
    }
    if (!missing.empty())
        world.UI().Warning(Say("Nebyl nalezen obrázek {1}. Mapa místo něj ukáže jednoduchou náhradu; doplňte obrázky hry.",
                               assets.Path(missing)));
}

}  // namespace

std::string MusicPath(const GameAssets& assets, int track) {
    return assets.Path("Data/Hudba/" + std::to_string(track) + ".mp3");
}

void LoadAssets(GameAssets& assets, GameWorld& world, const std::string& root) {
    assets.Root = root;
    LoadIllustrations(assets);
    LoadTerrain(assets, world);
    // Missing pictures of the rule set's buildings and units: one warning that names them all.
    std::vector<Phrase> missing;
    LoadBuildings(assets, world, missing);
    LoadFlags(assets, world);
    LoadUnits(assets, world, missing);
    if (!missing.empty()) {
        const size_t listed = std::min<size_t>(missing.size(), 12);
        // One line per picture, each line in the player's words; the lines are chained,
        // since a form has at most nine gaps.
        Phrase lines;
        if (missing.size() > listed) lines = Say("\n… a dalších {1}.", missing.size() - listed);
        for (size_t i = listed; i-- > 0;) lines = Chain(missing[i], lines);
        world.UI().Warning(Say("Chybí obrázky, které pravidla hry potřebují; místo nich se kreslí náhradní tvary. "
                               "Obrázky vytvoří znovu sestavení hry (scripts/run). Chybí:{1}",
                               lines));
    }
    LoadLabels(assets, world);
    assets.MusicCount = world.Assets.MusicFiles;

    // The pictures the rule files leave unnamed.
    LoadNumbered(assets.Explosion, assets, "Vybuch", 0, 23);
    LoadNumbered(assets.Specialists, assets, "Specialista", 1, 3);
    LoadNumbered(assets.YieldIcons, assets, "Ikona", 1, 7);
    LoadNumbered(assets.ProgressIcons, assets, "Postup", 1, 4);
    LoadWorldEdge(assets, world);
    assets.Title = Picture(ReadJpeg(assets.Path("Data/Picture/Titul.jpg")), false);
    assets.Research = Picture(ReadJpeg(assets.Path("Data/Picture/Vyzkum.jpg")), false);
    assets.About = Picture(ReadJpeg(assets.Path("Data/Picture/Oprogramu.jpg")), false);
    assets.KnownProblems = Picture(ReadJpeg(assets.Path("Data/Picture/Chyby.jpg")), false);
    assets.Phone = Picture(ReadJpeg(assets.Path("Data/Picture/Telefon.jpg")), false);
}

}  // namespace skyring::screen
