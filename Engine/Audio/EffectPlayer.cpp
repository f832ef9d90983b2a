/*
 * Lists the effects this player started and steers the mixer's channels by their ids, which come
 * from one counter shared by all players. Finished entries are dropped only when play or isPlaying
 * next runs, so the list may hold ids whose sound is over; the mixer finds no channel for those
 * and does nothing.
 */
#include "Engine/Audio/EffectPlayer.h"

#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Files/FileSystem.h"

namespace engine {

EffectPlayer::~EffectPlayer() {
    stopAll();
}

EffectId EffectPlayer::play(const std::string& name, bool loop) {
    static EffectId lastId = 0;
    const std::optional<std::string> path = FileSystem::shared().require(name);
    if (!path) return 0;
    forgetFinished();
    const EffectId id = ++lastId;
    voices_.push_back({id, *path, loop});
    // The voice is listed even when every channel is busy; with the device open, the next
    // forgetFinished then drops it.
    mixer::startEffect(id, *path, loop, volume_);
    Audio::shared().announce({*path, false, loop});
    return id;
}

void EffectPlayer::stop(EffectId id) {
    // Only an id from this player's own list reaches the mixer, so 0 or another player's id does
    // nothing.
    if (std::erase_if(voices_, [id](const Voice& voice) { return voice.id == id; }) > 0) mixer::stopEffect(id);
}

void EffectPlayer::stopAll() {
    for (const Voice& voice : voices_) mixer::stopEffect(voice.id);
    voices_.clear();
}

void EffectPlayer::pauseAll() {
    for (const Voice& voice : voices_) mixer::setEffectPaused(voice.id, true);
}

void EffectPlayer::resumeAll() {
    for (const Voice& voice : voices_) mixer::setEffectPaused(voice.id, false);
}

bool EffectPlayer::isPlaying(const std::string& name) {
    const std::optional<std::string> path = FileSystem::shared().find(name);
    forgetFinished();
    // A name that was not found gives an empty optional, which equals no voice's path.
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.path == path; });
}

void EffectPlayer::preload(const std::string& name) {
    if (name.empty()) return;
    if (const auto path = FileSystem::shared().require(name)) mixer::loadEffect(*path);
}

void EffectPlayer::unload(const std::string& name) {
    const std::optional<std::string> path = FileSystem::shared().find(name);
    if (!path) return;
    mixer::unloadEffect(*path);
    std::erase_if(voices_, [&](const Voice& voice) { return voice.path == *path; });
}

void EffectPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    for (const Voice& voice : voices_) mixer::setEffectVolume(voice.id, volume_);
}

void EffectPlayer::forgetFinished() {
    // Without a device nothing tells when a sound ends, so one-shots are dropped at once and loops
    // stay until they are stopped.
    std::erase_if(
        voices_, [](const Voice& voice) { return mixer::isOpen() ? !mixer::isEffectUnderWay(voice.id) : !voice.loop; });
}

}  // namespace engine
