#pragma once

#include "Classes/Application/NavigationProtocol.h"
#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Scenes/Credits/CreditsScrollLayer.h"

namespace ombrelast {

/// Rolls the credits, lets the player drag them, and leaves a moment after the closing thanks have reached the middle
/// of the window.
class CreditsLayer : public Layer {
public:
    bool initWithDelegate(NavigationProtocol* delegate);

    CreditsScrollLayer* getScrollLayer() const { return scrollLayer_; }
    /// Whether the credits lead to the world map, and not back to the options.
    bool getReturnToMap() const { return returnToMap_; }
    void setReturnToMap(bool toMap) { returnToMap_ = toMap; }

    void closeCredits();

    void update(float dt) override;
    void ccTouchesBegan(const Touches& touches) override;
    void ccTouchesMoved(const Touches& touches) override;
    void ccTouchesEnded(const Touches& touches) override;
    void ccTouchesCancelled(const Touches& touches) override { ccTouchesEnded(touches); }

private:
    void addBackdrop();
    float endOfScroll() const { return static_cast<float>(-scrollLayer_->getBottom()); }

    ScreenSheets sheets_;
    Weak<NavigationProtocol> delegate_;
    Ref<CreditsScrollLayer> scrollLayer_;
    Ref<Action> exitAction_;  // while the wait before closing runs
    Ref<Touch> activeTouch_;  // the finger that drags the column
    float heightAtDragStart_ = 0;
    bool returnToMap_ = false;
    bool closed_ = false;
};

}  // namespace ombrelast
