// What the loaded slot says of the player: stock, heroes, levels, upgrades and achievements.

#include <algorithm>
#include <limits>

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Platform/NDKPlayerProfile.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"

namespace ombrelast {
namespace {

constexpr int kUnlimitedToes = 99999;
constexpr int kStandardHeroes = 4;

constexpr const char* kUnlockedHeroesKey = "UnlockedHeores";  // sic: the files have always spelt it so
constexpr const char* kLevelsKey = "LEVEL_DATA_KEY";
constexpr const char* kUnlockedKey = "LEVEL_UNLOCKED_KEY";
constexpr const char* kPlayedKey = "LEVEL_PLAYED_KEY";
// The order matters: keyForDifficulty picks the entry at the difficulty's number less one. These
// are also the names in the saved files, so a renamed key would lose the wins stored under it.
constexpr std::array kWinKeys{"LVL_DIFF_EASY", "LVL_DIFF_MED", "LVL_DIFF_HARD", "LVL_DIFF_CHALLENGE"};
// Indexed by the relic type's number from zero, so the order must follow RelicPowerType.
constexpr std::array kRelicKeys{"RelicPowerKrackenBalance", "RelicPowerRocksBalance", "RelicPowerMistBalance",
                                "RelicPowerTwisterBalance", "RelicPowerChestBalance"};

// Adds in a wider type and clamps, because overflowing an int is undefined. 2147483647 plus 1
// stays 2147483647 instead of turning negative.
int saturatingSum(long long a, long long b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(a + b, Limits::min(), Limits::max()));
}

/// Null for a number that is no relic.
const char* relicKey(RelicPowerType type) {
    // A negative number becomes a huge index here, so the one comparison below rejects both ends.
    const auto index = static_cast<size_t>(type);
    return index < kRelicKeys.size() ? kRelicKeys[index] : nullptr;
}

// Medium with "Lives" gives "Difficulty_Medium_Lives", one of the keys isWholeProfile insists on.
// Whatever is neither Easy nor Medium, Challenge included, uses the Hard settings.
std::string settingKey(GamedDifficulty difficulty, const char* setting) {
    const char* name = difficulty == GamedDifficulty::Easy     ? "Easy"
                       : difficulty == GamedDifficulty::Medium ? "Medium"
                                                               : "Hard";
    // Asked for each unit's health many times a frame, so it is joined without a format.
    return std::string("Difficulty_").append(name).append("_").append(setting);
}

// Holds a place instead of a reference, so the same search serves const readers and the setter,
// which walks there again through edit.
struct UpgradePlace {
    std::string group;
    size_t position;
};

// Looks through the groups in turn and stops at the first match, so an id should occur only once
// in the whole tree.
std::optional<UpgradePlace> findUpgrade(const Value& tree, const std::string& id) {
    for (const auto& [group, upgrades] : tree.entries()) {
        for (size_t position = 0; position < upgrades.items().size(); ++position) {
            if (upgrades[position]["id"] == Value(id)) return UpgradePlace{group, position};
        }
    }
    return std::nullopt;
}

}  // namespace

void PlayerProfile::renameCurrentPlayerName(const std::string& name) {
    if (!name.empty()) setPlayerName(name);
}

// Not const, because with the unlimited setting on each read first puts the balance back to 99999.
// Whatever was spent in between is there again at the next read.
int PlayerProfile::getVoodooToesBalance() {
    if (UserDefaults::shared().getBool(Setting::kUnlimitedToes)) setVoodooToesBalance(kUnlimitedToes);
    return profile_["ToesBalance"].asInt();
}

void PlayerProfile::addVoodooToes(int toes) {
    setVoodooToesBalance(saturatingSum(getVoodooToesBalance(), toes));
}

int PlayerProfile::getRelicPowerAmountOfType(RelicPowerType type) const {
    const char* key = relicKey(type);
    return key ? profile_[key].asInt() : 0;
}

void PlayerProfile::setRelicPowerAmountOfType(RelicPowerType type, int amount) {
    if (const char* key = relicKey(type)) profile_.set(key, amount);
}

void PlayerProfile::modifyRelicPowerType(RelicPowerType type, int change) {
    setRelicPowerAmountOfType(type, saturatingSum(getRelicPowerAmountOfType(type), change));
}

// Replaces the whole list with hero 1 alone, so it must not be called on a list worth keeping.
Value& PlayerProfile::setupUnlockedHeroesArray() {
    Value& heroes = profile_.edit(kUnlockedHeroesKey);
    heroes = Value::array({Value(1)});
    return heroes;
}

Value& PlayerProfile::unlockedHeroes() {
    if (!profile_[kUnlockedHeroesKey].isArray()) return setupUnlockedHeroesArray();
    return profile_.edit(kUnlockedHeroesKey);
}

// Heroes 1 to 4 are open to everyone and are answered without touching the list. Others must be in
// it.
bool PlayerProfile::unlockedHeroWithID(int id) {
    return (id >= 1 && id <= kStandardHeroes) || Utils::contains(unlockedHeroes().items(), Value(id));
}

void PlayerProfile::unlockedHero(int id) {
    // Checked first so that an id is listed only once, however often the hero is unlocked.
    if (!Utils::contains(unlockedHeroes().items(), Value(id))) unlockedHeroes().append(id);
    saveProfileAndCloseDocument();
}

int PlayerProfile::motherShipLives() const {
    return motherShipLives(GameLogic::sharedLogic().getDifficulty());
}

int PlayerProfile::motherShipLives(GamedDifficulty difficulty) const {
    return profile_[settingKey(difficulty, "Lives")].asInt();
}

float PlayerProfile::enemyHPMultiplier() const {
    return enemyHPMultiplier(GameLogic::sharedLogic().getDifficulty());
}

