#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

class AchievementsItem;

/// What a paper of the list may ask of the screen that holds it.
class AchievementsItemDelegate {
public:
    virtual ~AchievementsItemDelegate() = default;

    virtual void achievementsItemTouched(AchievementsItem& item) = 0;
    /// Whether a button on a paper may answer the touch that it is offered.
    virtual bool shouldButtonRespond(Node& node) = 0;
};

/// One paper in the list of achievements: the medal, the title, what it takes, and what it is worth. Its position is
/// the middle of the paper. It follows the fingers that touch the list, to tell a tap from a drag, but a tap on it does
/// nothing.
class AchievementsItem : public Layer {
public:
    static constexpr int kPaperTag = 5;
    static constexpr int kIconTag = 5;

    /// `iconName` is the medal's frame without its ending. The medal is grey until the percentage is complete. An empty
    /// title, description or icon name leaves that part out.
    bool initWithTitle(const std::string& title, const std::string& description, int points, int percentage,
                       const std::string& iconName);

    static bool isComplete(int percentage) { return percentage > 99; }

    float panelSizeX() const { return paper_->getContentSize().width; }
    /// From one paper to the next.
    float panelSizeY() const { return paper_->getContentSize().height + kGap; }

    AchievementsItemDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(AchievementsItemDelegate* delegate) { delegate_ = delegate; }
    /// Whether the fingers now down have dragged, or were more than one.
    bool hasMoved() const { return moved_; }

    void onEnter() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch& touch) override;
    void ccTouchMoved(Touch& touch) override;
    void ccTouchEnded(Touch& touch) override { forget(touch); }
    void ccTouchCancelled(Touch& touch) override { forget(touch); }

private:
    static constexpr float kGap = 5;

    void forget(const Touch& touch);

    Ref<Sprite> paper_;
    Weak<AchievementsItemDelegate> delegate_;
    Point touchStart_;
    bool moved_ = false;
    std::vector<int> touches_;  // the ids of the fingers down
};

}  // namespace ombrelast
