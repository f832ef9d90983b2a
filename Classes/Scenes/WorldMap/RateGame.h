#pragma once

#include "Classes/Application/Utils.h"
#include "Classes/Extensions/Widgets/CustomDialog.h"

namespace ombrelast {

class RateGame;

class RateGameDelegate : public virtual CustomDialogDelegate {
public:
    /// With `remove` the delegate takes the prompt off the screen.
    virtual void rateGameScreenDidPressCloseButton(RateGame& prompt, bool remove) = 0;
};

/// Asks the player to rate the game, and pays one anchor for it. It is hidden until `fadeIn`.
class RateGame : public CustomDialog {
public:
    bool initWithDelegate(RateGameDelegate* delegate);
    void fadeIn();
    void close() override;
    float animationDurationLeft() const { return 0.5f; }

    RateGameDelegate* getDelegate() const { return rateDelegate_; }
    void setDelegate(RateGameDelegate* delegate) { rateDelegate_ = delegate; }

private:
    void laterButtonPressed();
    void rateButtonPressed();
    void increaseBalance();

    ScreenSheets sheets_;
    Weak<RateGameDelegate> rateDelegate_;
};

}  // namespace ombrelast
