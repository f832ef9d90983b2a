/*
 * Wraps the menu layer in a scene and, while that scene is on stage, listens for the host's
 * replies; the version it asks for on entry is written to Utils when the answer comes.
 */
#include "Classes/Scenes/MainMenu/MainMenuScene.h"

#include "Classes/Application/Sound/SoundManager.h"
#include "Classes/Scenes/MainMenu/MainMenuLayer.h"

namespace ombrelast {
namespace {

constexpr const char* kReplyGroup = "MainMenuScene";

void ResponseVersionInfo(const Value& reply) {
    Utils::setAppVersion(reply["versionName"].asString());
    Utils::setBuildNumber(reply["versionCode"].asString());
}

}  // namespace

Ref<MainMenuScene> MainMenuScene::createWithDelegate(NavigationProtocol* delegate) {
    return makeWithInit<MainMenuScene>(delegate);
}

bool MainMenuScene::init(NavigationProtocol* delegate) {
    layer_ = MainMenuLayer::createWithDelegate(delegate);
    if (!layer_) return false;
    addChild(layer_);
    return true;
}

void MainMenuScene::onEnter() {
    Scene::onEnter();
    Bridge& bridge = Bridge::shared();
    // The replies are registered before the request goes out, so that a host that answers within
    // send() is heard too.
    bridge.addReply(kReplyGroup, "BugSenseLeaveBreadCrum", *this, [](const Value&) {});
    bridge.addReply(kReplyGroup, "ResponseVersionInfo", *this, ResponseVersionInfo);
    bridge.send("getInfoVersion");
    SoundManager::stopMusic();  // the menu's own tracks are played by the host
}

void MainMenuScene::onExit() {
    Bridge::shared().removeReplies(kReplyGroup, *this);
    Scene::onExit();
}

}  // namespace ombrelast
