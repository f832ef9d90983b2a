#pragma once

#include "Classes/Model/Props/ObjectMapDestructible.h"

namespace ombrelast {

class VisualProp;

/// Posted, with the wall, for every hit on the south wall.
inline constexpr std::string_view kWallAttackedNotification = "DESTRUCTABLE_WALL_ATTACKED";

/// A stone hand that holds back a lake. Breaking it floods a stretch of the lane, or, in the "dam_busters" challenge,
/// loses the level.
class DamWall : public ObjectMapDestructible {
public:
    bool initDestructibleObjectWithHealth(float health) override;
    void destroyDestructibleObject() override;
    /// The health bar does not come back, and the flood's trigger area stays.
    void resetDestructibleObject() override;
    bool isDestroyed() const { return isDestroyed_; }

protected:
    struct Layout {
        const char* wallPicture;
        const char* riverPicture;
        int triggerArea;
        /// Of the first explosion from the wall, before the device scale.
        Point blastOffset;
    };

    explicit DamWall(const Layout& layout) : layout_(layout) {}

    /// What the wall's sprite does once the explosions have begun.
    virtual Ref<Action> floodScene() = 0;
    /// A step of that scene, which is skipped if the wall is gone.
    Ref<Action> step(std::function<void()> work);
    /// These two put water on the map, `offset` times the device scale from the wall.
    Sprite& addRiver(Point offset);
    Sprite& addWater(std::string_view className, Point offset, float scale = 1, float rotation = 0);

private:
    void explodeAt(Point offset);
    Sprite& addToFlood(Sprite& water, Point offset);

    Layout layout_;
    std::vector<Ref<Sprite>> flood_;
    bool isDestroyed_ = false;
};

/// Shows a pointing hand, now and then, until it is first hit.
class NorthWallDestructible : public DamWall {
public:
    NorthWallDestructible();
    bool initDestructibleObjectWithHealth(float health) override;
    void modifyHP(float delta, EnemyDamagerProtocol* damager) override;
    void mapStarted() override;

private:
    Ref<Action> floodScene() override;
    void releaseRiver();
    void addRapids();
    void setupBubble();
    void removeBubble();

    Ref<Sprite> hintBubble_;
    float smallWavesWidth_ = 0;
};

class SouthWallDestructible : public DamWall {
public:
    SouthWallDestructible();
    void modifyHP(float delta, EnemyDamagerProtocol* damager) override;

private:
    Ref<Action> floodScene() override;
};

}  // namespace ombrelast
