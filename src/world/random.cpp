// xoshiro256** seeded through splitmix64, with unbiased bounded draws.
#include "world/random.h"

#include <chrono>

namespace skyring {

namespace {
// Each call steps x and scrambles the result. SetState calls it four times from one seed, so the
// same seed always gives the same four state words.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t ClockSeed() {
    return uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

// A new generator starts in seeded mode with seed 0, so it gives the same sequence on every run
// until it is seeded again.
RandomGenerator::RandomGenerator() { Seed(0); }

void RandomGenerator::SetState(uint64_t seed) {
    uint64_t x = seed;
    for (auto& word : s_) word = SplitMix(x);
}

void RandomGenerator::Seed(uint64_t seed) {
    seededMode_ = true;
    initialSeed_ = seed;
    reseedCount_ = 0;
    SetState(seed);
}

void RandomGenerator::SeedFromClock() {
    seededMode_ = false;
    initialSeed_ = ClockSeed();
    reseedCount_ = 0;
    SetState(initialSeed_);
}

// In seeded mode this reseed reads no clock: the nth reseed is derived from the initial seed and
// n, so a replay from the same seed reseeds identically.
void RandomGenerator::ReseedFromClock() {
    ++reseedCount_;
    if (seededMode_)
        SetState(initialSeed_ ^ (reseedCount_ * 0xD1B54A32D192ED03ULL));
    else
        SetState(ClockSeed());
}

// Mode and reseed count are saved with the words, so a restored generator continues its later
// reseeds as the saved one would have.
RandomState RandomGenerator::State() const {
    RandomState state;
    for (int i = 0; i < 4; ++i) state.Words[i] = s_[i];
    state.InitialSeed = initialSeed_;
    state.ReseedCount = reseedCount_;
    state.SeededMode = seededMode_;
    return state;
}

bool RandomGenerator::Restore(const RandomState& state) {
    // A state that Stuck reports is refused before any field changes, so a failed Restore leaves
    // the generator untouched.
    if (state.Stuck()) return false;
    for (int i = 0; i < 4; ++i) s_[i] = state.Words[i];
    initialSeed_ = state.InitialSeed;
    reseedCount_ = state.ReseedCount;
    seededMode_ = state.SeededMode;
    return true;
}

uint64_t RandomGenerator::NextRaw() {
    // The output is taken from s_[1] before the state advances.
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

uint32_t RandomGenerator::Next(uint32_t n) {
    // n of 0 returns without drawing, so the stream does not advance.
    if (n == 0) return 0;
    // Lemire's method with rejection: no modulo bias.
    uint64_t m = uint64_t(uint32_t(NextRaw() >> 32)) * n;
    uint32_t low = uint32_t(m);
    // The low half can fall below the threshold (2^32 mod n) only when it is below n, so the
    // costly modulo is rare. Example: with n = 6 the threshold is 4, so lows 0 .. 3 are drawn
    // again.
    if (low < n) {
        const uint32_t threshold = uint32_t(-n) % n;
        while (low < threshold) {
            m = uint64_t(uint32_t(NextRaw() >> 32)) * n;
            low = uint32_t(m);
        }
    }
    return uint32_t(m >> 32);
}

}  // namespace skyring
