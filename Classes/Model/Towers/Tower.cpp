/*
 * Builds a tower from its property list and carries it through upgrades, purchases and sale.
 * `attributes_` is the current level's entry of `attributesByLevel_`, and most getters read it, so
 * both set-up and upgrade replace it before they rebuild animations, anchor and powers. Everything
 * paid adds to `spentCredits_`, from which the sale price comes. A preview shares the sprite and
 * levels but neither pays nor runs updates.
 */
#include "Classes/Model/Towers/Tower.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Utils.h"
#include "Classes/Extensions/CCDirectorUtils.h"
#include "Classes/Model/Battle/BattleDelegate.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/ManageObjectName.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/Enemies/Enemy.h"
#include "Classes/Model/Mothership/Mothership.h"
#include "Classes/Model/Towers/CannonTower.h"
#include "Classes/Model/Towers/ChemTower.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Model/Towers/Effects/UpgradeTowerSmoke.h"
#include "Classes/Model/Towers/GrapeTower.h"
#include "Classes/Model/Towers/SpecialPowers/TowerPower.h"
#include "Classes/Model/Towers/VoodooTower.h"

namespace ombrelast {

// Set-up, prices and upgrades. The fire cycle is in TowerFiring.cpp, stuns and morale in TowerConditions.cpp.

namespace {

constexpr double kSellShare = 0.6;
constexpr float kUpgradeSmokeSeconds = 0.1f;
constexpr float kSecondsOfSilenceAfterUpgrade = 1;

// A name that matches none of these gives a cannon tower, so the result is never null.
Ref<Tower> constructTower(std::string_view className) {
    if (className == ChemTower::kClassName) return make<ChemTower>();
    if (className == GrapeTower::kClassName) return make<GrapeTower>();
    if (className == VoodooTower::kClassName) return make<VoodooTower>();
    return make<CannonTower>();
}

}  // namespace

Ref<Tower> Tower::createTowerWithName(const std::string& className, bool preview) {
    Ref<Tower> tower = constructTower(className);
    const bool ready = preview ? tower->initTowerPreview() : tower->initTower();
    return ready ? tower : nullptr;
}

Value Tower::readRootDictionary(const std::string& className) {
    return Shared::propertyDictionaryWithFileName(className);
}

int Tower::cost(const std::string& className) {
    return className.empty() ? 0 : readRootDictionary(className)["Cost"].asInt();
}

// `cost` is static and cannot be overridden, so the classes with a price rule of their own are
// picked by name.
int Tower::buildCost(const std::string& className) {
    if (className == CannonTower::kClassName) return CannonTower::cost(className);
    if (className == ChemTower::kClassName) return ChemTower::cost(className);
    return cost(className);
}

bool Tower::initTower() {
    if (!initSprite()) return false;
    if (!className_.empty()) setupTower();
    setupAnimationsForCurrentLevel();
    spentCredits_ = static_cast<float>(buildCost(className_));
    scheduleUpdate();
    return true;
}

bool Tower::initTowerPreview() {
    if (!initSprite()) return false;
    preview_ = true;
    readLevels();
    setupAnimationsForCurrentLevel();
    return true;
}

bool Tower::initSprite() {
    cachedBoundingBox_.reset();
    roundPosition_ = true;
    animationPrefix_.clear();
    status_ = TowerStatus::Idle;
    return initWithBasename({});
}

// The levels come first, because the two steps after them read `attributes_`.
void Tower::setupTower() {
    readLevels();
    readTargetableEnemies();
    buildPowers();
    lastShotTime_ = 0;
}

void Tower::readLevels() {
    root_ = readRootDictionary(className_);
    attributesByLevel_ = root_["Attributes"];
    attributes_ = attributesByLevel_[0];
    level_ = attributes_["Level"].asInt();
    updateAnchorPoint();
}

void Tower::updateAnchorPoint() {
    // A level's own anchor goes before the one at the root. If neither is text, the present anchor
    // stays.
    const Value& anchor = (attributes_.contains("AnchorPoint") ? attributes_ : root_)["AnchorPoint"];
    if (anchor.isText()) setAnchorPoint(anchor.asPoint());
    cachedBoundingBox_.reset();
    placeMoraleGlow();
}

// Adds kinds and clears none, so an upgraded tower keeps the targets it had. Any name that is not
// a flying type counts as surface.
void Tower::readTargetableEnemies() {
    for (const Value& name : attributes_["TargetableEnemies"].items()) {
        const bool flying = Enemy::typeWithString(name.asString()) == EnemyType::Flying;
        (flying ? targetableEnemyTypes_.flying : targetableEnemyTypes_.surface) = true;
    }
}

void Tower::buildPowers() {
    powers_.clear();
    for (const Value& entry : attributes_["Powers"].items()) {
        Ref<TowerPower> power = ManageObjectName::newPowerWithName(entry["Class"].asString());
        // An entry whose power can't be made or set up is left out, so positions in `powers_` may
        // differ from those in the list.
        if (!power || !power->initWithParent(*this)) continue;
        power->setCost(entry["Cost"].asInt());
        powers_.push_back(power);
    }
}

std::string Tower::currentLevelSpriteFramePlist() const {
    return towerFile(format("%s_lv0%d.plist", spriteGeneralBasename().c_str(), level_));
}

void Tower::setupAnimationsForCurrentLevel() {
    addSpriteFramesFromPlist(currentLevelSpriteFramePlist());
    addAnimationsWithFrameStringDictionary(attributes_["AnimationFrames"]);
    animateIdle();
}

float Tower::range() const {
    return attributes_["Range"].asFloat() * typeDevice() * rangeFactor();
}

// Takes an index from 0, unlike `upgradeCostForLevel` and `specializationIconFilenameForLevel`,
// which take a level from 1. Level 3 is index 2 here.
float Tower::rangeForLevel(int index) const {
    return attributesByLevel_[index]["Range"].asFloat() * typeDevice() * rangeFactor();
}

float Tower::shotInterval() const {
    return attributes_["ShotInterval"].asFloat();
}

std::string Tower::specializationIconFilenameForLevel(int level) const {
    return format("icon_tower_%s.png", attributesByLevel_[level - 1]["SpecializationName"].asString().c_str());
}

Point Tower::piratePediaOffset() const {
    return attributes_["Piratepedia_Offset"].asPoint() * typeDevice();
}

// The price stands in the entry of the level being left, whereas `upgradeCostForLevel` reads the
// entry of the level it is given.
int Tower::nextLevelCost() const {
    return discounted(attributes_["UpgradeCost"].asInt());
}

int Tower::upgradeCostForLevel(int level) const {
    return discounted(attributesByLevel_[level - 1]["UpgradeCost"].asInt());
}

// The full sum comes back until the game has started, and 60 percent after that, rounded down: 101
// credits spent give 60.
int Tower::sellPrice() const {
    return static_cast<int>(spentCredits_ * (WaveManager::shareManager().isGameStarted() ? kSellShare : 1));
}

// The level changes and is paid for only after the delay, when the smoke is already up. The delay
// runs on the tower, so a tower removed in the meantime is not charged.
void Tower::upgradeToLevel(int level) {
    if (level < 1 || level > kMaxLevel) return;
    const Ref<UpgradeTowerSmoke> smoke = make<UpgradeTowerSmoke>();
    if (getParent() && smoke->initSprite()) {
        smoke->setPosition(Utils::getUnanchoredPosition(this));
        getParent()->addChild(smoke, getZOrder() + 1);
    }
    SoundManager::playEffect("buy_upgrade.mp3", SOUND_FX_GROUP::General);
    runAction(sequence(delay(kUpgradeSmokeSeconds), call([this, level] { innerUpgradeToLevel(level); })));
}

void Tower::innerUpgradeToLevel(int level, bool withSound) {
    // The list may hold fewer levels than `kMaxLevel`, and a level without an entry is refused
    // before anything is paid.
    if (level < 1 || level > kMaxLevel || !attributesByLevel_[level - 1].isDictionary()) return;
    BattleDelegate* scene = preview_ ? nullptr : GameLogic::sharedLogic().getDelegate();
    if (scene) scene->towerWillUpgrade(*this);
    // Must come before `attributes_` changes, since `nextLevelCost` reads the price from the old
    // level.
    if (!preview_) payForLevel(level);

    level_ = level;
    if (withSound && !towerBuiltSound().empty()) SoundManager::playEffect(towerBuiltSound(), SOUND_FX_GROUP::Voices);
    attributes_ = attributesByLevel_[level - 1];

    lostSightOfEnemy();
    // This stops the tower's own update too, which is why `scheduleUpdate` is called again below.
    unscheduleAllSelectors();
    animationPrefix_.clear();
    status_ = TowerStatus::Idle;
    // Leaves 1 second of the interval to wait, whatever its length. At time 100 with an interval
    // of 3, the last shot is set to 98, and the next is due at 101.
    lastShotTime_ = currentGameTime() - shotInterval() + kSecondsOfSilenceAfterUpgrade;

    setupAnimationsForCurrentLevel();
    updateAnchorPoint();
    readTargetableEnemies();
    buildPowers();
    if (!preview_) scheduleUpdate();
    if (scene) scene->towerDidUpgrade(*this);
}

// Specialisations are alternatives with a price each, so theirs comes from the target's entry.
// Below them, going from level 2 to 3 costs what level 2 lists.
void Tower::payForLevel(int level) {
    const int price = level >= kFirstSpecialization ? upgradeCostForLevel(level) : nextLevelCost();
    spentCredits_ += static_cast<float>(price);
    if (Mothership* ship = GameLogic::sharedLogic().getMothership()) ship->setCredits(ship->getCredits() - price);
}

void Tower::buyPower(TowerPower& power) {
    power.buy();
    chargeAndStartPower(power);
}

void Tower::upgradePower(TowerPower& power) {
    power.upgrade();
    chargeAndStartPower(power);
}

// Adds to the sum that a sale pays back, but leaves the mothership's credits alone, unlike
// `payForLevel`. Before the first wave the power stays inactive. Callers buy first, because a
// timed power ignores `activate` until it is bought.
void Tower::chargeAndStartPower(TowerPower& power) {
    spentCredits_ += static_cast<float>(power.getCost());
    if (WaveManager::shareManager().getWavesStarted() && !power.getActive()) power.activate();
}

// Sets the position again so that rounding takes effect at once. Turning it off does not bring
// back a fraction already rounded away.
void Tower::setRoundPosition(bool round) {
    roundPosition_ = round;
    setPosition(getPosition());
}

void Tower::setPosition(Point position) {
    RSAnimatedSprite::setPosition(roundPosition_ ? roundedToWholePoints(position) : position);
    cachedBoundingBox_.reset();
}

// Computed on demand and kept. `setPosition`, `updateAnchorPoint` and `initSprite` drop it, and
// any other change that moves or resizes the box must do the same.
Rect Tower::boundingBox() const {
    if (!cachedBoundingBox_) cachedBoundingBox_ = RSAnimatedSprite::boundingBox();
    return *cachedBoundingBox_;
}

// The scene is told while the tower still has its parent. The base call comes last, because
// leaving the parent may release the last reference to the tower.
void Tower::removeFromParentAndCleanup(bool cleanup) {
    if (BattleDelegate* scene = GameLogic::sharedLogic().getDelegate()) scene->towerWillLeave(*this);
    if (stunHand_) stunHand_->removeFromParent();
    RSAnimatedSprite::removeFromParentAndCleanup(cleanup);
}

void Tower::cleanup() {
    // The powers are children, so the base reaches them.
    RSAnimatedSprite::cleanup();
    chosenEnemy_.reset();
}

}  // namespace ombrelast
