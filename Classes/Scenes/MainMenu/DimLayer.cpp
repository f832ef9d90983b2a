/*
 * Fades a black layer between clear and an opacity of 200, each fade replacing the one that is
 * running.
 */
#include "Classes/Scenes/MainMenu/DimLayer.h"

namespace ombrelast {
namespace {

constexpr int kDarkOpacity = 200;
constexpr float kLightenSeconds = 0.5f;

}  // namespace

Ref<DimLayer> DimLayer::addTo(Node& parent, int z, float seconds) {
    const auto layer = make<DimLayer>();
    layer->initWithColor({0, 0, 0, 0});
    parent.addChild(layer, z);
    layer->darken(seconds);
    return layer;
}

void DimLayer::darken(float seconds) {
    stopAllActions();
    runAction(fadeTo(seconds, kDarkOpacity));
}

void DimLayer::lighten() {
    stopAllActions();
    runAction(fadeTo(kLightenSeconds, 0));
}

void DimLayer::dismiss() {
    lighten();
    // Added after lighten(), which would otherwise stop it, and timed to remove the layer as the
    // fade ends.
    runAction(sequence(delay(kLightenSeconds), removeSelf()));
}

}  // namespace ombrelast
