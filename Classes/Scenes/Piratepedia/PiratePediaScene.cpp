/*
 * Builds the encyclopedia's scene around a single book, giving no scene if the book fails, and
 * detaches the old book before adding another.
 */
#include "Classes/Scenes/Piratepedia/PiratePediaScene.h"

namespace ombrelast {

Ref<PiratePediaScene> PiratePediaScene::create() {
    auto scene = make<PiratePediaScene>();
    const auto book = PiratePediaLayer::create();
    if (!book) return nullptr;
    scene->setPiratePedia(*book);
    return scene;
}

void PiratePediaScene::setPiratePedia(PiratePediaLayer& book) {
    // Handing in the current book again changes nothing.
    if (piratePedia_ == &book) return;
    if (piratePedia_) piratePedia_->removeFromParent();
    piratePedia_ = &book;
    addChild(&book);
}

}  // namespace ombrelast
