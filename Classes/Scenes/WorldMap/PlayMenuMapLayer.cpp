/*
 * Shows the map and turns the player's record into flags, a falling knife and routes. After
 * creation, setupFlagsWithMaxLevel reads the level list, plants the markers, scrolls to the last
 * one and then adds the path layer. The knife runs through a chain of callbacks (fall, shake,
 * idle), and its level is unlocked at the end of it; touch stays off until then. Taps are told
 * from drags and pinches here, while scrolling and opening a level are left to the delegate.
 */
#include "Classes/Scenes/WorldMap/PlayMenuMapLayer.h"

#include "Classes/Application/Configuration.h"
#include "Classes/Application/Shared.h"
#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Application/Text/Localization.h"
#include "Classes/Model/PlayerProfiles/PlayerProfile.h"
#include "Classes/Scenes/InGameScene/Tutorials/TutorialDialog.h"

namespace ombrelast {
namespace {

constexpr int kPathZ = 10;
constexpr int kFlagZ = 30;
constexpr int kTooltipZ = 10000;
constexpr int kLandingMarkTag = 30;

constexpr float kKnifeWaitSeconds = 0.3f;
constexpr float kKnifeFallSeconds = 0.25f;
constexpr float kLongestTap = 10;

// In units of the medium display class.
constexpr float kFlagHitSize = 150;
constexpr Point kSetSailOffset{30, 54};

/// What the map shows of the player's record on a level.
struct Standing {
    bool unlocked = false;
    FlagType flag = FlagType::Knife;
    bool challengeDone = false;
};

// The anchors earned serve directly as the FlagType: 0 is Knife, which means not won, and 2 is
// Medium. The setting for unlimited wins counts only while unlimited levels is on as well.
Standing standingOn(const std::string& level) {
    const PlayerProfile& profile = PlayerProfile::sharedInstance();
    Standing standing{profile.levelUnlocked(level), FlagType{profile.anchorEarnedForLevel(level)},
                      profile.completionCountForLevel(level, GamedDifficulty::Challenge) > 0};
    if (UserDefaults::shared().getBool(Setting::kUnlimitedLevels)) {
        standing.unlocked = true;
        if (UserDefaults::shared().getBool(Setting::kUnlimitedWinLevels)) standing.flag = FlagType::Hard;
    }
    return standing;
}

}  // namespace

Ref<PlayMenuMapLayer> PlayMenuMapLayer::createWithDelegate(PlayMenuMapLayerDelegate* delegate) {
    const auto layer = make<PlayMenuMapLayer>();
    layer->delegate_ = delegate;
    return layer->init() ? layer : nullptr;
}

bool PlayMenuMapLayer::init() {
    sheets_.load("MapScreenMap");
    background_ = Sprite::createWithSpriteFrameName("map.png");
    if (!background_) return false;
    background_->setAnchorPoint({0, 0});
    // Fits the picture to the window's width: 2048 wide in a window of 1024 gives 0.5. Flags and
    // routes use the same scale to stay on their islands.
    background_->setScale(winSize().width / background_->getContentSize().width);
    addChild(background_);
    setAnchorPoint({0, 0});
    mapData_ = Shared::propertyDictionaryWithFileName("PlayMenuMap");
    setTouchEnabled(true);
    return true;
}

void PlayMenuMapLayer::setupFlagsWithMaxLevel() {
    sheets_.load("level_guide");
    int hardWins = 0;
    bool previousWon = true;
    bool opensNewLevel = false;
    for (const Value& level : mapData_["Levels"].items()) {
        const Standing standing = standingOn(level["LevelName"].asString());
        const bool won = standing.flag != FlagType::Knife;
        // True for the first locked level after a won one, where the loop then stops. With levels
        // 1 and 2 won and 3 locked, 3 gets the knife and flags_ holds three. If 3 is unlocked but
        // not won, it gets the knife too, yet 4 stays bare because previousWon is false.
        opensNewLevel = !standing.unlocked && previousWon;
        if (standing.unlocked && won) {
            addFlagWithDictionary(level, standing.flag, standing.challengeDone);
            if (standing.flag == FlagType::Hard) ++hardWins;
        } else if (standing.unlocked || opensNewLevel) {
            addAndAnimateFlagWithDictionary(level);
        }
        if (opensNewLevel) break;
        previousWon = won;
    }
    PlayerProfile::sharedInstance().setHardLevelsCompleted(hardWins);

    if (!flags_.empty()) scrollToPoint(flags_.back()->getPosition());
    // Only now is it known where the top of the window lies on the map.
    const float top = convertToNodeSpace({0, winSize().height}).y;
    for (MapFlag* flag : flags_) {
        // Lifts the knife out of sight above the window. Its fall has not begun, as it waits 0.3
        // seconds first, and its target was fixed separately, so only the starting height changes.
        if (flag->getFlagType() == FlagType::Knife) flag->setPositionY(top + flag->getContentSize().height);
    }

    pathLayer_ =
        PlayMenuMapPathLayer::createWithMapDictionary(mapData_, static_cast<int>(flags_.size()), opensNewLevel);
    pathLayer_->startUnlockAnimation();
    pathLayer_->setScaleFlat(background_->getScale());
    addChild(pathLayer_, kPathZ);
}

void PlayMenuMapLayer::scrollToPoint(Point point) {
    // In a window of 1024 by 768, the point (300, 900) asks for the corner at (212, -516), which
    // brings that point to (512, 384).
    if (delegate_) delegate_->scrollToPoint(winSize().center() - point);
}

Point PlayMenuMapLayer::positionOf(const Value& level) const {
    // Positions are stored for the medium display class and the unscaled picture. With a device
    // factor of 2 and a scale of 0.5, (400, 200) stays (400, 200).
    return level["MapPosition"].asPoint() * (typeDevice() * background_->getScale());
}

MapFlag& PlayMenuMapLayer::plant(const Value& level, FlagType type, int z) {
    const Ref<MapFlag> flag = MapFlag::createWithFlagType(type);
    flag->setLevelName(level["LevelName"].asString());
    flag->setPosition(positionOf(level));
    flag->playAnim(type == FlagType::Knife ? FlagAnim::Falling : FlagAnim::Idle);
    addChild(flag, z);
    return *flag;
}

void PlayMenuMapLayer::addMark(const Value& level, const char* frame, int z, int tag) {
    const Ref<Sprite> mark = Sprite::createWithSpriteFrameName(frame);
    // A missing frame costs only the mark; the flag is planted regardless.
    if (!mark) return;
    mark->setAnchorPoint(MapFlag::kFoot);
    mark->setPosition(positionOf(level));
    addChild(mark, z, tag);
}

void PlayMenuMapLayer::addFlagWithDictionary(const Value& level, FlagType type, bool challengeDone) {
    flags_.emplace_back(&plant(level, type, kFlagZ));
    if (!challengeDone) return;
    addMark(level, "challenge_base.png", kFlagZ - 1);
    // The challenge flag stands in front of the level's own, with the base behind both. It is kept
    // out of flags_, so it adds no tap target and does not raise the count given to the path
    // layer.
    plant(level, FlagType::Challenge, kFlagZ + 1);
}

// Leaves a mark on the landing spot while the knife is on its way. The sequence runs on the knife
// itself, which the layer and flags_ both hold, so the captured reference stays valid. The knife
// lands after 0.3 + 0.25 = 0.55 seconds.
void PlayMenuMapLayer::addAndAnimateFlagWithDictionary(const Value& level) {
    addMark(level, "knife_01.png", kFlagZ, kLandingMarkTag);
    MapFlag& knife = plant(level, FlagType::Knife, kFlagZ);
    flags_.emplace_back(&knife);
    knifeTarget_ = knife.getLevelName();
    knifeLanding_ = true;
    setTouchEnabled(false);
    knife.runAction(sequence(delay(kKnifeWaitSeconds), moveTo(kKnifeFallSeconds, positionOf(level)),
                             call([this, &knife] { createMenuKnife(knife); })));
}

void PlayMenuMapLayer::createMenuKnife(MapFlag& knife) {
    SoundManager::playEffect("map_dagger.mp3");
    removeChildByTag(kLandingMarkTag);
    knife.animateByName("knife_shake", 1, [this, &knife] { createMenuKnifeBlockPlay(knife); });
}

void PlayMenuMapLayer::createMenuKnifeBlockPlay(MapFlag& knife) {
    PlayerProfile& profile = PlayerProfile::sharedInstance();
    knife.playAnim(FlagAnim::Idle);
    profile.unlockLevel(knifeTarget_);
    // Cleared together with the return of touch; until then onEnterTransitionDidFinish keeps the
    // map deaf.
    knifeLanding_ = false;
    setTouchEnabled(true);

    if (knifeTarget_ == "level02.plist" && delegate_) delegate_->createUpgradeTooltip();
    if (knifeTarget_ == "level01.plist" && !profile.hasSeenTutorial(Tutorial::Tips)) {
        const Ref<Node> tooltip =
            Shared::createTooltip(localized("TUTORIAL_BOX_SET_SAIL"),
                                  knife.getPosition() + kSetSailOffset * typeDevice(), TUTORIAL_BOX_ARROW_POS::Left);
        addChild(tooltip, kTooltipZ);
        setSailTooltip_ = tooltip;
    }
}

void PlayMenuMapLayer::levelSelected(const MapFlag& flag) {
    if (setSailTooltip_) {
        Shared::hideTooltip(setSailTooltip_);
        setSailTooltip_.reset();
        PlayerProfile::sharedInstance().tutorialSeen(Tutorial::SetSail);
    }
    if (delegate_) delegate_->playMenuMapLayerLevelButtonPressed(flag.getLevelName(), *this);
}

void PlayMenuMapLayer::onEnter() {
    Layer::onEnter();
    dialogOpen_ = false;
}

void PlayMenuMapLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    setTouchEnabled(!knifeLanding_);
}

