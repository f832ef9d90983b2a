#pragma once

#include "Classes/Scenes/Merchant/VoodooMerchantLayer.h"

namespace ombrelast {

/// The relic merchant's screen, which is reached from the world map and leads back to it.
class VoodooMerchantScene : public Scene, public VoodooMerchantLayerDelegate {
public:
    /// False when the shop cannot be loaded.
    bool initWithDelegate(NavigationProtocol* delegate);
    VoodooMerchantLayer* getVoodooMerchantLayer() const { return layer_; }

    void onEnter() override;
    void backButtonPressed(VoodooMerchantLayer& layer) override;

private:
    Ref<VoodooMerchantLayer> layer_;
    Weak<NavigationProtocol> delegate_;
};

}  // namespace ombrelast
