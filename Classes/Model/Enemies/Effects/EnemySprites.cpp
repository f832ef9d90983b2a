/*
 * Builds sheet paths and small animated sprites for units; addLoopingEffect goes through
 * createEffectSprite and then places, starts and attaches the result.
 */
#include "Classes/Model/Enemies/Effects/EnemySprites.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {

std::string enemySheet(const std::string& name) {
    return Utils::sheetPath("Images/Game/Enemies", name);
}

std::string miscSheet(const std::string& name) {
    return Utils::sheetPath("Images/Game/Misc", name);
}

Ref<RSAnimatedSprite> createEffectSprite(const std::string& sheet, Point anchor, const std::string& animation,
                                         const std::string& frames) {
    Ref<RSAnimatedSprite> sprite = RSAnimatedSprite::createWithPlist(sheet);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->addAnimationWithName(animation, frames);
    return sprite;
}

Ref<RSAnimatedSprite> addLoopingEffect(Node& unit, const std::string& sheet, const std::string& frames, Point anchor,
                                       Point place, int z) {
    // The sheet's base name doubles as the animation's name, so registering and playing it must
    // use the same string.
    const std::string name = RSAnimatedSprite::getBaseNameFromPlistName(sheet);
    Ref<RSAnimatedSprite> sprite = createEffectSprite(sheet, anchor, name, frames);
    if (!sprite) return nullptr;
    // The place is given in fractions: {0.5, 1} means half the unit's width and its full height.
    sprite->setPosition(unit.getContentSize().at(place.x, place.y));
    sprite->animateByName(name);
    unit.addChild(sprite, z);
    return sprite;
}

}  // namespace ombrelast
