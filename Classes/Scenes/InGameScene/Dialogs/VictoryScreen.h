#pragma once

#include "Classes/Model/GameTypes.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogDelegates.h"
#include "Classes/Scenes/InGameScene/Dialogs/FacebookWidget.h"

namespace ombrelast {

/// Ends a won level. On entering the stage it settles the rewards; then an anchor slams onto it for each step of the
/// difficulty, each with a cannon salute, and the share panel slides in.
class VictoryScreen : public CSDialog, public FacebookWidgetDelegate {
public:
    /// The lives that were left have no bearing on the rating.
    bool initWithLives(float lives);

    float getLives() const { return lives_; }
    VictoryScreenDelegate* getDelegate() const { return delegate_; }
    void setDelegate(VictoryScreenDelegate* delegate) { delegate_ = delegate; }
    /// Null until the last anchor has landed.
    FacebookWidget* getFacebook() const { return facebook_; }

    void setToesEarned(int toes);
    /// Steps the counter: `key` is "toesEarned"; any other is ignored.
    void updateTweenAction(float value, std::string_view key);

    /// Each clicks and ends what is still to come on the screen before the delegate hears of it.
    void restartButtonClicked();
    void continueButtonClicked();

    void onEnter() override;
    void facebookWidgetFacebookButtonPressed(FacebookWidget&) override { facebookWidgetCloseButtonPressed(); }
    void facebookWidgetCloseButtonPressed() override;

private:
    using Choice = void (VictoryScreenDelegate::*)(VictoryScreen&);

    void setupVictoryScreen();
    void addToeCounter();
    void startToesBalanceAnimation(float toes);
    /// `side` is -1 for the left corner and 1 for the right one.
    void slideInButton(const char* textKey, float side, MenuCallback callback);
    void choose(Choice choice);
    void showAnchors(GamedDifficulty difficulty);
    void anchorScaleSequenceForSprite(const Sprite& glow);
    void shootCannons(bool last);
    void fireCannon(float side);
    void showFacebookWidget();
    Point sharePanelOffstage() const;

    ScreenSheets sheets_;
    Weak<VictoryScreenDelegate> delegate_;
    Ref<Sprite> background_;
    Ref<LabelBMFont> toesLabel_;
    Ref<FacebookWidget> facebook_;
    float lives_ = 0;
};

}  // namespace ombrelast
