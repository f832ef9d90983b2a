#pragma once

#include "Classes/Scenes/Credits/CreditsLayer.h"

namespace ombrelast {

/// The scene around the credits, reached from the options and after the closing comic.
class CreditsScene : public Scene {
public:
    bool initWithDelegate(NavigationProtocol* delegate) {
        creditsLayer_ = make<CreditsLayer>();
        addChild(creditsLayer_);
        return creditsLayer_->initWithDelegate(delegate);
    }

    CreditsLayer* getCreditsLayer() const { return creditsLayer_; }

private:
    Ref<CreditsLayer> creditsLayer_;
};

}  // namespace ombrelast
