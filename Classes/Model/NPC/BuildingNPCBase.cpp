/*
 * Puts a shop on the map with its ornaments, pulsing lights and hint bubble. initBuilding builds
 * the parts and starts two triggers for the hint: a first delay, and the wave notification.
 * openShop switches ornaments and lights to the hiring scene, and the first ornament's last round
 * brings them back through returnToIdleAnimation. The bubble hangs in a holder node of its own, so
 * that the menu can fade the holder while the bubble bobs or leaves.
 */
#include "Classes/Model/NPC/BuildingNPCBase.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/WaveManager.h"
#include "Classes/Model/NPC/NPCPathArrow.h"
#include "Classes/Model/NPC/NPCUnit.h"
#include "Classes/Scenes/InGameScene/MapScene.h"
#include "Classes/Scenes/InGameScene/Menus/SubMenuElement.h"

namespace ombrelast {
namespace {

constexpr int kRentingRounds = 5;

constexpr float kFirstHintSeconds = 1.5f;
constexpr float kMidGameHintSeconds = 5;
constexpr float kBubbleFadeSeconds = 0.5f;
constexpr float kMenuFadeSeconds = 0.2f;
constexpr int kHintZOrder = 10;
constexpr float kBobHeight = 5;
constexpr float kBobSeconds = 0.5f;
/// This map's shop stands at the left edge, so its bubble is turned and shifted to the right.
constexpr int kMirroredBubbleMap = 3;
constexpr float kMirroredBubbleShift = 80;

}  // namespace

// A class name that is not in the level's list falls back to path 0. An index outside the list of
// paths gives null.
PathFinder* BuildingNPCBase::pathOfShop(std::string_view className) {
    GameLogic& logic = GameLogic::sharedLogic();
    const Value::Array& shops = logic.getNPCTower().items();
    const auto entry =
        std::ranges::find_if(shops, [&](const Value& shop) { return shop["unitName"].asString() == className; });
    const int index = entry != shops.end() ? (*entry)["pathAndSpawnIndex"].asInt() : 0;
    return index >= 0 && index < std::ssize(logic.getNPCPaths()) ? logic.getNPCPaths()[index].get() : nullptr;
}

bool BuildingNPCBase::initBuilding() {
    Shared::loadCommonAtlas();
    lights_ = Sprite::createWithSpriteFrameName(kind_.lights);
    if (!lights_ || !initWithSpriteFrameName(kind_.body)) return false;
    // Ornaments go in before the lights, and both must be there before returnToIdleAnimation,
    // which sets them going.
    addOrnaments();
    lights_->setAnchorPoint(kind_.lightsAnchor);
    addChild(lights_);
    returnToIdleAnimation();

    runAction(sequence(delay(kFirstHintSeconds), call([this] { setupArrowWithMidGame(false); })));
    NotificationCenter::shared().addObserver(*this, kWaveUpdateNotification,
                                             [this](Object*) { setupArrowWithMidGame(true); });
    return true;
}

void BuildingNPCBase::cleanup() {
    // The observer's callback holds a bare pointer to this shop, so it must be gone before the
    // shop is.
    NotificationCenter::shared().removeAllObservers(*this);
    RSAnimatedSprite::cleanup();
}

RSAnimatedSprite* BuildingNPCBase::addOrnament(const std::string& sheet, Point anchor, const std::string& idleFrames,
                                               const std::string& rentingFrames) {
    const Ref<RSAnimatedSprite> ornament = RSAnimatedSprite::createWithPlist(sheet);
    if (!ornament) return nullptr;
    ornament->addAnimationWithName("idle", idleFrames);
    ornament->addAnimationWithName("renting", rentingFrames);
    ornament->setAnchorPoint(anchor);
    addChild(ornament);
    return ornaments_.emplace_back(ornament);
}

// Units are matched by class name and not by the shop that hired them, so two shops offering the
// same class would both count them.
bool BuildingNPCBase::hasActiveUnits() const {
    return std::ranges::any_of(GameLogic::sharedLogic().getNPCUnits(), [this](const NPCUnit* unit) {
        return unit->getClassName() == kind_.right.unitClass || unit->getClassName() == kind_.left.unitClass;
    });
}

Ref<SubMenuElement> BuildingNPCBase::menuElement(const Offer& offer) {
    auto element =
        SubMenuElement::createWithImageFilename(offer.icon, offer.unitClass, NPCUnit::cost(offer.unitClass),
                                                NPCUnit::isCostHard(offer.unitClass), true, SubMenuElementAction::Hire);
    element->setNPCShopClassName(kind_.className);
    element->setNPCShop(this);
    return element;
}

void BuildingNPCBase::setPathArrow(NPCPathArrow* arrow) {
    pathArrow_ = arrow;
}

void BuildingNPCBase::openShop() {
    for (RSAnimatedSprite* ornament : ornaments_) {
        ornament->setVisible(true);
        // Only the first ornament counts the rounds. The others run on until its callback stops
        // them all, so the hiring scene needs at least one ornament to come to an end.
        if (ornament == ornaments_.front()) {
            ornament->animateByNameBlock("renting", kRentingRounds, [this] { returnToIdleAnimation(); });
        } else {
            ornament->animateByName("renting");
        }
    }
    pulseLights(165, 102, 0.4f);
}

void BuildingNPCBase::returnToIdleAnimation() {
    for (RSAnimatedSprite* ornament : ornaments_) {
        ornament->stopAnimation();
        // An ornament without an idle animation is hidden here, and openShop shows it again.
        ornament->setVisible(ornament->animationForName("idle") != nullptr);
        if (ornament->isVisible()) ornament->animateByName("idle");
    }
    pulseLights(102, 51, 0.6f);
}

void BuildingNPCBase::pulseLights(int high, int low, float seconds) {
    // The old pulse repeats forever, so it has to stop or two fades would pull at the same
    // opacity. From dark, the idle pulse climbs to 102 of 255 and then swings between 51 and 102,
    // each way taking 0.6 seconds.
    lights_->stopAllActions();
    lights_->setOpacity(0);
    lights_->runAction(repeatForever(sequence(fadeTo(seconds, high), fadeTo(seconds, low))));
}

void BuildingNPCBase::setupArrowWithMidGame(bool midGame) {
    // The old bubble goes before the checks, so a call that shows nothing still takes it down. The
    // update for wave 1 does just that to the first hint.
    removeArrow();
    const MapScene* scene = GameLogic::sharedLogic().getMapScene();
    if (!scene || !scene->getShopHintsAllowed() || hasActiveUnits()) return;
    if (midGame && WaveManager::shareManager().currentWave() == 1) return;

    const Ref<Sprite> bubble = Sprite::createWithSpriteFrame(getFrameWithPlist(kind_.bubble, "bubbles.plist"));
    if (!bubble) return;
    bubble_ = bubble;
    hintHolder_ = ColorNode::create();
    hintHolder_->addChild(bubble);
    addChild(hintHolder_, kHintZOrder);

    // The anchor is the bubble's lower right corner, so this point on the roof is where that
    // corner sits.
    Point position = getContentSize().at(0.43f, 0.8f);
    if (GameLogic::sharedLogic().getMapNumber() == kMirroredBubbleMap) {
        bubble->setFlipX(true);
        position.x += kMirroredBubbleShift * typeDevice();
    }
    bubble->setPosition(position);
    bubble->setAnchorPoint({1, 0});
    const Point bob{0, kBobHeight * typeDevice()};
    // The first move covers half the way, up by the bob height; after that the bubble travels
    // between the two ends, twice that height.
    bubble->runAction(
        repeatForever(sequence(moveTo(kBobSeconds, position + bob), moveTo(kBobSeconds, position - bob))));
    if (midGame) runAction(sequence(delay(kMidGameHintSeconds), call([this] { removeArrow(); })));
}

void BuildingNPCBase::removeArrow() {
    if (!bubble_) return;
    const auto leave = callWithNode([](Node& bubble) { bubble.getParent()->removeFromParent(); });
    // bubble_ is cleared at once, so hasBubble is false while the picture still fades, and a
    // second call does nothing. The holder is removed at the end and takes the bubble with it.
    std::exchange(bubble_, nullptr)->runAction(sequence(fadeTo(kBubbleFadeSeconds, 0), leave));
}

void BuildingNPCBase::fadeHint(int opacity) {
    if (!hintHolder_) return;
    // This stops only the holder's own fade, so quick opening and closing of the menu does not
    // stack fades. The bubble's actions run on.
    hintHolder_->stopAllActions();
    hintHolder_->runAction(fadeTo(kMenuFadeSeconds, opacity));
}

}  // namespace ombrelast
