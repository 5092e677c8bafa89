// Background music through SDL2_mixer: one numbered MP3 at a time, chosen at random when the
// last one has ended. Without a sound device the game stays silent and goes on.
#pragma once

#include <random>
#include <string>

struct _Mix_Music;

namespace skyring::screen {

class MusicPlayer {
public:
    MusicPlayer() = default;
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Opens the sound device; false (and silence ever after) when there is none.
    bool Open();
    bool Available() const { return open_; }
    bool Playing() const;
    bool Play(const std::string& path);
    void Stop();

    // The render tick's music step: with music on, tracks known and nothing playing, a random
    // track 1..count starts; with music off a playing track stops. The track is drawn from the
    // player's own generator so that music never changes the game's random numbers.
    void Tick(bool musicOn, int trackCount, const std::string& folder);
    int CurrentTrack() const { return currentTrack_; }

private:
    bool open_ = false;
    _Mix_Music* music_ = nullptr;
    int currentTrack_ = 0;
    std::minstd_rand random_{std::random_device{}()};
};

}  // namespace skyring::screen
