#pragma once

#include <ctime>

#include "Classes/Prelude.h"

namespace ombrelast {

/// The messages to the host's cloud-save and achievements services.
class NDKPlayerProfile {
public:
    static NDKPlayerProfile& sharedInstance();

    /// Adds the keys that mark a profile as the cloud's copy of that slot.
    static void markForCloud(int slot, Value& profile);
    /// Marks the profile itself, then sends it.
    void saveProfileToCloud(int slot, Value& profile);
    void loadProfileFromCloud(int slot);
    /// Answered by "onStateLoadedManyProfilesCallBack".
    void loadAllProfilesFromCloud();
    /// Answered by "onStateResolvedCallBack".
    void showConflictAlertFromTheAppAnalysis(const Value& local, const Value& cloud, int slot);

    /// Answered by "onAchievementsLoadedCallBack".
    void loadAchievements();
    void incrementAchievement(const std::string& id, int steps);
    /// `steps` is a dictionary by id.
    void incrementAchievements(const Value& steps);
    void unlockAchievement(const std::string& id);
    /// `ids` is an array.
    void unlockAchievements(const Value& ids);

    /// The local time now.
    static std::tm currentDate();
};

}  // namespace ombrelast
