// Background music. See music.h.
#include "screen/music.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace skyring::screen {

MusicPlayer::~MusicPlayer() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
}

bool MusicPlayer::Open() {
    // A second call after a successful open does nothing.
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_MP3);
    // 44.1 kHz stereo with a 2048-sample buffer. open_ records success, and every other method
    // does nothing without it.
    open_ = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    return open_;
}

bool MusicPlayer::Playing() const { return open_ && Mix_PlayingMusic() != 0; }

bool MusicPlayer::Play(const std::string& path) {
    if (!open_) return false;
    Stop();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) return false;
    // A loop count of 1 plays the track once, so Playing turns false at its end and the next Tick
    // picks another.
    return Mix_PlayMusic(music_, 1) == 0;
}

void MusicPlayer::Stop() {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
}

void MusicPlayer::Tick(bool musicOn, int trackCount, const std::string& folder) {
    if (!open_) return;
    if (musicOn && trackCount > 0 && !Playing()) {
        // Example: with 5 tracks, a draw of 12 gives 12 % 5 + 1 = track 3, loaded as folder +
        // "3.mp3", so folder must end with its separator.
        currentTrack_ = 1 + int(random_() % unsigned(trackCount));
        Play(folder + std::to_string(currentTrack_) + ".mp3");
    } else if (!musicOn && Playing()) {
        Stop();
    }
}

}  // namespace skyring::screen
