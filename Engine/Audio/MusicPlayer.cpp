/*
 * Keeps a list of tracks and the place reached in it. start and stop set the state and ask Audio
 * for a turn or give it up; Audio calls back takeStream, leaveStream and advance when this player
 * gains the stream, loses it or reaches the end of a track.
 */
#include "Engine/Audio/MusicPlayer.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Files/FileSystem.h"

namespace engine {

MusicPlayer::~MusicPlayer() {
    stop();
}

void MusicPlayer::play(const std::string& name, bool loop) {
    playList({name}, loop);
}

void MusicPlayer::playList(const std::vector<std::string>& names, bool loop) {
    // Comes before the resets below, because losing the stream writes the old track's time to
    // position_.
    stop();
    tracks_.clear();
    for (const std::string& name : names) {
        if (auto path = FileSystem::shared().require(name)) tracks_.push_back(std::move(*path));
    }
    index_ = 0;
    position_ = 0;
    failures_ = 0;
    loop_ = loop;
    if (tracks_.empty()) return;
    start();
    Audio::shared().announce({getTrack(), true, loop_});
}

void MusicPlayer::pause() {
    if (!isPlaying()) return;
    stop();
    // Set after stop, which leaves the state at Stopped but keeps the track and position for
    // resume.
    state_ = State::Paused;
}

void MusicPlayer::resume() {
    if (isPaused()) start();
}

void MusicPlayer::stop() {
    state_ = State::Stopped;
    Audio::shared().withdraw(*this);
}

std::string MusicPlayer::getTrack() const {
    return tracks_.empty() ? std::string() : tracks_[index_];
}

void MusicPlayer::start() {
    state_ = State::Playing;
    Audio::shared().bringForward(*this);
}

void MusicPlayer::takeStream() {
    // The mixer repeats a single track itself, which leaves no gap.
    const bool started = mixer::startStream(tracks_[index_], position_, loop_ && tracks_.size() == 1);
    failures_ = started ? 0 : failures_ + 1;
}

void MusicPlayer::leaveStream() {
    position_ = mixer::stopStream();
}

void MusicPlayer::advance() {
    // A full round of failures ends even a looping list: with three damaged tracks, failures_
    // reaches 3 on the third, and the next call stops.
    if ((index_ + 1 == tracks_.size() && !loop_) || failures_ >= tracks_.size()) return stop();
    index_ = (index_ + 1) % tracks_.size();
    position_ = 0;
    takeStream();
    Audio::shared().announce({getTrack(), true, loop_});
}

}  // namespace engine
