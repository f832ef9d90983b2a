/*
 * Loads a power's attributes and stamps the game time on firing and on entering the scene.
 */
#include "Classes/Model/Mothership/ShipPower.h"

#include "Classes/Application/Shared.h"
#include "Classes/Extensions/CCDirectorUtils.h"

namespace ombrelast {

bool ShipPower::initWithParent(Node* parent) {
    // A virtual call, so a constructor could not get the subclass's name this way.
    attributes_ = Shared::propertyDictionaryWithFileName(description());
    busy_ = false;
    if (parent) parent->addChild(this);
    return true;
}

void ShipPower::didFire() {
    lastFireTime_ = currentGameTime();
    busy_ = false;
}

void ShipPower::onEnter() {
    Node::onEnter();
    lastFireTime_ = currentGameTime();
}

}  // namespace ombrelast