void PlayMenuMapLayer::registerWithTouchDispatcher() {
    // The pan and zoom layer needs the same touches.
    TouchDispatcher::shared().addTargetedDelegate(this, 0, false);
}

bool PlayMenuMapLayer::ccTouchBegan(Touch& touch) {
    if (dialogOpen_) return false;
    // Drops fingers whose touch object no longer exists; left in, they would make the next single
    // tap look like a pinch.
    std::erase_if(touches_, [](const Weak<Touch>& finger) { return !finger; });
    touches_.emplace_back(&touch);
    moved_ = touches_.size() > 1;
    return true;
}

void PlayMenuMapLayer::ccTouchMoved(Touch& touch) {
    if (!dialogOpen_ && touch.getLocation().distance(touch.getStartLocation()) > kLongestTap) moved_ = true;
}

void PlayMenuMapLayer::ccTouchEnded(Touch& touch) {
    // Must be worked out before ccTouchCancelled, which resets moved_ when the last finger lifts;
    // in the other order, the end of a drag would count as a tap.
    const bool tapped = isTouchEnabled() && !moved_ && !dialogOpen_;
    ccTouchCancelled(touch);
    if (!tapped) return;

    const Point point = convertToNodeSpace(touch.getLocation());
    const auto flag = std::ranges::find_if(flags_, [&](const Ref<MapFlag>& candidate) {
        const Point offset = point - candidate->getPosition();
        // A square around the flag's foot, 75 to each side at a device factor of 1. A tap 60
        // across and 70 up still hits. Where squares overlap, the earlier level wins.
        return std::max(std::abs(offset.x), std::abs(offset.y)) <= kFlagHitSize * typeDevice() / 2;
    });
    if (flag != flags_.end()) levelSelected(**flag);
}

void PlayMenuMapLayer::ccTouchCancelled(Touch& touch) {
    std::erase_if(touches_, [&](const Weak<Touch>& finger) { return finger == &touch; });
    // moved_ holds until all fingers are up, so the finger left over from a pinch cannot select a
    // level.
    if (touches_.empty()) moved_ = false;
}

}  // namespace ombrelast
