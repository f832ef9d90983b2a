/*
 * Builds a wreck from the property list that the dead unit names, plays its one animation and
 * takes the wreck away when that ends. Running wrecks are kept in a shared static list, which they
 * join at the end of a successful setup and leave in removeFromParentAndCleanup.
 */
#include "Classes/Model/Enemies/Effects/DeathAnimation.h"

#include "Classes/Application/Shared.h"
#include "Classes/Application/Utils.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

Ref<DeathAnimation> DeathAnimation::create(Enemy& enemy) {
    Ref<DeathAnimation> wreck = make<DeathAnimation>();
    return wreck->initWithEnemy(enemy) ? wreck : nullptr;
}

bool DeathAnimation::initWithEnemy(Enemy& enemy) {
    if (enemy.deathAnimation().empty()) return false;
    properties_ =
        Shared::propertyDictionaryWithFileName("Plists/General_Plists/DeathAnimations/" + enemy.deathAnimation());
    if (properties_.isNull() || !initWithPlist(spritePlistFile())) return false;

    addAnimationsWithFrameStringDictionary(frames());
    // Without it the wreck would never leave.
    if (!verify(animationForName("die_front"), "A wreck needs the animation die_front")) return false;
    animateByName("die_front", 1, [this] { removeFromParent(); });

    const Value& anchor = enemy.deathAnimationAnchor();
    // An anchor given by the unit as text wins over the one in the wreck's own list.
    setAnchorPoint((anchor.isText() ? anchor : properties_["AnchorPoint"]).asPoint());
    setPosition(enemy.getPosition());

    // The hex sprite is taken off the unit before the pointer to it is cleared, since afterwards
    // it could not be reached through the unit.
    if (Sprite* hex = enemy.getHexEffect()) hex->removeFromParent();
    enemy.setHexEffect(nullptr);
    // This comes last, so a wreck whose setup failed is never listed.
    deathAnimations().emplace_back(this);
    return true;
}

std::vector<Ref<DeathAnimation>>& DeathAnimation::deathAnimations() {
    static std::vector<Ref<DeathAnimation>> running;
    return running;
}

Value DeathAnimation::frames() const {
    const Value& frameStrings = properties_["AnimationFrames"];
    return frameStrings.isDictionary() ? frameStrings : Value();
}

std::string DeathAnimation::spritePlistFile() const {
    if (properties_.isNull()) return {};
    return Utils::sheetPath("Images/Game/DeathAnimations", properties_["basename"].asString());
}

void DeathAnimation::removeFromParentAndCleanup(bool cleanup) {
    std::erase(deathAnimations(), this);
    RSAnimatedSprite::removeFromParentAndCleanup(cleanup);
}

}  // namespace ombrelast
