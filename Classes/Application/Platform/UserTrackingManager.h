#pragma once

#include "Classes/Model/GameTypes.h"
#include "Classes/Prelude.h"

namespace ombrelast {

/// Tells the host's analytics what the player did.
void sendAnalytics(const std::string& category, const std::string& action = "click", const std::string& label = "click",
                   const std::string& value = {});

/// Remembers what the player chose on the world map, for the reports at the end of the battle.
class UserTrackingManager {
public:
    static constexpr int kNoMap = -1;

    static UserTrackingManager& sharedManager();

    // Moments that the analytics are not told about.
    void startSession() {}
    void endSession() {}
    void playerUsedARelic() {}
    void playerUsedReviveOption() {}
    /// `prizeKind` is the kind of what the box held: toes, anchors, a relic or a hero.
    void playerPurchasedMysteryBoxWithPrize(int /*prizeKind*/) {}

    int selectedMapNumber = kNoMap;
    /// Here a challenge stays a challenge, though it is played as hard.
    GamedDifficulty selectedDifficulty = GamedDifficulty::None;
};

}  // namespace ombrelast
