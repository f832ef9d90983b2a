#pragma once

#include <string>
#include <vector>

namespace engine {

/// Streams one track, or a list of tracks in turn. Names are found through the search paths, and a missing file is
/// reported as a problem. Of several players only one is heard: the one that was started or resumed last.
class MusicPlayer {
public:
    MusicPlayer() = default;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;
    ~MusicPlayer();

    /// Starts from the beginning, in place of whatever this player had.
    void play(const std::string& name, bool loop);
    void playList(const std::vector<std::string>& names, bool loop);
    void pause();
    /// Does nothing unless the music is paused.
    void resume();
    /// The tracks stay loaded.
    void stop();

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// True once there is a track, whether it is playing or not.
    bool isLoaded() const { return !tracks_.empty(); }
    /// The full path of the current track; empty when none is loaded.
    std::string getTrack() const;

private:
    friend class Audio;
    enum class State { Stopped, Playing, Paused };

    void start();
    void takeStream();
    void leaveStream();
    void advance();

    std::vector<std::string> tracks_;
    size_t index_ = 0;
    double position_ = 0;  // seconds into the track at which it goes on when it is heard again
    size_t failures_ = 0;  // tracks in a row that could not be decoded
    bool loop_ = false;
    State state_ = State::Stopped;
};

}  // namespace engine
