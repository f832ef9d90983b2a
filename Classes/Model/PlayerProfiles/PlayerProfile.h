#pragma once

#include "Classes/Model/GameTypes.h"
#include "Classes/Model/PlayerProfiles/SlotFiles.h"
#include "Classes/Model/PlayerProfiles/UpgradeCache.h"
#include "Classes/Prelude.h"

namespace ombrelast {

/// A cloud synchronisation is over: no conflict is left open.
inline constexpr const char* kCloudResolvedNotification = "CLOUD_STATE_RESOLVED_ALL_CONFLICTS_NOTIFICATION";
inline constexpr const char* kCloudSwitchNotification = "ICloudStateUpdateNotification";
inline constexpr const char* kPlayerLoadedNotification = "com.tessivane.playerLoaded";

/// Everything that a player has earned, bought and seen. There are three slots, each a file, and one is loaded at a
/// time. Changes marked "saves" are written at once; the others go with the next save, at the latest when the slot
/// is reloaded or the game is left.
class PlayerProfile : public Object, public UpgradeCache {
public:
    static constexpr int kSlotCount = SlotFiles::kCount;

    static PlayerProfile& sharedInstance();
    /// Loads the slot that was chosen last.
    PlayerProfile();

    // Slots

    int chosenSlot() const { return currentSlot_; }
    int getCurrentSlotIndex() const { return currentSlot_; }
    /// Makes it the current slot, creating its file if need be. A number that is no slot is ignored.
    void loadPlayerWithSlotNumber(int slot);
    /// Deletes the slot's file; false when there is none or it cannot be deleted.
    bool resetSlot(int slot);
    bool playerNameIsBlankForSlot(int slot);
    /// The words for "empty slot" when it has no name.
    std::string playerNameForSlot(int slot);
    /// The content of a new slot.
    static Value createNewPlayer();
    /// A file of the saves folder; null unless it holds a dictionary.
    static Value parserProfileFromSDCard(const std::string& fileName);
    const Value& getProfileDictionary() const { return profile_; }

    /// Writes the current slot, and uploads it while the cloud is on. A failure leaves the old file as it was.
    void saveProfileAndCloseDocument();
    /// Saves only when something has changed since the last save.
    void savePendingChanges();

    // The player

    std::string getPlayerName() const { return profile_["PlayerName"].asString(); }
    /// Saves.
    void setPlayerName(const std::string& name) { storeAndSave("PlayerName", name); }
    /// Saves; an empty name is ignored.
    void renameCurrentPlayerName(const std::string& name);
    bool getisNewProfile() const { return getPlayerName().empty(); }
    const std::string& getCurrentActiveScreen() const { return currentActiveScreen_; }
    void setCurrentActiveScreen(std::string screen) { currentActiveScreen_ = std::move(screen); }

    // Currencies and stock

    int getVoodooToesBalance();
    void setVoodooToesBalance(int toes) { profile_.set("ToesBalance", toes); }
    /// Adds, or takes when negative, without overflowing.
    void addVoodooToes(int toes);
    /// The anchors left to spend. The setter saves.
    int getAnchorBalance() const { return profile_["AnchorBalance"].asInt(); }
    void setAnchorBalance(int anchors) { storeAndSave("AnchorBalance", anchors); }
    /// All anchors ever earned. The setter saves.
    int getAnchorTotalBalance() const { return profile_["AnchorTotalBalance"].asInt(); }
    void setAnchorTotalBalance(int anchors) { storeAndSave("AnchorTotalBalance", anchors); }
    int getMysteryBoxUses() const { return profile_["MysteryBoxUses"].asInt(); }
    void setMysteryBoxUses(int uses) { profile_.set("MysteryBoxUses", uses); }

