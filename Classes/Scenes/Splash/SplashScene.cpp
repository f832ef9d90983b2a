/*
 * Starts a timer when the scene is entered and, once it fires, hands control to the delegate;
 * without a delegate the call does nothing.
 */
#include "Classes/Scenes/Splash/SplashScene.h"

namespace ombrelast {
namespace {

constexpr float kSplashSeconds = 3;

}  // namespace

Ref<SplashScene> SplashScene::createWithDelegate(SplashSceneDelegate* delegate) {
    Ref<SplashScene> scene = create();
    scene->setDelegate(delegate);
    return scene;
}

void SplashScene::onEnter() {
    Scene::onEnter();
    schedule(&SplashScene::loadWelcomeScreen, kSplashSeconds);
}

void SplashScene::loadWelcomeScreen(float) {
    if (delegate_) delegate_->onSplashSceneTransitionFinished(this);
}

}  // namespace ombrelast
