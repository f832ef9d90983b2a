#pragma once

#include <string_view>

namespace ombrelast {

/// The features that this build of the game has.
namespace Configuration {

constexpr bool boolForCategory(std::string_view category, std::string_view key) {
    if (category == "Audio") return key == "MusicEnabled" || key == "SFXEnabled";
    return category == "Tutorials" && key == "Enabled";
}

}  // namespace Configuration

/// Keys of the user defaults.
namespace Setting {

inline constexpr const char* kCurrentSlot = "CurrentPlayerProfile";
inline constexpr const char* kCloudEnabled = "com.tessivane.isCloudEnabled";
inline constexpr const char* kMusicOn = "musicOn";
inline constexpr const char* kEffectsOn = "fxOn";

// Switches for developers, turned off at every start.
inline constexpr const char* kUnlimitedLives = "UnlimitedLives";
inline constexpr const char* kUnlimitedCredits = "UnlimitedCredits";
inline constexpr const char* kUnlimitedLevels = "UnlimitedLevels";
inline constexpr const char* kUnlimitedWinLevels = "UnlimitedWinLevels";
inline constexpr const char* kUnlockDebugMenus = "UnlockDebugMenus";
inline constexpr const char* kUnlockHeroes = "UnlockHeroes";
inline constexpr const char* kUnlimitedAnchors = "UnlimitedAnchors";
inline constexpr const char* kUnlimitedToes = "UnlimitedToes";

// Switches for developers that last.
inline constexpr const char* kBuildTowerRestrictions = "BuildTowerRestrictions";  ///< lifts them
inline constexpr const char* kFreeRelicPowers = "FreeRelicPowers";

}  // namespace Setting
}  // namespace ombrelast