    int getRelicPowerAmountOfType(RelicPowerType type) const;
    void setRelicPowerAmountOfType(RelicPowerType type, int amount);
    void modifyRelicPowerType(RelicPowerType type, int change);
    int getRelicPowerKrackenBalance() const { return getRelicPowerAmountOfType(RelicPowerType::Kraken); }
    void setRelicPowerKrackenBalance(int amount) { setRelicPowerAmountOfType(RelicPowerType::Kraken, amount); }
    int getRelicPowerRocksBalance() const { return getRelicPowerAmountOfType(RelicPowerType::Rocks); }
    void setRelicPowerRocksBalance(int amount) { setRelicPowerAmountOfType(RelicPowerType::Rocks, amount); }
    int getRelicPowerMistBalance() const { return getRelicPowerAmountOfType(RelicPowerType::SeaFog); }
    void setRelicPowerMistBalance(int amount) { setRelicPowerAmountOfType(RelicPowerType::SeaFog, amount); }
    int getRelicPowerTwisterBalance() const { return getRelicPowerAmountOfType(RelicPowerType::Twister); }
    void setRelicPowerTwisterBalance(int amount) { setRelicPowerAmountOfType(RelicPowerType::Twister, amount); }
    int getRelicPowerChestBalance() const { return getRelicPowerAmountOfType(RelicPowerType::Treasure); }
    void setRelicPowerChestBalance(int amount) { setRelicPowerAmountOfType(RelicPowerType::Treasure, amount); }

    // Heroes

    /// 1 to 4, or 0 for none. The setter saves.
    int getEquippedHero() const { return profile_["EquippedHero"].asInt(); }
    void setEquippedHero(int id) { storeAndSave("EquippedHero", id); }
    bool hasUnlockedHeroes() const { return profile_["HeroesUnlocked"].asBool(); }
    /// Saves.
    void unlockHeroes() { storeAndSave("HeroesUnlocked", true); }
    /// Always true for the heroes 1 to 4.
    bool unlockedHeroWithID(int id);
    /// Saves.
    void unlockedHero(int id);

    // Difficulty

    /// As last chosen in the level guide.
    GamedDifficulty getDifficulty() const { return GamedDifficulty{profile_["Difficulty"].asInt()}; }
    void setDifficulty(GamedDifficulty difficulty) { profile_.set("Difficulty", static_cast<int>(difficulty)); }
    /// Without an argument, for the running battle. All but easy and medium count as hard.
    int motherShipLives() const;
    int motherShipLives(GamedDifficulty difficulty) const;
    float enemyHPMultiplier() const;
    float enemyHPMultiplier(GamedDifficulty difficulty) const;

    // What the player has seen. Every change saves.

    bool getHasSeenIntro() const { return profile_["HasSeenIntro"].asBool(); }
    void setHasSeenIntro(bool seen) { storeAndSave("HasSeenIntro", seen); }
    bool getHasSeenOuttro() const { return profile_["HasSeenOutro"].asBool(); }
    void setHasSeenOuttro(bool seen) { storeAndSave("HasSeenOutro", seen); }
    bool hasSeenTutorial(int id) const;
    void tutorialSeen(int id);
    bool haveShownRateGameOnLevel(int level) const { return profile_["RateGameOnLevel"].asInt() == level; }
    void showRateGameOnLevel(int level) { storeAndSave("RateGameOnLevel", level); }
    bool haveRatedGame() const { return profile_["RatedGame"].asBool(); }
    void RatedGame() { storeAndSave("RatedGame", true); }
    /// Takes the enemy's class name. True when this is the first meeting.
    bool encounteredEnemyType(const std::string& className);
    /// Saves too, unless the name is empty.
    bool hasEncounteredEnemyType(const std::string& className);

    // Levels, by file name ("level01.plist"). Nothing here saves.

    const Value& levelDataDictionary();
    const Value& levelDataForLevel(const std::string& level) { return levelRecord(level); }
    static std::string keyForDifficulty(GamedDifficulty difficulty);
    void completedLevel(const std::string& level, GamedDifficulty difficulty);
    int completionCountForLevel(const std::string& level, GamedDifficulty difficulty) const;
    /// 1, 2 or 3 for the best of easy, medium and hard that was won. Challenges do not count.
    int anchorEarnedForLevel(const std::string& level) const;
    bool hasCompletedlevel(const std::string& level) const { return anchorEarnedForLevel(level) > 0; }
    int challengeCompletedForLevel(const std::string& levelPath) const;
    void startedLevel(const std::string& levelPath);
    bool hasPlayedLevel(const std::string& level) const;
    void unlockLevel(const std::string& level);
    bool levelUnlocked(const std::string& level) const;

