#pragma once

// What the sound manager's two halves, music and effects, share.

#include <string>

#include "Classes/Application/Utilities/Resources.h"

namespace ombrelast::SoundManager {

inline constexpr const char* kMusicFolder = "Sounds/Music/";
inline constexpr const char* kEffectsFolder = "Sounds/SFX/";

/// The full path for any way of naming a sound; `folder` is where a bare file name lies. Empty stays empty.
inline std::string soundPath(const std::string& name, const char* folder) {
    if (name.empty() || name.starts_with('/')) return name;
    return Utils::getPathStoreGame(name.find('/') == name.npos ? folder + name : name);
}
inline std::string songPath(const std::string& name) {
    return soundPath(name, kMusicFolder);
}
inline std::string effectPath(const std::string& name) {
    return soundPath(name, kEffectsFolder);
}

void initializeEffects();

}  // namespace ombrelast::SoundManager
