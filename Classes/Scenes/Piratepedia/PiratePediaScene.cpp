#include "Classes/Scenes/Piratepedia/PiratePediaScene.h"

namespace ombrelast {

Ref<PiratePediaScene> PiratePediaScene::create() {
    const auto scene = make<PiratePediaScene>();
    scene->piratePedia_ = PiratePediaLayer::create();
    if (!scene->piratePedia_) return nullptr;
    scene->addChild(scene->piratePedia_);
    return scene;
}

}  // namespace ombrelast
