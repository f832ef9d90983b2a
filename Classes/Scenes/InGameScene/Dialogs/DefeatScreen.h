#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Scenes/InGameScene/Dialogs/DialogDelegates.h"

namespace ombrelast {

/// Shown when the mothership has run out of lives. It banks the toes collected in the level, and offers to revive,
/// restart, quit or, once there are heroes, to change the hero. It stands at the middle of the window.
class DefeatScreen : public Node {
public:
    static Ref<DefeatScreen> createWithDelegate(DefeatScreenDelegate* delegate);

    void setToesBalance(int toes);
    void setToesEarned(int toes);
    /// Steps the counters: `key` is "toesEarned" or "toesBalance"; any other is ignored.
    void updateTweenAction(float value, std::string_view key);

    // The four ways out, each with a click.
    void revivePressed();
    void restartPressed();
    void quitPressed();
    void changeHeroPressed();

    void onEnter() override;
    void setOpacity(int opacity) override;

private:
    using Choice = void (DefeatScreenDelegate::*)(DefeatScreen&);

    void init();
    void addHeroBanner(Point position);
    void addButtons(Point centre, const Node& plank);
    void addToeCounters(Sprite& background);
    /// Even a part of a toe makes the counters pulse.
    void startToesBalanceAnimation(int balanceBefore, float collected);
    void choose(Choice choice);

    ScreenSheets sheets_;
    Weak<DefeatScreenDelegate> delegate_;
    Ref<LabelBMFont> balanceLabel_;
    Ref<LabelBMFont> earnedLabel_;
};

}  // namespace ombrelast
