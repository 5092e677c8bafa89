// Background music: each track is a chord progression played by a soft pad, a bass line, a
// plucked melody and light percussion, with a little echo, looped once more at the end so the
// player's repeat joins smoothly.
#include "music.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "picture_files.h"
#include "raster.h"

namespace art {

namespace {

constexpr float Pi2 = 6.2831853f;

struct Song {
    float bpm;
    int root;                 // MIDI note of the key
    int scale[7];             // semitone steps of the mode from the root
    int progression[4];       // scale degrees (0-based) of the four chords
    int bars;                 // length in bars of four beats
    bool drums;
};

const Song Songs[MusicTracks] = {
    {84, 60, {0, 2, 4, 5, 7, 9, 11}, {0, 5, 3, 4}, 12, false},   // calm, major: building the land
    {96, 57, {0, 2, 3, 5, 7, 8, 10}, {0, 5, 2, 6}, 12, true},    // minor and driving: war
    {72, 62, {0, 2, 3, 5, 7, 9, 10}, {0, 3, 0, 6}, 10, false},   // dorian and open: the Skyring
    {108, 65, {0, 2, 4, 5, 7, 9, 11}, {0, 3, 4, 0}, 14, true},   // bright march: the empire grows
};

float Freq(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

int Degree(const Song& s, int degree) {
    int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    int d = degree - octave * 7;
    return s.root + octave * 12 + s.scale[d];
}

void AddTone(std::vector<float>& out, float start, float dur, float freq, float amp, int voice) {
    int a = int(start * MusicRate), n = int(dur * MusicRate);
    for (int i = 0; i < n && a + i < int(out.size()); ++i) {
        float t = float(i) / MusicRate, v = 0;
        switch (voice) {
            case 0: {  // pad: slow swell, three soft partials, slightly detuned pair
                float env = std::min(1.0f, t / 0.6f) * std::min(1.0f, (dur - t) / 0.5f);
                float ph = Pi2 * freq * t;
                v = env * (std::sin(ph) + 0.5f * std::sin(ph * 1.003f * 2) + 0.2f * std::sin(ph * 3.002f)) * 0.5f;
                break;
            }
            case 1: {  // pluck: bright attack, quick fall
                float env = std::exp(-t * 5.0f) * std::min(1.0f, t / 0.005f);
                float ph = Pi2 * freq * t;
                v = env * std::sin(ph + 1.2f * std::exp(-t * 8.0f) * std::sin(ph * 2));
                break;
            }
            case 2: {  // bass
                float env = std::exp(-t * 2.5f) * std::min(1.0f, t / 0.01f) * std::min(1.0f, (dur - t) / 0.05f);
                float ph = Pi2 * freq * t;
                v = env * (std::sin(ph) + 0.3f * std::sin(ph * 2));
                break;
            }
            case 3: {  // kick: a falling sine
                float env = std::exp(-t * 14.0f);
                v = env * std::sin(Pi2 * (50 * t + 110.0f / 30.0f * (1 - std::exp(-t * 30.0f))));  // 160 Hz down to 50
                break;
            }
            default: {  // hat: a short burst of deterministic noise
                float env = std::exp(-t * 60.0f);
                v = env * (HashUnit(uint32_t(a + i), 77) * 2 - 1);
                break;
            }
        }
        out[size_t(a + i)] += v * amp;
    }
}

}  // namespace

std::vector<short> SynthesizeTrack(int track) {
    const Song& s = Songs[(track - 1) % MusicTracks];
    const float beat = 60.0f / s.bpm, bar = beat * 4;
    const float length = s.bars * bar;
    std::vector<float> mix(size_t((length + 2.5f) * MusicRate), 0.0f);
    Dice d(uint32_t(track) * 31u + 5u);
    int melody = 7 + 2;  // start on the third above the root, an octave up
    for (int b = 0; b < s.bars; ++b) {
        int chord = s.progression[b % 4];
        float t0 = b * bar;
        for (int k = 0; k < 3; ++k) AddTone(mix, t0, bar + 0.4f, Freq(Degree(s, chord + 2 * k)), 0.09f, 0);
        for (int q = 0; q < 4; ++q) {
            int note = Degree(s, chord + (q == 2 ? 4 : 0)) - 24;
            AddTone(mix, t0 + q * beat, beat * 0.95f, Freq(note), q % 2 ? 0.12f : 0.17f, 2);
            if (s.drums) {
                if (q % 2 == 0) AddTone(mix, t0 + q * beat, 0.35f, 0, 0.35f, 3);
                AddTone(mix, t0 + q * beat + beat / 2, 0.08f, 0, 0.05f, 4);
            }
        }
        // The melody: mostly steps within the scale, resting now and then, leaning on the
        // chord's notes on strong beats; the last bar returns home.
        if (b % 4 != 3 || b == s.bars - 1) {
            for (int e = 0; e < 8; ++e) {
                if (d.Unit() < 0.28f && e % 2) continue;
                if (e % 4 == 0) {
                    int target = chord + 7 + 2 * d.Int(3);
                    melody = std::abs(target - melody) <= 4 ? target : melody + (target > melody ? 2 : -2);
                } else {
                    melody += d.Int(3) - 1;
                }
                melody = std::clamp(melody, 5, 14);
                if (b == s.bars - 1 && e >= 4) melody = 7;
                AddTone(mix, t0 + e * beat / 2, beat * 0.9f, Freq(Degree(s, melody)), 0.16f, 1);
            }
        }
    }
    // A little echo, then fold the ring-out back onto the start so the loop joins.
    size_t delay = size_t(beat * 0.75f * MusicRate);
    for (size_t i = delay; i < mix.size(); ++i) mix[i] += mix[i - delay] * 0.3f;
    size_t n = size_t(length * MusicRate);
    for (size_t i = n; i < mix.size(); ++i) mix[i - n] += mix[i];
    mix.resize(n);
    float peak = 1e-6f;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    std::vector<short> pcm(n);
    for (size_t i = 0; i < n; ++i) pcm[i] = short(std::lround(mix[i] / peak * 0.8f * 32767));
    return pcm;
}

bool EncoderAvailable() { return std::system("command -v lame >/dev/null 2>&1") == 0; }

void WriteTrack(int track, const std::string& path) {
    std::vector<short> pcm = SynthesizeTrack(track);
    // The encoder reads a WAV file beside the output (a pipe would make it seek on its input);
    // constant bit rate keeps the file small and the output the same on every run.
    const std::string wav = TempNameFor(path) + ".wav";
    {
        std::ofstream f(wav, std::ios::binary | std::ios::trunc);
        auto put32 = [&](uint32_t v) { f.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24)); };
        auto put16 = [&](uint16_t v) { f.put(char(v)).put(char(v >> 8)); };
        uint32_t bytes = uint32_t(pcm.size() * 2);
        f.write("RIFF", 4);
        put32(36 + bytes);
        f.write("WAVEfmt ", 8);
        put32(16);
        put16(1);
        put16(1);
        put32(MusicRate);
        put32(MusicRate * 2);
        put16(2);
        put16(16);
        f.write("data", 4);
        put32(bytes);
        for (short v : pcm) put16(uint16_t(v));
        if (!f) throw std::runtime_error(wav + ": cannot be written");
    }
    const std::string temp = TempNameFor(path);
    std::string cmd = "lame --quiet -m m -b 64 --noreplaygain '" + wav + "' '" + temp + "' 2>&1";
    int status = std::system(cmd.c_str());
    std::remove(wav.c_str());
    if (status != 0) {
        std::remove(temp.c_str());
        throw std::runtime_error(path + ": the encoder failed");
    }
    Publish(temp, path);
}

}  // namespace art
