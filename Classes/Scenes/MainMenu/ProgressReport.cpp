/*
 * Reads the player's progress and sends it as two analytics events, each paired with a debug log
 * line. The level figure is worked out from the level list in a property list and from the
 * profile's unlocked and completed levels. The toe figure comes straight from the profile.
 */
#include "Classes/Scenes/MainMenu/ProgressReport.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Platform/UserTrackingManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {
namespace {

/// The unlocked levels, and the one that the last victory is about to unlock.
int countLevelsReached(const Value& levels) {
    if (UserDefaults::shared().getBool(Setting::kUnlimitedLevels)) return static_cast<int>(levels.items().size());

    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    int count = 0;
    // Starts true so that the first level counts as reached even while it is still locked.
    bool previousCompleted = true;
    for (const Value& level : levels.items()) {
        const std::string& name = level["LevelName"].asString();
        if (profile.levelUnlocked(name)) {
            ++count;
        } else if (previousCompleted) {
            // With A and B unlocked, B completed and C locked, the count is 2 and the result 3. A
            // locked level after an uncompleted one is passed over instead.
            return count + 1;
        }
        previousCompleted = profile.hasCompletedlevel(name);
    }
    return count;
}

void sendLevelReached() {
    const auto path = FileSystem::shared().find("PlayMenuMap.plist");
    const Value map = path ? loadPropertyList(*path) : Value();
    const int count = countLevelsReached(map["Levels"]);
    const char* branch = map.isNull() ? "else" : map["Levels"].isArray() ? "if:if" : "if:else";
    logDebug("MainMenuLayer::init;send starting_max_map:%s, m_MaxLevel=%d", branch, count);
    sendAnalytics("starting_max_map", format("map_%d", count), "");
}

void sendToeBalance() {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    const bool loaded = profile.getProfileDictionary().isDictionary();
    // -1 marks a profile that is not loaded, which keeps it apart from a real balance of 0.
    const int toes = loaded ? profile.getVoodooToesBalance() : -1;
    logDebug("MainMenuLayer::init;send starting_toe_balance:%s:value=%d", loaded ? "if" : "else", toes);
    sendAnalytics("starting_toe_balance", "session_started", "", std::to_string(toes));
}

}  // namespace

void sendProgressReport() {
    sendLevelReached();
    sendToeBalance();
}

}  // namespace ombrelast
