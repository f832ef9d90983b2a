/*
 * Wraps the shop layer in a scene, swaps the music on entry and passes the layer's back button on
 * to the navigation delegate.
 */
#include "Classes/Scenes/Merchant/VoodooMerchantScene.h"

#include "Classes/Application/Sound/SoundManager.h"

namespace ombrelast {

bool VoodooMerchantScene::initWithDelegate(NavigationProtocol* delegate) {
    delegate_ = delegate;
    layer_ = make<VoodooMerchantLayer>();
    // The layer joins the scene only once it has loaded; on failure the scene stays empty.
    if (!layer_->initWithDelegate(this, delegate)) return false;
    addChild(layer_);
    return true;
}

void VoodooMerchantScene::onEnter() {
    Scene::onEnter();
    SoundManager::stopMusic();
    SoundManager::playMusic("voodoo_merchant.mp3");
}

void VoodooMerchantScene::backButtonPressed(VoodooMerchantLayer&) {
    if (delegate_) delegate_->scenePlayButtonPressed(this);
}

}  // namespace ombrelast
