/*
 * Sends a string of blood drops from one unit to another. addDrops creates them together, and each
 * drop then runs on its own delayed action: wait hidden, jump to the victim's current place, fly
 * the arc and remove itself.
 */
#include "Classes/Model/Enemies/Effects/HPDrainEffect.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {
namespace {

constexpr int kDropCount = 8;
constexpr float kSecondsApart = 0.2f;
constexpr float kSpinSeconds = 0.2f;
constexpr float kFlightSeconds = 1.5f;
constexpr float kFadeSeconds = 0.3f;
/// Each drop's arc swings sideways by up to this much, and rises this much above the arc of the one before.
constexpr Point kArcSpread{50, 10};

}  // namespace

void HPDrainEffect::addDrops(Enemy& victim, Enemy& drainer) {
    Node* layer = GameLogic::sharedLogic().getSpriteBatchNode();
    if (!layer) return;
    // Worked out from the map's full height rather than a drop's position, so the whole string
    // shares one draw order.
    const int z = MapShared::calculateZOrderWithLayer(Enemy::kOverlayZOrderLayer, kMapSize.height * typeDevice());
    for (int index = 0; index < kDropCount; ++index) {
        const Ref<HPDrainEffect> drop = make<HPDrainEffect>();
        if (drop->initEnemy(victim, drainer, index)) layer->addChild(drop, z, kTag);
    }
}

bool HPDrainEffect::initEnemy(Enemy& victim, Enemy& drainer, int index) {
    const Ref<Sprite> blood = RSAnimatedSprite::createWithPlist("blood_drain.plist");
    if (!blood) return false;
    blood->setVisible(false);
    blood->runAction(repeatForever(rotateBy(kSpinSeconds, 360)));
    addChild(blood, 1);
    victim.addChild(Node::create(), 0, kTag);

    // The drop with index 3 gets 30 units of extra rise and a random sideways swing, both then
    // scaled for the device.
    const Point bulge = kArcSpread.scaled({randomSigned(), index}) * typeDevice();
    const Bezier arc{victim.getPosition(), victim.getPosition().midpoint(drainer.getPosition()) + bulge,
                     drainer.futurePathTargetPositionWithTime(kFlightSeconds)};
    // Where the drop starts from if the victim is gone by then.
    setPosition(Utils::getUnanchoredPosition(&victim));
    // The victim may be gone before the wait is over, so it is held weakly and the position set
    // above stays in force.
    const auto leaveVictim = [this, blood, source = Weak<Enemy>(&victim)] {
        blood->setVisible(true);
        if (source) setPosition(Utils::getUnanchoredPosition(source));
    };
    // This runs beside the flight and lasts just as long: 1.2 seconds of waiting and 0.3 of fading
    // make up the 1.5.
    const Ref<Action> vanish = sequence(delay(kFlightSeconds - kFadeSeconds), fadeTo(kFadeSeconds, 0), removeSelf());
    // Drop 0 leaves after 0.2 seconds and drop 7 after 1.6.
    runAction(sequence(delay(static_cast<float>(index + 1) * kSecondsApart), call(leaveVictim),
                       spawn(bezierTo(kFlightSeconds, arc), vanish)));
    return true;
}

}  // namespace ombrelast
