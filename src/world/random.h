// The game's one random generator. Draws uniform integers 0 .. n-1 (0 when n is 0).
// In free play it is seeded from the clock and some steps re-seed it from the clock. In the
// seeded mode (the headless tool's --seed, replays, tests) every clock re-seed becomes a
// deterministic re-seed, so a game can be played back exactly.
#pragma once

#include <cstdint>

namespace skyring {

// The generator's whole state: enough to carry a game's randomness to another machine (bug
// reports) and continue it exactly.
struct RandomState {
    uint64_t Words[4]{};
    uint64_t InitialSeed = 0;
    uint64_t ReseedCount = 0;
    bool SeededMode = true;
    bool operator==(const RandomState&) const = default;
    // A generator whose four words are all 0 draws 0 for ever: no generator ever gets there,
    // so such a state can only come from a damaged or crafted file.
    bool Stuck() const { return Words[0] == 0 && Words[1] == 0 && Words[2] == 0 && Words[3] == 0; }
};

class RandomGenerator {
public:
    RandomGenerator();                 // seeded mode with seed 0
    void Seed(uint64_t seed);          // seeded mode: clock re-seeds become deterministic
    void SeedFromClock();              // free mode: seeded from the clock now
    // "Re-seed from the clock" as the rules say; in seeded mode derives the next seed from
    // the current seed and a counter of re-seeds.
    void ReseedFromClock();

    uint32_t Next(uint32_t n);         // uniform 0 .. n-1; 0 when n == 0
    bool IsSeededMode() const { return seededMode_; }
    uint64_t InitialSeed() const { return initialSeed_; }
    RandomState State() const;
    // Takes over a saved state; refuses a stuck one (returns false, the generator unchanged).
    [[nodiscard]] bool Restore(const RandomState& state);

private:
    void SetState(uint64_t seed);
    uint64_t NextRaw();

    uint64_t s_[4]{};
    uint64_t initialSeed_ = 0;
    uint64_t reseedCount_ = 0;
    bool seededMode_ = true;
};

}  // namespace skyring
