// Background music: short synthesized loops, encoded to MP3 by the Debian `lame` encoder.
#pragma once

#include <string>
#include <vector>

namespace art {

constexpr int MusicTracks = 4;
constexpr int MusicRate = 22050;

// The PCM samples (mono, 16-bit) of track 1 .. MusicTracks; deterministic.
std::vector<short> SynthesizeTrack(int track);
// Whether the encoder can be run.
bool EncoderAvailable();
// Encodes the track into path; throws std::runtime_error naming the file on failure.
void WriteTrack(int track, const std::string& path);

}  // namespace art
