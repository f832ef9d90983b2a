#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Audio/EffectPlayer.h"
#include "Engine/Audio/MusicPlayer.h"

namespace engine {

/// A track or an effect that was started.
struct PlayedSound {
    std::string path;
    bool isMusic = false;
    bool loop = false;
};

/// The sound device, with the game's background music and effects. Until a host opens the device, and where there is
/// none, the players keep their state and check their files, in silence.
///
///     Audio::shared().music().play("boss_music.mp3", true);
///     Audio::shared().effects().play("cannon_fire.mp3");
class Audio {
public:
    static Audio& shared();

    MusicPlayer& music() { return music_; }
    EffectPlayer& effects() { return effects_; }

    /// False, with one warning, when there is no sound device.
    bool openDevice();
    void closeDevice();
    /// Moves on from tracks that have ended. The host calls it once a frame.
    void update();

    /// Hears of every sound that any player starts.
    void setListener(std::function<void(const PlayedSound&)> listener) { listener_ = std::move(listener); }

private:
    friend class MusicPlayer;
    friend class EffectPlayer;

    void announce(const PlayedSound& sound) const;
    void bringForward(MusicPlayer& player);
    void withdraw(MusicPlayer& player);

    std::function<void(const PlayedSound&)> listener_;
    std::vector<MusicPlayer*> playing_;  // the last is the one heard; a player leaves before it is destroyed
    MusicPlayer music_;
    EffectPlayer effects_;
};

}  // namespace engine
