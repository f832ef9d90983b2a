#include "Classes/Scenes/Piratepedia/PiratePediaPageTowers.h"

#include "Classes/Application/GameApplication.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogParts.h"
#include "Classes/Scenes/InGameScene/Menus/TowerDescription.h"
#include "Classes/Scenes/Piratepedia/PiratePediaLayer.h"

namespace ombrelast {
namespace {

using namespace DialogParts;

constexpr std::array kColumns{"CannonTower", "GrapeTower", "ChemTower", "VoodooTower"};
/// The longest shot interval of each class but the last, in seconds.
constexpr std::array kCoolDownLimits{1.2f, 1.6f, 2.9f, 4.5f};

constexpr int kGridStep = 90;
/// Sets the specialisations apart from the three common levels.
constexpr int kSpecializationGap = 30;
constexpr float kStatWidth = 92;
constexpr float kCoolDownWidth = 118;
constexpr float kSpecialsWidth = 335;

}  // namespace

void PiratePediaPageTowers::initWithPiratePediaLayer(PiratePediaLayer& book) {
    PiratePediaPage::initWithPiratePediaLayer(book);
    addHeader("header_towers.png", {-196, 290});
    addTowerButtons();
    addStats();
    if (defaultButton_) defaultButton_->activate();
    sfxSoundEnabled_ = true;
}

Value PiratePediaPageTowers::towerLimits() {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    const GameApplication::LevelTable& levels = GameApplication::sharedApplication().getmapFilenames();
    auto level = std::find_if(levels.rbegin(), levels.rend(),
                              [&](const auto& entry) { return profile.levelUnlocked(entry.second); });
    if (level != levels.rend() && !profile.hasPlayedLevel(level->second)) ++level;
    return level == levels.rend() ? Value() : loadPropertyList(level->second)["MaxTowerLevels"];
}

void PiratePediaPageTowers::addTowerButtons() {
    const Value limits = towerLimits();
    const Point origin = Utils::anchoredPosition(piratePedia_->getBackground(), {0, 0.5f});
    for (int column = 0; column < std::ssize(kColumns); ++column) {
        const std::string className = kColumns[column];
        for (int row = 0; row < Tower::kMaxLevel; ++row) {
            const int level = row + 1;
            const bool available = limits[className][format("Level%d", level)].asBool();
            const int gap = level >= Tower::kFirstSpecialization ? kSpecializationGap : 0;
            MenuItem& button =
                addIconButton(available ? format("icon_tower_%d.%d.png", column, level) : "icon_blank.png",
                              origin + scaled({170 + column * kGridStep, 200 - row * kGridStep - gap}), row,
                              [this, className](MenuItem& sender) { towerSelected(className, sender); });
            button.setEnabled(available);
            if (available && !defaultButton_) defaultButton_ = &button;
        }
    }
}

void PiratePediaPageTowers::addStats() {
    statPowerLabel_ = &addStat("stat_icon_power.png", {-100, -100}, {0.65f, 0.45f});
    statCooldownLabel_ = &addStat("stat_icon_cooldown.png", {80, -100}, {0.5f, 0.45f});
    statAccuracyLabel_ = &addStat("stat_icon_accuracy.png", {-100, -150}, {0.65f, 0.45f});
    specialHeadingLabel_ = &addInkLabel(*detailPage_, localized("PIRATE_PEDIA_TOWER_SPECIALS"), {-162, -200});
    specialHeadingLabel_->setAnchorPoint({0, 0.5f});
    special1Label_ = &addInkLabel(*detailPage_, "", {-162, -230});
    special1Label_->setAnchorPoint({0, 0.5f});
}

void PiratePediaPageTowers::createTower(const std::string& className, int level) {
    if (tower_) tower_->removeFromParent();
    tower_ = Tower::createTowerWithName(className, true);
    if (!tower_) return;
    const int lastCommonLevel = std::min(level, Tower::kFirstSpecialization - 1);
    for (int next = tower_->level() + 1; next <= lastCommonLevel; ++next) tower_->innerUpgradeToLevel(next, false);
    if (level > lastCommonLevel) tower_->innerUpgradeToLevel(level, false);
}

void PiratePediaPageTowers::towerSelected(const std::string& className, const MenuItem& sender) {
    const int levelIndex = sender.getTag();
    createTower(className, levelIndex + 1);
    if (!tower_) return;
    if (sfxSoundEnabled_) {
        SoundManager::playClick();
        if (const std::string sound = tower_->towerBuiltSound(); !sound.empty())
            SoundManager::playEffect(sound, SOUND_FX_GROUP::Sparse, "PiratePedia");
    }
    markSelected(sender);
    showPreview(*tower_, tower_->piratePediaOffset());

    const Value root = Tower::readRootDictionary(className);
    if (const Value& keys = root["LocalizedKeys"][levelIndex]; keys.isDictionary()) {
        detailHeader_->setString(localized(keys["towerName"].asString()));
        detailText_->setString(localized(keys["description"].asString()));
    }
    setFittedText(*statPowerLabel_, root["Attributes"][levelIndex]["Damage"].asString(), kStatWidth);
    setFittedText(*statAccuracyLabel_, TowerDescription::calculateAverageRangeWithDictionary(root, levelIndex),
                  kStatWidth);
    setFittedText(*statCooldownLabel_, calculateCoolDown(root, levelIndex), kCoolDownWidth);
    showSpecials();
}

void PiratePediaPageTowers::showSpecials() {
    const TowerPowers& powers = tower_->getPowers();
    const bool specialised = tower_->level() >= Tower::kFirstSpecialization && powers.size() >= 2;
    specialHeadingLabel_->setVisible(specialised);
    special1Label_->setVisible(specialised);
    if (!specialised) return;
    const auto nameOf = [](const TowerPower& power) {
        return localized(power.rootDictionary()["LocalizedKeys"][0]["towerName"].asString());
    };
    setFittedText(*special1Label_, nameOf(*powers[0]) + " & " + nameOf(*powers[1]), kSpecialsWidth);
}

std::string PiratePediaPageTowers::calculateCoolDown(const Value& tower, int levelIndex) {
    const Value& interval = tower["Attributes"][levelIndex]["ShotInterval"];
    const auto limit =
        interval.isNull() ? kCoolDownLimits.end() : std::ranges::lower_bound(kCoolDownLimits, interval.asFloat());
    return localized("PIRATE_PEDIA_TOWER_COOLDOWN_" + std::to_string(limit - kCoolDownLimits.begin() + 1));
}

}  // namespace ombrelast
