/*
 * Puts temporary effects on a unit and takes them off again: hex, poison, fire, wind, shield, and
 * a splash on the water. Hex is a flag that a timed action clears; poison is kept as one of the
 * unit's emitters and found there by its type. Fire, wind and shield are held in members, and
 * adding one first removes its predecessor. The splash belongs to the battle's layer, so it stays
 * where it was made when the unit moves on.
 */
#include "Classes/Model/Enemies/Enemy.h"

#include "Classes/Application/Utils.h"
#include "Classes/Model/Battle/GameLogic.h"
#include "Classes/Model/Battle/MapShared.h"
#include "Classes/Model/Enemies/Effects/EnemySprites.h"
#include "Classes/Model/Enemies/Effects/PoisonEffect.h"
#include "Classes/Model/Enemies/Effects/Vortex.h"
#include "Classes/Model/Towers/Effects/EnemyOnFireEffect.h"

namespace ombrelast {
namespace {

constexpr float kHexSeconds = 4;
// Nine pulses of 0.2 s up and 0.2 s down take 3.6 s. With the last fade-out of 0.2 s the picture
// is gone after 3.8 s, just before the hex itself ends at 4 s.
constexpr int kHexBlinks = 9;
constexpr float kHexFadeSeconds = 0.2f;
constexpr int kHexDimOpacity = 102;

constexpr int kOverlayZ = 10;
constexpr int kBehindZ = -1;
/// The width of unit that the wind is drawn for.
constexpr float kWindWidth = 80;
constexpr int kSplashZOrderLayer = 10;

Ref<RSAnimatedSprite> addWindOverlay(Enemy& enemy) {
    Ref<RSAnimatedSprite> wind = RSAnimatedSprite::createWithPlist(miscSheet("wind_effect"));
    if (!wind) return nullptr;
    wind->setScale(enemy.getContentSize().width / (kWindWidth * typeDevice()));
    wind->addAnimationWithName("front", "1-4");
    wind->addAnimationWithName("right", "5-8");
    wind->addAnimationWithName("back", "9-12");
    enemy.addChild(wind, kOverlayZ);
    return wind;
}

void removeOverlay(Ref<RSAnimatedSprite>& overlay) {
    if (overlay) overlay->removeFromParent();
    overlay = nullptr;
}

PoisonEffect* findPoison(const Enemy& enemy) {
    for (const Emitter& emitter : enemy.getEmitters()) {
        if (auto* poison = as<PoisonEffect>(emitter.getEmitterParticle())) return poison;
    }
    return nullptr;
}

}  // namespace

// A hex cannot be lifted early: false is ignored, and so is a second hex while the first one runs,
// which is therefore not prolonged. The flag and its timer are set before the picture is loaded,
// so a missing frame costs the picture but not the hex.
void Enemy::setHexed(bool hexed) {
    if (!hexed || hexed_) return;
    hexed_ = true;
    runAction(sequence(delay(kHexSeconds), call([this] { hexed_ = false; })));

    hexEffect_ = Sprite::createWithSpriteFrameName("hex.png");
    if (!hexEffect_) return;
    hexEffect_->setPosition({getAnchorPointInPoints().x, getContentSize().height});
    hexEffect_->setAnchorPoint({0.5f, 0});
    // A unit mirrored by a scale of -1 mirrors its children too; the same -1 here cancels that
    // out.
    hexEffect_->setScaleX(getScaleX());
    hexEffect_->setFlipX(isFlipX());
    hexEffect_->setOpacity(0);
    addChild(hexEffect_, 1);
    const Ref<Action> pulse = sequence(fadeTo(kHexFadeSeconds, 255), fadeTo(kHexFadeSeconds, kHexDimOpacity));
    hexEffect_->runAction(sequence(repeat(pulse, kHexBlinks), fadeTo(kHexFadeSeconds, 0), removeSelf()));
}

void Enemy::applyEffectWithDictionary(const Value& effect) {
    if (effect["NAME"].asString() == "PoisonEffect") becomePoisonedWithAttributes(effect["ATTRIBUTES"]);
}

void Enemy::becomePoisonedWithAttributes(const Value& attributes) {
    // Nothing would take the bubbles off the field again.
    if (removed_) return;
    // One poison at a time: a new dose passes its duration to the running effect, and its other
    // attributes are dropped.
    if (PoisonEffect* running = findPoison(*this)) {
        running->endAfter(attributes["duration"].asFloat());
        return;
    }
    const Ref<PoisonEffect> poison = make<PoisonEffect>();
    if (!poison->initWithEnemy(*this, attributes)) return;
    addEmitter(poison);
    addEmittersToBatchNode();
}

bool Enemy::isPoisoned() const {
    return findPoison(*this) != nullptr;
}

void Enemy::addFireEffect() {
    stopFireEffect();
    fireEffect_ = EnemyOnFireEffect::create(*this);
}

void Enemy::stopFireEffect() {
    if (fireEffect_) fireEffect_->stop();
    fireEffect_ = nullptr;
}

void Enemy::setEnemyOnFireEffectInstant(EnemyOnFireEffect* effect) {
    fireEffect_ = effect;
}

void Enemy::addWindEffect() {
    removeWindEffect();
    windEffect_ = addWindOverlay(*this);
    secondWindEffect_ = addWindOverlay(*this);
    placeWindEffects();
}

// Seen from the side, one wind is enough and the mirrored second one is hidden. From the front, a
// unit 90 wide has them at 20 and 67.5; from the back, both go behind the unit.
void Enemy::placeWindEffects() {
    if (!windEffect_ || !secondWindEffect_) return;
    const auto [width, height] = getContentSize();
    const bool sideways = orientation_ == SpriteOrientation::Left || orientation_ == SpriteOrientation::Right;
    const bool back = orientation_ == SpriteOrientation::Back;
    const Point position = sideways ? Point(width / 2.3f, height / 3.6f)
                           : back   ? Point(width / 3.5f, height / 7.7f)
                                    : Point(width / 4.5f, height / 3.7f);

    windEffect_->setPosition(position);
    secondWindEffect_->setPosition({0.75f * width, position.y});
    secondWindEffect_->setScaleX(-1);
    secondWindEffect_->setVisible(!sideways);
    for (RSAnimatedSprite* wind : {windEffect_.get(), secondWindEffect_.get()}) {
        wind->setZOrder(back ? kBehindZ : kOverlayZ);
        // The plain facing: the wind has no animations for a subclass's moods.
        wind->animateByName(Enemy::orientationAnimationSubstring());
    }
}

void Enemy::removeWindEffect() {
    removeOverlay(windEffect_);
    removeOverlay(secondWindEffect_);
}

void Enemy::addShieldWithFilename(const std::string& name) {
    removeShield();
    shield_ = RSAnimatedSprite::createWithPlist(miscSheet(name));
    if (!shield_) return;
    shield_->setPosition(getContentSize().at(0.5f, 1));
    // The anchor lies 8 % of the shield's height below its lower edge, so the shield floats just
    // above the top of the unit.
    shield_->setAnchorPoint({0.5f, -0.08f});
    shield_->addAnimationWithName(name, "1-8");
    shield_->animateByName(name);
    if (orientation_ == SpriteOrientation::Left) shield_->setScaleX(-1);
    addChild(shield_, kOverlayZ);
}

void Enemy::removeShield() {
    removeOverlay(shield_);
}

void Enemy::createSplashAtPosition(Point position) {
    Node* layer = GameLogic::sharedLogic().getSpriteBatchNode();
    const Ref<Vortex> vortex = layer ? Vortex::create() : nullptr;
    if (!vortex) return;
    vortex->setPosition(position);
    // Makes the vortex as wide as the unit: a unit 60 wide and a vortex 120 wide give a scale of
    // 0.5.
    vortex->setScale(getContentSize().width / vortex->getContentSize().width);
    layer->addChild(vortex, MapShared::calculateZOrderWithLayer(kSplashZOrderLayer, position.y));
    vortex->splash();
}

}  // namespace ombrelast
