/*
 * Fades a black layer between clear and kDarkOpacity, stopping the fade under way before it starts
 * another.
 */
#include "Classes/Extensions/Widgets/DimLayer.h"

namespace ombrelast {
namespace {

constexpr int kDarkOpacity = 200;

}  // namespace

Ref<DimLayer> DimLayer::addTo(Node& parent, int z, float seconds) {
    auto layer = make<DimLayer>();
    layer->initWithColor({0, 0, 0, 0});
    parent.addChild(layer, z);
    layer->darken(seconds);
    return layer;
}

void DimLayer::darken(float seconds) {
    stopAllActions();
    if (seconds <= 0) return setOpacity(kDarkOpacity);
    runAction(fadeTo(seconds, kDarkOpacity));
}

void DimLayer::lighten(float seconds) {
    stopAllActions();
    runAction(fadeTo(seconds, 0));
}

void DimLayer::dismiss(float seconds) {
    if (seconds <= 0) return removeFromParent();
    lighten(seconds);
    // Comes after lighten, which stops all actions, and runs beside the fade, so the layer goes
    // when it is clear.
    runAction(sequence(delay(seconds), removeSelf()));
}

}  // namespace ombrelast
