/*
 * Drives SDL_mixer through one Device, which exists exactly while audio is open; each call checks
 * it, directly or through samplesOf and channelOf. Decoded samples are cached by path. startEffect
 * notes the effect's id beside the channel it chose, and later calls search the channels for that
 * id, so a finished effect is simply not found.
 */
#include "Engine/Audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

#include "Engine/Core/Log.h"

namespace engine::mixer {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms between a tap and its click
constexpr int kChannelCount = 32;

struct Deleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
};

struct Device {
    std::unique_ptr<Mix_Music, Deleter> stream;
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Deleter>> effects;  // null for a damaged file
    std::array<EffectId, kChannelCount> channels{};                                // what each last played
};

Device* device = nullptr;

/// The system's sound libraries print a page of complaints when there is no device, so standard error is shut
/// meanwhile.
bool openQuietly() {
    // The copy has to be taken before dup2 points standard error at /dev/null. The second dup2
    // restores it whether opening worked or not.
    const int standardError = dup(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0;
    dup2(standardError, STDERR_FILENO);
    ::close(nowhere);
    ::close(standardError);
    return opened;
}

void reportDamaged(const std::string& path) {
    reportProblem("Cannot decode the sound %s: %s", path.c_str(), Mix_GetError());
}

Mix_Chunk* samplesOf(const std::string& path) {
    if (!device) return nullptr;
    // The entry is inserted as null before loading, so a damaged file is reported once and not
    // decoded again until unloadEffect erases it.
    const auto [effect, isNew] = device->effects.try_emplace(path);
    if (isNew) {
        effect->second.reset(Mix_LoadWAV(path.c_str()));
        if (!effect->second) reportDamaged(path);
    }
    return effect->second.get();
}

std::optional<int> channelOf(EffectId id) {
    // A channel keeps its last id after the sound ends, so it must also be playing to match.
    // SDL_mixer counts a paused channel as playing.
    for (int channel = 0; device && channel < kChannelCount; ++channel) {
        if (device->channels[channel] == id && Mix_Playing(channel)) return channel;
    }
    return std::nullopt;
}

int mixerVolume(float volume) {
    // Rounds down onto SDL's scale, whose maximum is 128: 0.5 gives 64 and 0.999 gives 127.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

bool open() {
    if (device) return true;
    if (!openQuietly()) {
        logWarning("No sound device, so the game is silent: %s", SDL_GetError());
        return false;
    }
    // Has to match the size of Device::channels, which is indexed by SDL_mixer's channel numbers.
    Mix_AllocateChannels(kChannelCount);
    device = new Device;
    return true;
}

void close() {
    if (!device) return;
    // The deleters call into SDL_mixer, so the music and samples must be freed before
    // Mix_CloseAudio.
    delete device;
    device = nullptr;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool isOpen() {
    return device != nullptr;
}

bool startStream(const std::string& path, double position, bool loop) {
    // Success in silence keeps the player from counting its tracks as undecodable.
    if (!device) return true;
    device->stream.reset(Mix_LoadMUS(path.c_str()));
    Mix_Music* stream = device->stream.get();
    // For music this counts plays, so 1 means once; for the channel in startEffect it counts
    // repeats, so there 0 means once.
    const int loops = loop ? -1 : 1;
    // A track that cannot go on where it was left starts again.
    if (stream && (Mix_FadeInMusicPos(stream, loops, 0, position) == 0 || Mix_PlayMusic(stream, loops) == 0)) {
        return true;
    }
    reportDamaged(path);
    return false;
}

double stopStream() {
    if (!device || !device->stream) return 0;
    // Must be read before the reset frees the stream. SDL_mixer answers -1 when it cannot tell the
    // position, which the return turns into 0.
    const double position = Mix_GetMusicPosition(device->stream.get());
    device->stream.reset();
    return std::max(position, 0.0);
}

bool hasStreamEnded() {
    // Also true after a track failed to start, which lets Audio::update move the player on to the
    // next one.
    return device && !Mix_PlayingMusic();
}

void loadEffect(const std::string& path) {
    samplesOf(path);
}

void unloadEffect(const std::string& path) {
    if (device) device->effects.erase(path);
}

void startEffect(EffectId id, const std::string& path, bool loop, float volume) {
    Mix_Chunk* samples = samplesOf(path);
    const int channel = samples ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return;
    // A channel's volume outlasts its sound, so without this the effect would play at the level
    // left by the previous one.
    Mix_Volume(channel, mixerVolume(volume));
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    device->channels[channel] = id;
}

bool isEffectUnderWay(EffectId id) {
    return channelOf(id).has_value();
}

void stopEffect(EffectId id) {
    if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void setEffectPaused(EffectId id, bool paused) {
    if (const auto channel = channelOf(id)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
}

void setEffectVolume(EffectId id, float volume) {
    if (const auto channel = channelOf(id)) Mix_Volume(*channel, mixerVolume(volume));
}

}  // namespace engine::mixer
