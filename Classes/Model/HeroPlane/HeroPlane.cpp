/*
 * Sets the plane up from its property list, counts its damage and kills, and fires its arms frame
 * by frame while it strafes. Damage enters through damagedEnemy, fills the meter and may lead to
 * levelUp, which refits the plane through setupForCurrentLevel just as initEnemy did for the first
 * level. The index level_ picks the row that speed, range and meter read, so raising it changes
 * them all at once. initEnemy must have succeeded before the first wave notification, because
 * updateWave uses the marker unchecked.
 */
#include "Classes/Model/HeroPlane/HeroPlane.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/HeroPlane/Weapons/HeroPlaneWeapon.h"
#include "Classes/Model/PlayerProfiles/AchievementsManager.h"
#include "Classes/Model/Towers/Combat.h"
#include "Classes/Scenes/InGameScene/Hud/HUDLayer.h"
#include "Classes/Scenes/InGameScene/MapScene.h"

namespace ombrelast {

namespace {

constexpr int kHeroCount = 4;
constexpr float kSpeedFactor = 1.4f;
constexpr double kShadowFactor = 1.3;

/// Where the marker first stands on each map.
constexpr Point kFirstInfluenceCentres[] = {{285, 420}, {760, 260}, {680, 390}, {750, 675}, {425, 500}, {880, 450},
                                            {260, 400}, {700, 500}, {560, 260}, {840, 610}, {460, 130}, {420, 230}};

// Maps count from 1, so map 1 takes the first entry; 0 or 13 lies outside the table and gets the
// middle of the map.
Point firstInfluenceCentre(int map) {
    const bool known = map >= 1 && map <= std::ssize(kFirstInfluenceCentres);
    return (known ? kFirstInfluenceCentres[map - 1] : kMapSize.center()) * typeDevice();
}

// Checks every row up front, so that a missing key stops the plane at initEnemy and not in the
// middle of a battle, when that level is reached. An empty list fails too, as level 0 needs a row.
bool hasCompleteLevels(const Value& levels) {
    for (const Value& row : levels.items()) {
        for (const char* key :
             {"Speed", "Range", "AttackAngle", "DamageToNextLevel", "InterAirstrikeDelay", "Towers", "Weapons"}) {
            if (!row.contains(key)) return false;
        }
    }
    return !levels.items().empty();
}

}  // namespace

std::string HeroPlane::heroStringFromID(int id) {
    return id >= 1 && id <= kHeroCount ? format("HeroPlane%d", id) : "";
}

std::vector<std::string> HeroPlane::heroStrings() {
    std::vector<std::string> names;
    for (int id = 1; id <= kHeroCount; ++id) names.push_back(heroStringFromID(id));
    return names;
}

int HeroPlane::heroIDFromString(std::string_view name) {
    for (int id = 1; id <= kHeroCount; ++id) {
        if (name == heroStringFromID(id)) return id;
    }
    return 0;
}

int HeroPlane::getHeroChallangeKillsNumber() {
    return GameLogic::sharedLogic().getMapName().ends_with("level06.plist") ? 60 : 80;
}

bool HeroPlane::initEnemy() {
    if (!Enemy::initEnemy()) return false;
    if (!hasCompleteLevels(getPropertyDictionary()["Levels"])) {
        reportProblem("%s has missing or incomplete Levels", getClassName().c_str());
        return false;
    }
    areaMarker_ = AreaMarker::create(*this);
    if (!areaMarker_) return false;
    addToBattle(*areaMarker_, BattleLayer::kUnits);
    setInfluenceCentrePoint(firstInfluenceCentre(GameLogic::sharedLogic().getMapNumber()));

    setZOrderLayer(BattleLayer::kAirborne);
    setupShadowWithDistanceY(static_cast<int>(getPropertyDictionary()["ShadowDistance"].asInt() * kShadowFactor));
    // Beyond the lower left corner of the map: -170 both ways at a device scale of 1.
    const float parked = -kAirstrikeMargin * typeDevice() * typeDevice();
    setPosition({parked, parked});

    updateKillLabel();
    if (HUDLayer* hud = GameLogic::sharedLogic().getHUDLayer()) hud->heroPlaneSpawned(*this);
    // Comes after the HUD has been told of the plane, since the level label and the meter are only
    // written if they have been set by then.
    setupForCurrentLevel();
    return true;
}

void HeroPlane::setupEnemyWithDictionary(const Value& properties) {
    Enemy::setupEnemyWithDictionary(properties);
    animateRandomStartByName("idle_S");
}

void HeroPlane::setupForCurrentLevel() {
    setupGuns();
    setupWeapons();
    setupPropellers();
    // Needs the guns and propellers that the calls above have just built for this level.
    orientAttachers();
    if (levelLabel_) levelLabel_->setString(std::to_string(level_ + 1));
    updateLevelMeter();
}

std::vector<std::string> HeroPlane::menuStats() const {
    verify(false, "Must override this");
    return {};
}

float HeroPlane::speed() const {
    // A Speed of 100 gives 140 points per second at a device scale of 1.
    return levelAttributes()["Speed"].asFloat() * typeDevice() * kSpeedFactor;
}

float HeroPlane::range() const {
    return levelAttributes()["Range"].asFloat() * typeDevice();
}

void HeroPlane::update(float dt) {
    updateDebugRotation(dt);
    if (heroPlaneState_ == HeroPlaneState::Strafing) {
        fireWeapons();
        fireMachineGun();
    }
    if (getPosition() != lastPosition_) {
        // The step since the last frame in which the plane moved, not a speed per second. While it
        // stands still the old value remains.
        setVelocity(getPosition() - lastPosition_);
        lastPosition_ = getPosition();
    }
}

void HeroPlane::onEnter() {
    Enemy::onEnter();
    NotificationCenter::shared().addObserver(*this, kWaveUpdateNotification, [this](Object*) { updateWave(); });
}

void HeroPlane::cleanup() {
    Enemy::cleanup();
    NotificationCenter::shared().removeObserver(*this, kWaveUpdateNotification);
    // A plane taken away in mid-burst must not leave its guns rattling.
    stopMachineGunSound();
}

void HeroPlane::removeFromParentAndCleanup(bool cleanup) {
    if (cleanup) {
        // The list is emptied before the first removal, so nothing that a removal sets off can
        // change it during the loop. Its entries are weak, and ordnance that is already gone reads
        // as null.
        for (Node* ordnance : std::exchange(ordnance_, {})) {
            if (ordnance) ordnance->removeFromParent();
        }
        if (areaMarker_) areaMarker_->removeFromParent();
    }
    Enemy::removeFromParentAndCleanup(cleanup);
}

void HeroPlane::updateWave() {
    // Not only at wave 1: a revive builds a new plane, whose first wave is a later one.
    if (WaveManager::shareManager().isGameStarted()) {
        for (HeroPlaneWeapon* weapon : planeWeapons_) {
            if (!weapon->getActive()) weapon->activate();
        }
    }
    areaMarker_->showFlag();
}

void HeroPlane::didRevive() {
    for (HeroPlaneWeapon* weapon : planeWeapons_) weapon->didRevive();
}

void HeroPlane::damagedEnemy(EnemyProtocol&, float delta) {
    // Damage is a negative change of health: -30 adds 30 to the count, and healing is ignored. If
    // a level needs 100 and 90 are done, that hit makes 120 and raises the level; the surplus 20
    // is lost, as levelUp starts again from 0. At the top level the count just goes on growing.
    if (delta > 0) return;
    damageDoneThisLevel_ -= delta;
    updateLevelMeter();
    if (damageDoneThisLevel_ >= levelAttributes()["DamageToNextLevel"].asFloat()) levelUp();
}

void HeroPlane::levelUp() {
    // With three levels the last index is 2, and 2 + 1 stops here, so level_ never points past the
    // last row.
    if (level_ + 1 >= getMaxLevels()) return;
    ++level_;
    damageDoneThisLevel_ = 0;
    AchievementsManager::sharedManager().levelUpFlyingAce(level_);
    showLevelUpEffect();
    setupForCurrentLevel();
    // The weapons have been set up for the new level by now, so those it adds are activated along
    // with those it kept.
    for (HeroPlaneWeapon* weapon : planeWeapons_) weapon->activate();
}

void HeroPlane::showLevelUpEffect() {
    const Ref<RSAnimatedSprite> glow = RSAnimatedSprite::createWithPlist("plane_lvlup.plist");
    if (!glow) return;
    glow->setAnchorPoint({0.5f, 0});
    glow->setPosition(getAnchorPointInPoints());
    addChild(glow);
    playOnceAndRemove(*glow, "glow", "1-10");
}

void HeroPlane::updateLevelMeter() {
    if (!levelProgressBar_) return;
    const float needed = levelAttributes()["DamageToNextLevel"].asFloat();
    // A level that needs no damage shows a full bar, which also avoids dividing by zero. The cap
    // matters at the top level, where the damage may pass what is needed.
    const float ratio = needed > 0 ? std::min(damageDoneThisLevel_ / needed, 1.0f) : 1;
    Rect rect = levelProgressBar_->getTextureRect();
    // The uncut width is noted once, on the first call, because the rectangle is cut further down.
    // A bar of 80 at half is set to 40; measured again from there, the next half would give 20.
    if (levelBarFullWidth_ == 0) levelBarFullWidth_ = static_cast<int>(rect.size.width);
    rect.size.width = static_cast<float>(levelBarFullWidth_) * ratio;
    levelProgressBar_->setTextureRect(rect);
}

void HeroPlane::addEnemyKilled() {
    ++enemiesKilled_;
    updateKillLabel();
    const GameLogic& logic = GameLogic::sharedLogic();
    // Tests for the exact count, so further kills don't bring the victory screen up again. With a
    // goal of 80, the 80th kill shows it and the 81st does nothing more than update the label.
    if (enemiesKilled_ != getHeroChallangeKillsNumber() || logic.getGameState() == GameState::GameOver) return;
    if (MapScene* scene = logic.getMapScene()) scene->showVictoryScreen();
}

void HeroPlane::updateKillLabel() {
    // The winning blast may sink more than were needed.
    const int left = std::max(getHeroChallangeKillsNumber() - enemiesKilled_, 0);
    if (enemiesLeftChallangeLabel_) enemiesLeftChallangeLabel_->setString(std::to_string(left));
}

}  // namespace ombrelast