    // The tech tree: for each group ("General", "CannonTower", "Bombard", "DroneTower", "ChemTower", "GrapeTower",
    // "VoodooTower") an array of {id, isBought, Upgrade_Value, cost, Upgrade_Name, Description}. What is answered is a
    // copy, which later purchases do not change.

    /// Null unless the profile has a tree.
    Value getUpgradeDictionary() const {
        const Value& tree = profile_["TowerUpgrades"];
        return tree.isDictionary() ? tree : Value();
    }
    Value getUpgradeArrayForObject(std::string_view group) const { return profile_["TowerUpgrades"][group]; }
    Value findUpgradesDictionaryForKey(const std::string& id) const;
    bool upgradeStatusForObject(std::string_view group, int position) const;
    /// Saves.
    void setUpgradeForKey(const std::string& id, bool bought);
    void setUpgradeForKeyWithoutSaving(const std::string& id, bool bought);
    /// Refreshes the cached values; every load does.
    void setupUpgradesProperties() { readUpgradeValues(profile_["TowerUpgrades"]); }
    /// Refreshes the `bought...` flags; every level start does.
    void initCachedProperties() { readBoughtFlags(profile_["TowerUpgrades"]); }
    void resetAllUpgradesValues() { initCachedProperties(); }

    // Achievements, by `achievementIdentifier`. Progress is a percentage.

    int achievementProgess(const std::string& id) const { return profile_[id].asInt(); }
    /// Saves.
    void compeletedAchievement(const std::string& id, int percentage) { storeAndSave(id, percentage); }
    /// The service's view by identifier, as last loaded; null until then.
    const Value& getCatchAchievements() const { return catchAchievements_; }
    void setCatchAchievements(Value progress) { catchAchievements_ = std::move(progress); }
    int catchAchievementProgess(const std::string& id) const { return catchAchievements_[id].asInt(); }
    /// Tells the service, and keeps its view up to date.
    void compeletedCatchAchievement(const std::string& id, int percentage);
    bool haveSavedOldAchievements() const { return profile_["OldAchievements"].asBool(); }
    /// Saves.
    void saveOldAchievements() { storeAndSave("OldAchievements", true); }
    /// Kept in memory only; the world map counts them afresh.
    int getHardLevelsCompleted() const { return hardLevelsCompleted_; }
    void setHardLevelsCompleted(int count) { hardLevelsCompleted_ = count; }

    bool cannonTowerUnlockedLevel4() const { return profile_["cannonTowerUnlockedLevel4"].asBool(); }
    void setCannonTowerUnlockedLevel4(bool built) { profile_.set("cannonTowerUnlockedLevel4", built); }
    bool cannonTowerUnlockedLevel5() const { return profile_["cannonTowerUnlockedLevel5"].asBool(); }
    void setCannonTowerUnlockedLevel5(bool built) { profile_.set("cannonTowerUnlockedLevel5", built); }
    bool chemTowerUnlockedLevel4() const { return profile_["chemTowerUnlockedLevel4"].asBool(); }
    void setChemTowerUnlockedLevel4(bool built) { profile_.set("chemTowerUnlockedLevel4", built); }
    bool chemTowerUnlockedLevel5() const { return profile_["chemTowerUnlockedLevel5"].asBool(); }
    void setChemTowerUnlockedLevel5(bool built) { profile_.set("chemTowerUnlockedLevel5", built); }
    bool grapeTowerUnlockedLevel4() const { return profile_["grapeTowerUnlockedLevel4"].asBool(); }
    void setGrapeTowerUnlockedLevel4(bool built) { profile_.set("grapeTowerUnlockedLevel4", built); }
    bool grapeTowerUnlockedLevel5() const { return profile_["grapeTowerUnlockedLevel5"].asBool(); }
    void setGrapeTowerUnlockedLevel5(bool built) { profile_.set("grapeTowerUnlockedLevel5", built); }
    bool voodooTowerUnlockedLevel4() const { return profile_["voodooTowerUnlockedLevel4"].asBool(); }
    void setVoodooTowerUnlockedLevel4(bool built) { profile_.set("voodooTowerUnlockedLevel4", built); }
    bool voodooTowerUnlockedLevel5() const { return profile_["voodooTowerUnlockedLevel5"].asBool(); }
    void setVoodooTowerUnlockedLevel5(bool built) { profile_.set("voodooTowerUnlockedLevel5", built); }

