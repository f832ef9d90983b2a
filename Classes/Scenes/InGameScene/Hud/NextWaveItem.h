#pragma once

#include "Classes/Model/Battle/PathFinder.h"

namespace ombrelast {

class ScreenRoom;

/// A round button at the edge of the screen where the coming wave will enter. Its ring empties over the waiting time
/// and its arrow points at the lane. The first tap marks it, the second calls the wave.
class NextWaveItem : public Object {
public:
    /// The menu that holds all the buttons; null while there are none.
    static Menu* getMenu();
    static void setMenu(Menu* menu);

    /// Joins the menu, which must exist, and puts its arrow beside it. A negative time gives no countdown. Null when a
    /// picture is missing.
    static Ref<NextWaveItem> create(PathFinder& centre, Paths siblings, bool flying, float seconds,
                                    std::function<void(NextWaveItem&)> tapped);
    void remove();

    MenuItemSprite* getMenuItem() const { return menuItem_; }
    PathFinder* getPath() const { return path_; }
    const Paths& getEnemyPaths() const { return enemyPaths_; }
    bool startsBattle() const { return startsBattle_; }
    /// Of the waiting time, 0 to 100.
    float percentageLeft() const { return ring_->getPercentage(); }

    void setIsEnabled(bool enabled) { menuItem_->setEnabled(enabled); }
    void pauseSchedulerAndActions() { menuItem_->pauseSchedulerAndActions(); }
    void resumeSchedulerAndActions() { menuItem_->resumeSchedulerAndActions(); }

    /// The mark that waits for the second tap, or null.
    Node* getConfirmItem() const { return confirmItem_; }
    void addConfirmMark();
    void removeConfirmMark();

    /// Moves as near to the lane's entry as the screen allows, keeping `bottomMargin` free, with its ring, its light
    /// and its arrow in `room`, clear of the HUD.
    void placeOver(const Node* mapLayer, float bottomMargin, const ScreenRoom& room);
    /// Fades out of the way of a sub-menu, and back.
    void giveWay();
    void comeBack();

private:
    bool init(bool flying, float seconds);
    Point entryPoint() const;
    /// Stands at `position`, its arrow pointing at `entry`, both in window points.
    void standAt(Point position, Point entry);
    /// In window points, as it stands, all that it shows at its full swell: the button with its ring and its light,
    /// at any turn of the light, and the arrow.
    Rect extentOnScreen() const;
    void fade(int tag, int opacity);

    Ref<MenuItemSprite> menuItem_;
    Ref<Node> arrow_;
    Ref<ProgressTimer> ring_;
    Ref<Sprite> flash_;
    Ref<Sprite> confirmItem_;
    Ref<PathFinder> path_;
    Paths enemyPaths_;
    bool startsBattle_ = false;
};

}  // namespace ombrelast
