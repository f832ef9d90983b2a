/*
 * Keeps the music players in order of their latest start. The last entry holds the mixer's single
 * stream, and whenever that entry changes, the old holder saves its position before the new one
 * starts its track.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/Mixer.h"

namespace engine {

Audio& Audio::shared() {
    static auto& audio = *new Audio;
    return audio;
}

bool Audio::openDevice() {
    return mixer::open();
}

void Audio::closeDevice() {
    mixer::close();
}

void Audio::update() {
    if (!playing_.empty() && mixer::hasStreamEnded()) playing_.back()->advance();
}

void Audio::announce(const PlayedSound& sound) const {
    if (listener_) listener_(sound);
}

void Audio::withdraw(MusicPlayer& player) {
    const bool wasHeard = !playing_.empty() && playing_.back() == &player;
    std::erase(playing_, &player);
    // A waiting player leaves without touching the stream; leaveStream would give it the heard
    // player's position.
    if (!wasHeard) return;
    player.leaveStream();
    if (!playing_.empty()) playing_.back()->takeStream();
}

void Audio::bringForward(MusicPlayer& player) {
    if (!playing_.empty()) playing_.back()->leaveStream();
    playing_.push_back(&player);
    player.takeStream();
}

}  // namespace engine
