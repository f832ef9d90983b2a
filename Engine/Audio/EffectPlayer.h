#pragma once

#include <string>
#include <vector>

namespace engine {

/// Names one playing of an effect; 0 names none.
using EffectId = unsigned;

/// Plays short sounds, many at once, and pauses or stops its own without touching another player's. Names are found
/// through the search paths, and a missing file is reported as a problem.
class EffectPlayer {
public:
    EffectPlayer() = default;
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;
    ~EffectPlayer();

    EffectId play(const std::string& name, bool loop = false);
    void stop(EffectId id);
    void stopAll();
    /// Pauses what is playing now; effects started later are heard.
    void pauseAll();
    void resumeAll();
    /// True while the effect is under way, paused or not. Without a sound device only loops are.
    bool isPlaying(const std::string& name);

    /// Decodes an effect ahead of its first use. An empty name does nothing.
    void preload(const std::string& name);
    /// Stops the effect and frees its samples.
    void unload(const std::string& name);

    /// From 0 to 1.
    float getVolume() const { return volume_; }
    void setVolume(float volume);

private:
    struct Voice {
        EffectId id;
        std::string path;
        bool loop;
    };

    void forgetFinished();

    std::vector<Voice> voices_;
    float volume_ = 1;
};

}  // namespace engine
