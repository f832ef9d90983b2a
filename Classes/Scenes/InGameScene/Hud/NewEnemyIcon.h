#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// The tab that slides in at the left edge when the player meets a kind of enemy for the first time. It keeps clear of
/// the lanes and the next-wave buttons, opens a `NewEnemyDialog` when tapped, and otherwise leaves after a while.
class NewEnemyIcon : public Menu {
public:
    static Ref<NewEnemyIcon> create(const std::string& enemyClass) { return makeWithInit<NewEnemyIcon>(enemyClass); }
    bool init(const std::string& enemyClass);

    /// Moves to a free spot, if its own is free no longer.
    void layout();
    void close();
    bool isClosed() const { return closed_; }

    /// The middle of the right edge, in the parent.
    Point tipPosition() const { return getPosition() + Point(getContentSize().width, 0); }
    /// Takes its tooltip along.
    void setPosition(Point position) override;

private:
    void findTargetPosition();
    void pressed();

    std::string enemyClass_;
    Point target_;  // the origin until the tab has been placed
    bool closed_ = false;
};

}  // namespace ombrelast
