#pragma once

#include "Classes/Application/Utilities/Resources.h"
#include "Classes/Extensions/CCLayerPanZoom.h"
#include "Classes/Scenes/Achievements/AchievementsItem.h"
#include "Classes/Scenes/Achievements/AchievementsScreenDelegate.h"

namespace ombrelast {

/// The board of achievements that drops over the world map: a scrolling list of papers under two totals. Opening it
/// also brings the profile and the host's achievements service into step.
class AchievementsScreen : public Layer, public CCLayerPanZoomClickDelegate, public AchievementsItemDelegate {
public:
    bool initWithDelegate(AchievementsScreenDelegate* delegate);

    /// Credits, once for each profile, what was earned before achievements were recorded. Lowers nothing.
    static void saveOldAchievementsInPlayerProfile();

    AchievementsScreenDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(AchievementsScreenDelegate* delegate) { delegate_ = delegate; }
    // The totals of the list as it was last built.
    int getUnlockedAchievements() const { return unlockedAchievements_; }
    void setUnlockedAchievements(int count) { unlockedAchievements_ = count; }
    int getTotalAchievements() const { return totalAchievements_; }
    void setTotalAchievements(int count) { totalAchievements_ = count; }
    int getTotalScore() const { return totalScore_; }
    void setTotalScore(int points) { totalScore_ = points; }
    int getMaxScore() const { return maxScore_; }
    void setMaxScore(int points) { maxScore_ = points; }
    /// Whether the host was online when it asked for this screen.
    bool getNetwork() const { return network_; }
    void setNetwork(bool network) { network_ = network; }
    /// In seconds.
    float animationDurationLeft() const { return 0.4f; }
    void returnedFromInterstitial() {}

    void closeButtonTouched();

    // A tap on the list or on a paper does nothing; the list only scrolls.
    void achievementsItemTouched(AchievementsItem& /*item*/) override {}
    bool shouldButtonRespond(Node& /*node*/) override { return false; }

    void onEnter() override;
    void onExit() override;
    // It takes every touch but the close button's, and hands it to the list.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch& touch) override;
    void ccTouchMoved(Touch& touch) override { list_->ccTouchesMoved({&touch}); }
    void ccTouchEnded(Touch& touch) override { list_->ccTouchesEnded({&touch}); }
    void ccTouchCancelled(Touch& touch) override { list_->ccTouchesCancelled({&touch}); }

private:
    void createAchievements();
    void addList();
    void addHeader();
    void addCloseButton();
    void finishMovingToCenter();

    void onAchievementsLoadedCallBack(const Value& reply);
    /// Synchronises, then shows the profile's progress. The list stays scrolled as it is.
    void refresh();
    static void populateGameCenterFromPlayerProfile();
    static void populatePlayerProfileFromGameCenter();
    void loadScrollItems();
    void createAchievementsStats();

    ScreenSheets sheets_;
    Weak<AchievementsScreenDelegate> delegate_;
    Ref<Sprite> plane_;
    Ref<CCLayerPanZoom> list_;
    Ref<Node> totals_;
    Ref<Menu> closeMenu_;
    int unlockedAchievements_ = 0;
    int totalAchievements_ = 0;
    int totalScore_ = 0;
    int maxScore_ = 0;
    bool network_ = false;
};

}  // namespace ombrelast