    bool usedKrakenRelic() const { return profile_["usedKrakenRelic"].asBool(); }
    void setUsedKrakenRelic(bool used) { profile_.set("usedKrakenRelic", used); }
    bool usedRocksRelic() const { return profile_["usedRocksRelic"].asBool(); }
    void setUsedRocksRelic(bool used) { profile_.set("usedRocksRelic", used); }
    bool usedFogRelic() const { return profile_["usedFogRelic"].asBool(); }
    void setUsedFogRelic(bool used) { profile_.set("usedFogRelic", used); }
    bool usedTwisterRelic() const { return profile_["usedTwisterRelic"].asBool(); }
    void setUsedTwisterRelic(bool used) { profile_.set("usedTwisterRelic", used); }
    bool usedTreasureRelic() const { return profile_["usedTreasureRelic"].asBool(); }
    void setUsedTreasureRelic(bool used) { profile_.set("usedTreasureRelic", used); }

    // The cloud

    bool getisCloudEnabled() const { return cloudEnabled_; }
    void setisCloudEnabled(bool enabled);
    /// At launch: starts a synchronisation when the player left the cloud on.
    void checkUserICloudPreferenceAndSetupIfNecessary();
    void setUpProfileWithiCloudAlreadyEnabled();
    /// Asks the host for all cloud profiles.
    void loadPlayers();
    int getNumberOfConflicts() const { return numberOfConflicts_; }
    void setNumberOfConflicts(int count) { numberOfConflicts_ = count; }

    // The host's replies, which the screen on stage passes on.
    void onStateLoadedManyProfilesCallBack(const Value& reply);
    void onStateResolvedCallBack(const Value& reply);
    void onStateLoadedFromCloud(const Value& reply);

    /// Uploads the local profile, stores the cloud's, or asks the player which to keep.
    void handle2LocalAndCloudProfiles(const Value& local, const Value& cloud, int slot);
    static bool checkValidLocalProfile(const Value& profile);
    static bool checkValidCloudProfile(const Value& profile, int slot);
    /// Null when the slot has no usable file; a damaged one is set aside.
    Value loadLocalProfileWithSlot(int slot);
    /// Replaces the slot with a copy from the cloud. What is no whole profile is refused.
    void saveProfileToLocalWithSlot(int slot, Value profile);

    /// -1, 0 or 1 as the first time stamp is older than the second, the same, or newer.
    static int compare2Dates(const Value& first, const Value& second);
    /// Seconds since 1970.
    static std::int64_t currentDateTime();
    /// Local time, as "2031:5:17 - 9:4:30".
    static std::string stringFromDateTime(std::int64_t seconds);

    /// The number of the last map whose waves were all beaten in this run.
    int lastFinishedLevel = 0;
    /// The toes earned in the running level, banked when it ends.
    float levelToes = 0;

private:
    /// Takes the current slot from the user defaults.
    void setPlayerSlot();
    void loadProfile();
    /// Writes what is pending, then reads the chosen slot afresh.
    void reload();
    /// The slot's content; it gets a new file when it has no usable one.
    Value openSlot(int slot);
    void adopt(Value profile);
    bool writeCurrentSlot();
    /// Neither stamps nor uploads, so that it cannot sway a synchronisation. False when changes remain unwritten.
    bool writePendingChanges();
    std::string nameInSlot(int slot);
    void storeAndSave(std::string_view key, Value value);

    Value& levelRecord(const std::string& level);
    /// The list of heroes won, started afresh when it is missing or no list.
    Value& unlockedHeroes();
    /// Stores a new list that holds the first ace alone.
    Value& setupUnlockedHeroesArray();

    void mergeSlot(const Value& local, const Value& cloud, int slot);
    void upload(int slot, Value profile);

    Value profile_;
    Value savedProfile_;  // as it was last loaded or written
    /// Slots whose file was found damaged in this run. What stands in for it must not replace the cloud's copy.
    std::array<bool, kSlotCount> wasDamaged_{};
    int currentSlot_ = 0;
    bool cloudEnabled_ = false;
    int numberOfConflicts_ = 0;
    int hardLevelsCompleted_ = 0;
    Value catchAchievements_;
    std::string currentActiveScreen_;
};

}  // namespace ombrelast
