#pragma once

// The edge between the players and SDL_mixer: one music stream and a set of effect channels. Every call is harmless
// while the device is closed. Private to this folder.

#include <string>

#include "Engine/Audio/EffectPlayer.h"

namespace engine::mixer {

bool open();
void close();
bool isOpen();

/// False when the track cannot be decoded. `position` is in seconds.
bool startStream(const std::string& path, double position, bool loop);
/// Returns the position that the stream had reached.
double stopStream();
bool hasStreamEnded();

void loadEffect(const std::string& path);
void unloadEffect(const std::string& path);
/// The effect is skipped when every channel is busy.
void startEffect(EffectId id, const std::string& path, bool loop, float volume);
bool isEffectUnderWay(EffectId id);
void stopEffect(EffectId id);
void setEffectPaused(EffectId id, bool paused);
void setEffectVolume(EffectId id, float volume);

}  // namespace engine::mixer
