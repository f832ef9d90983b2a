/*
 * Settles a finished level with free functions that keep no state of their own: they read the
 * battle from `GameLogic` and the selected difficulty from `UserTrackingManager`, and write to the
 * shared `PlayerProfile`. The victory screen banks the toes first and records the win after, so
 * that the save closing `recordVictory` comes last.
 */
#include "Classes/Scenes/InGameScene/Dialogs/LevelResult.h"

#include "Classes/Application/Platform/UserTrackingManager.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast::LevelResult {

GamedDifficulty playedDifficulty() {
    const bool challenge = UserTrackingManager::sharedManager().selectedDifficulty == GamedDifficulty::Challenge;
    return challenge ? GamedDifficulty::Challenge : GameLogic::sharedLogic().getDifficulty();
}

float bankToes() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    // The counter is emptied as it is read, so a second call banks nothing. With 12.7 toes the
    // balance gains 12, and 12.7 is returned.
    const float toes = std::exchange(profile.levelToes, 0.0f);
    profile.addVoodooToes(static_cast<int>(toes));
    return toes;
}

void recordVictory() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    const std::string level = Utils::lastPathCompoent(GameLogic::sharedLogic().getMapName());
    const GamedDifficulty difficulty = playedDifficulty();

    // What was earned before is read ahead of `completedLevel`, which reports this win to the
    // profile. A difference of zero or less pays nothing.
    int anchors = static_cast<int>(difficulty) - profile.anchorEarnedForLevel(level);
    if (difficulty == GamedDifficulty::Challenge) anchors = profile.challengeCompletedForLevel(level) ? 0 : 1;
    profile.completedLevel(level, difficulty);
    if (anchors > 0) {
        profile.setAnchorBalance(profile.getAnchorBalance() + anchors);
        profile.setAnchorTotalBalance(profile.getAnchorTotalBalance() + anchors);
    }
    profile.savePendingChanges();
}

void report() {
    static constexpr std::array kLabels{"easy", "medium", "hard", "epic"};
    const int index = static_cast<int>(playedDifficulty()) - static_cast<int>(GamedDifficulty::Easy);
    if (index < 0 || index >= std::ssize(kLabels)) return;
    sendAnalytics("round", format("map_%d", GameLogic::sharedLogic().getMapNumber()), kLabels[index]);
}

}  // namespace ombrelast::LevelResult
