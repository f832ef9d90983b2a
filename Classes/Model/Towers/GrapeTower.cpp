/*
 * Dresses the tower for its level and answers what it costs, how far it reaches and how often it
 * fires. `setupAnimationsForCurrentLevel` rebuilds the body, the water and the gunner from the
 * level's files and attributes, keeping the water and gunner sprites from one level to the next
 * where it can. The harpoon level's pace depends on `secondHarpoonNext_`, which the firing code
 * flips after each shot.
 */
#include "Classes/Model/Towers/GrapeTower.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Model/Towers/Combat.h"

namespace ombrelast {

// The tower's parts and prices. The gunner's shots are in GrapeTowerFiring.cpp, his throws in GrapeTowerThrows.cpp.

namespace {

constexpr int kSellUpgrade = 1;
/// Below it the body is a still picture.
constexpr int kFirstAnimatedBodyLevel = 3;
constexpr float kHarpoonBodyFrameSeconds = 0.1f;
constexpr float kHarpoonWaterScale = 1.1f;

struct ShooterStyle {
    int frameDigits;
    float idleFrameSeconds;
};
/// By level.
constexpr ShooterStyle kShooterStyles[Tower::kMaxLevel] = {
    {2, 1.0f / 12}, {2, 0.2f}, {2, 0.3f}, {2, 1.0f / 12}, {3, 0.04f}};

}  // namespace

// At level 3, "tower.plist" becomes the general basename followed by "_lv03_tower.plist". The zero
// is fixed text, so the scheme fits levels of one digit.
std::string GrapeTower::levelFile(const char* part) const {
    return towerFile(format("%s_lv0%d_%s", spriteGeneralBasename().c_str(), level(), part));
}

void GrapeTower::setupAnimationsForCurrentLevel() {
    setLastShootingAnimation({});
    setIdleAnimationName({});  // the new gunner may not have the old one's facing
    // The body comes first because the water and the gunner are both placed by the tower's content
    // size, which depends on its picture.
    setupBody();
    setupWater();
    setupShooter();
    if (gunSmokePlist_.empty()) setGunSmokePlist(levelFile("fx.plist"));
}

void GrapeTower::setupBody() {
    if (level() < kFirstAnimatedBodyLevel) {
        const std::string picture = Utils::getResourceImageByResolutionDisplay(levelFile("tower.png"));
        setDisplayFrame(Utils::createSpriteFrameFromImage(picture));
        return;
    }
    addSpriteFramesFromPlist(levelFile("tower.plist"));
    const float frameSeconds = level() == kHarpoonLevel ? kHarpoonBodyFrameSeconds : defaultFrameInterval();
    addAnimationsWithFrameStringDictionary(attributes()["AnimationFrames"]["Tower"], frameSeconds);
    animateByName("idle");
}

void GrapeTower::setupWater() {
    // The minigun stands without water, so the sprite is dropped here. Other levels create it once
    // and reuse it; if its sheet is missing, the tower goes without and tries again at the next
    // setup.
    if (level() == kMinigunLevel) {
        if (waterSprite_) waterSprite_->removeFromParent();
        waterSprite_.reset();
        return;
    }
    if (!waterSprite_) {
        waterSprite_ = RSAnimatedSprite::createWithPlist(towerFile(spriteGeneralBasename() + "_water.plist"));
        if (!waterSprite_) return;
        waterSprite_->addAnimationsWithFrameStringDictionary(attributes()["AnimationFrames"]["Water"]);
        waterSprite_->animateByName("idle");
        addChild(waterSprite_, -1);
    }
    if (level() == kHarpoonLevel) waterSprite_->setScale(kHarpoonWaterScale);
    const Point offset = attributes()["Offsets"]["Water"].asPoint();
    waterSprite_->setPosition(roundedToWholePoints(getContentSize().at(offset.x, offset.y)));
}

void GrapeTower::setupShooter() {
    if (!shooterSprite_) {
        shooterSprite_ = RSAnimatedSprite::create();
        addChild(shooterSprite_);
    }
    RSAnimatedSprite& shooter = *shooterSprite_;
    // The clamp keeps the index within the table: level 5 reads entry 4, with three-digit frame
    // numbers and 0.04 seconds a frame.
    const ShooterStyle style = kShooterStyles[std::clamp(level(), 1, kMaxLevel) - 1];
    shooter.addSpriteFramesFromPlist(levelFile("shooter.plist"));
    shooter.setIndexLength(style.frameDigits);

    const Value& animations = attributes()["AnimationFrames"]["Shooter"];
    shooter.addAnimationsWithFrameStringDictionary(animations);
    // The rests take the level's own pace; the harpoon gunner has one more, between his two harpoons.
    const std::vector<const char*> idles = level() == kHarpoonLevel
                                               ? std::vector{"idle_se", "idle_ne", "idle_e_2"}
                                               : std::vector{"idle_se", "idle_ne", "idle_sw", "idle_nw"};
    for (const char* idle : idles) {
        // A level whose attributes lack one of these rests simply goes without it.
        if (animations.contains(idle))
            shooter.addAnimationWithName(idle, style.idleFrameSeconds, animations[idle].asString());
    }

    const Value& anchor = attributes()["ShooterAnchorPoint"];
    shooter.setAnchorPoint(anchor.isText() ? anchor.asPoint() : Point(0.5f, 0.5f));
    const Point offset = attributes()["Offsets"]["Shooter"].asPoint();
    shooter.setPosition(roundedToWholePoints(getContentSize().at(offset.x, offset.y)));
    // The sprite outlives the upgrade and `takeAim` may have left it mirrored, so the mirroring is
    // undone before the south-east rest is shown.
    shooter.setScaleX(1);
    shooter.animateByName("idle_se");
}

void GrapeTower::innerUpgradeToLevel(int level, bool withSound) {
    // An upgrade can come in the middle of a puff. Only the node is detached; the tower keeps its
    // reference, so `animateGunSmoke` can add it again.
    if (gunSmokeSprite_) gunSmokeSprite_->removeFromParent();
    Tower::innerUpgradeToLevel(level, withSound);
}

Point GrapeTower::moraleBoostOffset() const {
    if (!shooterSprite_) return Tower::moraleBoostOffset();
    // The height follows the top edge of the gunner, while x is the middle of the tower, so a turn
    // or a mirrored gunner does not shift it sideways.
    return {getContentSize().width / 2, Utils::getAnchoredPosition(shooterSprite_, {0, 1}).y};
}

int GrapeTower::sellPrice() const {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    if (!WaveManager::shareManager().isGameStarted() || !profile.upgradeStatusForObject(kClassName, kSellUpgrade))
        return Tower::sellPrice();
    // The upgrade is a percentage of all credits spent, and fractions are cut off: 55 credits at
    // 90 percent give 49. Before the game has started, or without the upgrade, the base class sets
    // the price.
    return static_cast<int>(getSpentCredits() * profile.getGrapeTowerSellUpgrade() / 100);
}

float GrapeTower::rangeFactor() const {
    return 1 + PlayerProfile::sharedInstance().GetGrapeTowerRangeUpgrade();
}

// The two waits of the harpoon gun add up to the tower's normal interval. With 3 seconds in all
// and 0.5 between harpoons, the second follows after 0.5 and the next pair after 2.5.
// `ShotIntervalHarpoon` must therefore stay below the normal interval.
float GrapeTower::shotInterval() const {
    if (level() != kHarpoonLevel) return Tower::shotInterval();
    const float betweenHarpoons = attributes()["ShotIntervalHarpoon"].asFloat();
    return secondHarpoonNext_ ? betweenHarpoons : Tower::shotInterval() - betweenHarpoons;
}

std::string GrapeTower::towerBuiltSound() const {
    return format("grape_%d.mp3", level());
}

std::string GrapeTower::fireSound() const {
    if (level() == kMinigunLevel) return "minigun_fire.mp3";
    if (level() == kHarpoonLevel) return "harpoon_fire.mp3";
    // An empty name means silence; `buildProjectilesTargetingEnemy` checks for it before playing.
    return level() >= 1 && level() < kFirstSpecialization ? "grape_fired.mp3" : "";
}

}  // namespace ombrelast