// The setting is a percentage: 150 makes the multiplier 1.5.
float PlayerProfile::enemyHPMultiplier(GamedDifficulty difficulty) const {
    return profile_[settingKey(difficulty, "HP_Mod")].asFloat() / 100;
}

bool PlayerProfile::hasSeenTutorial(int id) const {
    return profile_["TutorialsSeen"][std::to_string(id)].asBool();
}

void PlayerProfile::tutorialSeen(int id) {
    if (hasSeenTutorial(id)) return;
    profile_.edit("TutorialsSeen").set(std::to_string(id), true);
    saveProfileAndCloseDocument();
}

// True only at the first meeting with a class, which it records and saves at once. Asking
// therefore changes the answer; use hasEncounteredEnemyType to look without recording.
bool PlayerProfile::encounteredEnemyType(const std::string& className) {
    if (profile_["EnemiesEncountered"][className].asBool()) return false;
    profile_.edit("EnemiesEncountered").set(className, "true");
    saveProfileAndCloseDocument();
    return true;
}

bool PlayerProfile::hasEncounteredEnemyType(const std::string& className) {
    if (className.empty()) return false;
    saveProfileAndCloseDocument();
    return profile_["EnemiesEncountered"][className].asBool();
}

const Value& PlayerProfile::levelDataDictionary() {
    if (!profile_[kLevelsKey].isDictionary()) profile_.set(kLevelsKey, Value::dictionary());
    return profile_[kLevelsKey];
}

// Returns a reference into profile_ for the caller to change. A level without a record gets one
// with zero wins and both flags false, while an existing record is left untouched.
Value& PlayerProfile::levelRecord(const std::string& level) {
    Value& record = profile_.edit(kLevelsKey).edit(level);
    if (!record.isDictionary()) {
        for (const char* key : kWinKeys) record.set(key, 0);
        record.set(kUnlockedKey, false);
        record.set(kPlayedKey, false);
    }
    return record;
}

// Number 1 picks the first win key. Number 0 wraps round to a huge index and fails the range
// check, so it gets no key.
std::string PlayerProfile::keyForDifficulty(GamedDifficulty difficulty) {
    const size_t index = static_cast<size_t>(difficulty) - 1;
    return index < kWinKeys.size() ? kWinKeys[index] : "";
}

// Changes only the loaded profile and, unlike unlockedHero, does not save it; the same holds for
// startedLevel and unlockLevel.
void PlayerProfile::completedLevel(const std::string& level, GamedDifficulty difficulty) {
    const int wins = saturatingSum(completionCountForLevel(level, difficulty), 1);
    levelRecord(level).set(keyForDifficulty(difficulty), wins);
}

int PlayerProfile::completionCountForLevel(const std::string& level, GamedDifficulty difficulty) const {
    return profile_[kLevelsKey][level][keyForDifficulty(difficulty)].asInt();
}

// Tries the hardest first and returns its number, so wins on Easy and Hard earn what Hard gives.
// Challenge wins do not count, and 0 means none of the three was won.
int PlayerProfile::anchorEarnedForLevel(const std::string& level) const {
    for (const GamedDifficulty difficulty : {GamedDifficulty::Hard, GamedDifficulty::Medium, GamedDifficulty::Easy}) {
        if (completionCountForLevel(level, difficulty) > 0) return static_cast<int>(difficulty);
    }
    return 0;
}

// Takes a path, whereas the records are filed under its last component alone, so that is cut out
// first.
int PlayerProfile::challengeCompletedForLevel(const std::string& levelPath) const {
    return completionCountForLevel(Utils::lastPathCompoent(levelPath), GamedDifficulty::Challenge);
}

void PlayerProfile::startedLevel(const std::string& levelPath) {
    levelRecord(Utils::lastPathCompoent(levelPath)).set(kPlayedKey, true);
}

bool PlayerProfile::hasPlayedLevel(const std::string& level) const {
    return profile_[kLevelsKey][level][kPlayedKey].asBool();
}

void PlayerProfile::unlockLevel(const std::string& level) {
    levelRecord(level).set(kUnlockedKey, true);
}

bool PlayerProfile::levelUnlocked(const std::string& level) const {
    return profile_[kLevelsKey][level][kUnlockedKey].asBool();
}

// Returns a copy, so changing it leaves the profile as it was. Null for an unknown id.
Value PlayerProfile::findUpgradesDictionaryForKey(const std::string& id) const {
    const auto place = findUpgrade(profile_["TowerUpgrades"], id);
    return place ? profile_["TowerUpgrades"][place->group][place->position] : Value();
}

bool PlayerProfile::upgradeStatusForObject(std::string_view group, int position) const {
    return profile_["TowerUpgrades"][group][static_cast<size_t>(position)]["isBought"].asBool();
}

void PlayerProfile::setUpgradeForKey(const std::string& id, bool bought) {
    setUpgradeForKeyWithoutSaving(id, bought);
    saveProfileAndCloseDocument();
}

// For changing several upgrades before one save by the caller. An unknown id changes nothing.
void PlayerProfile::setUpgradeForKeyWithoutSaving(const std::string& id, bool bought) {
    if (const auto place = findUpgrade(profile_["TowerUpgrades"], id)) {
        profile_.edit("TowerUpgrades").edit(place->group).edit(place->position).set("isBought", bought);
    }
}

// The local record is kept only once catchAchievements_ is a dictionary, but the platform is told
// either way.
void PlayerProfile::compeletedCatchAchievement(const std::string& id, int percentage) {
    if (catchAchievements_.isDictionary()) catchAchievements_.set(id, percentage);
    NDKPlayerProfile::sharedInstance().incrementAchievement(id, percentage);
}

}  // namespace ombrelast
