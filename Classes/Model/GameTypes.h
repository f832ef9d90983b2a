#pragma once

// Kinds that battles, menus and saved games all speak of. Their numbers are stored in files.

namespace ombrelast {

/// `None` until the player has chosen.
enum class GamedDifficulty { None = 0, Easy = 1, Medium = 2, Hard = 3, Challenge = 4 };

enum class RelicPowerType { Kraken = 0, Rocks = 1, SeaFog = 2, Twister = 3, Treasure = 4 };
inline constexpr int kRelicPowerTypeCount = 5;

/// What the merchant asks for one use of a relic, in toes.
constexpr int relicPrice(RelicPowerType type) {
    constexpr int kPrices[kRelicPowerTypeCount]{500, 250, 250, 500, 300};
    return kPrices[static_cast<int>(type)];
}

enum class PiratePowerType { None = 0, Bombard = 1, Drone = 2 };

}  // namespace ombrelast
