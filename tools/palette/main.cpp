// skyring-palette: searches the nation colours and prints them as the table of
// src/world/nation_colours.h.
//
//   skyring-palette [--seed N] [--restarts N] [--min-lightness L]
//
// The first eight colours are searched together for the largest smallest CIEDE2000 difference
// under normal vision and the three simulated dichromacies; the sixteen after them are added one
// at a time, each as far as it can be from every colour already chosen, and then polished. A
// lower bound on lightness keeps every colour readable as text on the labels' dark band.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "colour_vision.h"
#include "raster.h"

namespace {

using art::LabColour;
using art::Vision;

struct Candidate {
    uint8_t r, g, b;
    LabColour seen[4];
};

// Where colour (r, g, b) of the grid is in the list of candidates; -1 when it was left out.
std::vector<int> gridIndex(52 * 52 * 52, -1);
int GridIndex(int r, int g, int b) { return gridIndex[size_t((r / 5 * 52 + g / 5) * 52 + b / 5)]; }

// Every colour of a 5-step grid of the RGB cube, as each viewer sees it.
std::vector<Candidate> Grid(double minLightness, double maxLightness) {
    std::vector<Candidate> grid;
    for (int r = 0; r <= 255; r += 5)
        for (int g = 0; g <= 255; g += 5)
            for (int b = 0; b <= 255; b += 5) {
                Candidate c{uint8_t(r), uint8_t(g), uint8_t(b), {}};
                for (Vision v : art::EveryVision) c.seen[int(v)] = art::SeenAs(c.r, c.g, c.b, v);
                if (c.seen[0].L < minLightness || c.seen[0].L > maxLightness) continue;
                if (r == 255 && g == 0 && b == 255) continue;  // the pictures' transparent key
                gridIndex[size_t((r / 5 * 52 + g / 5) * 52 + b / 5)] = int(grid.size());
                grid.push_back(c);
            }
    return grid;
}

// The smallest difference between two colours over every viewer (or for normal vision only).
double Apart(const Candidate& x, const Candidate& y, int viewers = 4) {
    double least = 1e9;
    for (int v = 0; v < viewers; ++v) least = std::min(least, art::DeltaE2000(x.seen[v], y.seen[v]));
    return least;
}

double SmallestPair(const std::vector<Candidate>& set, int viewers = 4) {
    double least = 1e9;
    for (size_t i = 0; i < set.size(); ++i)
        for (size_t j = i + 1; j < set.size(); ++j) least = std::min(least, Apart(set[i], set[j], viewers));
    return least;
}

// The smallest difference of colour k to the others of the set.
double Nearest(const std::vector<Candidate>& set, size_t k) {
    double least = 1e9;
    for (size_t j = 0; j < set.size(); ++j)
        if (j != k) least = std::min(least, Apart(set[k], set[j]));
    return least;
}

// Moves one colour at a time to a random grid colour near it, keeping a move that does not make
// the set worse: first the smallest pair over every viewer, up to `target` (beyond it a wider
// margin buys nothing), then the smallest pair for normal vision, so that once every viewer
// can tell them apart the colours spread over the hues. `fixed` colours at the front stay.
double Chroma(const Candidate& c) { return std::hypot(c.seen[0].a, c.seen[0].b); }

void Polish(std::vector<Candidate>& set, size_t fixed, const std::vector<Candidate>& grid, art::Dice& dice, int steps,
            double target, double minChroma) {
    auto score = [&](const std::vector<Candidate>& s) {
        return std::make_pair(std::min(SmallestPair(s), target), SmallestPair(s, 1));
    };
    auto best = score(set);
    for (int step = 0; step < steps; ++step) {
        size_t k = fixed + size_t(dice.Int(int(set.size() - fixed)));
        Candidate old = set[k];
        // Mostly small moves in RGB; now and then a jump anywhere.
        if (dice.Int(8) == 0) {
            set[k] = grid[size_t(dice.Int(int(grid.size())))];
            if (Chroma(set[k]) < minChroma) {
                set[k] = old;
                continue;
            }
        } else {
            int span = 1 + dice.Int(6);
            auto nudge = [&](uint8_t c) { return std::clamp(int(c) + (dice.Int(2 * span + 1) - span) * 5, 0, 255); };
            int r = nudge(old.r), g = nudge(old.g), b = nudge(old.b);
            int at = GridIndex(r, g, b);
            if (at < 0 || Chroma(grid[size_t(at)]) < minChroma) continue;
            set[k] = grid[size_t(at)];
        }
        auto s = score(set);
        if (s >= best) best = s;
        else set[k] = old;
    }
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = 1;
    int restarts = 12;
    double minLightness = 0, maxLightness = 100, minChroma = 0, targetFirst = 21, targetAll = 9;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--seed") seed = uint32_t(std::atoi(argv[i + 1]));
        else if (a == "--restarts") restarts = std::atoi(argv[i + 1]);
        else if (a == "--min-lightness") minLightness = std::atof(argv[i + 1]);
        else if (a == "--max-lightness") maxLightness = std::atof(argv[i + 1]);
        else if (a == "--min-chroma") minChroma = std::atof(argv[i + 1]);
        else if (a == "--target-first") targetFirst = std::atof(argv[i + 1]);
        else if (a == "--target-all") targetAll = std::atof(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: skyring-palette [--seed N] [--restarts N] [--min-lightness L] [--max-lightness L]\n"
                                 "                       [--min-chroma C]"
                                 "                       [--target-first D] [--target-all D]\n");
            return 2;
        }
    }
    const std::vector<Candidate> grid = Grid(minLightness, maxLightness);
    // The first eight are the nations of most games: colours, not greys.
    std::vector<Candidate> colourful;
    for (const Candidate& c : grid)
        if (Chroma(c) >= minChroma) colourful.push_back(c);
    art::Dice dice(seed);

    std::vector<Candidate> first;
    double firstScore = -1;
    for (int r = 0; r < restarts; ++r) {
        std::vector<Candidate> set;
        for (int k = 0; k < 8; ++k) set.push_back(colourful[size_t(dice.Int(int(colourful.size())))]);
        Polish(set, 0, grid, dice, 6000, targetFirst, minChroma);
        double s = std::min(SmallestPair(set), targetFirst) * 1000 + SmallestPair(set, 1);
        std::fprintf(stderr, "restart %d: first eight %.2f apart for every viewer, %.2f for normal vision\n", r,
                     SmallestPair(set), SmallestPair(set, 1));
        if (s > firstScore) firstScore = s, first = set;
    }

    // The other sixteen: each the grid colour farthest from those already chosen.
    std::vector<Candidate> all = first;
    while (all.size() < 24) {
        const Candidate* best = &grid[0];
        double bestD = -1;
        for (const Candidate& c : grid) {
            double d = 1e9;
            for (const Candidate& o : all) d = std::min(d, Apart(c, o));
            if (d > bestD) bestD = d, best = &c;
        }
        all.push_back(*best);
    }
    Polish(all, 8, grid, dice, 20000, targetAll, 0);

    first.assign(all.begin(), all.begin() + 8);
    std::printf("    // first eight: %.2f apart for every viewer (%.2f normal); all 24: %.2f (%.2f normal)\n",
                SmallestPair(first), SmallestPair(first, 1), SmallestPair(all), SmallestPair(all, 1));
    for (size_t k = 0; k < all.size(); ++k)
        std::printf("    {%3d, %3d, %3d},  // %zu  L* %.0f\n", all[k].r, all[k].g, all[k].b, k + 1, all[k].seen[0].L);
    return 0;
}
