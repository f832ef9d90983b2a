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
    /// Puts the river or a water prop of the flood on the map, under its layered objects; the caller places it.
    Sprite& addToMap(Sprite& water);
    VisualProp& addWater(std::string_view className, float scale, float rotation);
    /// Takes the flood's water off the map.
    virtual void removeWater();

    Ref<RSAnimatedSprite> riverSprite_;  // made at the break, shown by the flood scene
    Weak<VisualProp> wavesSmallA_;
    Weak<VisualProp> wavesSmallB_;

private:
    Weak<RSAnimatedSprite> explode(Point offset);

    Layout layout_;
    Weak<RSAnimatedSprite> explosionOne_;
    Weak<RSAnimatedSprite> explosionTwo_;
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
    void removeWater() override;
    /// The river fades in below the wall.
    void blockDestroyDestructibleObject3();
    /// Rapids and two splashes where it falls.
    void blockDestroyDestructibleObject31();
    void blockDestroyDestructibleObject4();
    void blockDestroyDestructibleObject5();
    void setupBubble();
    void removeBubble();
    void removeBubble1();
    float smallWavesWidth() const;

    Weak<VisualProp> wavesMedium_;
    Weak<VisualProp> splashOne_;
    Weak<VisualProp> splashTwo_;
    Ref<Sprite> hintBubble_;
};

class SouthWallDestructible : public DamWall {
public:
    SouthWallDestructible();
    void modifyHP(float delta, EnemyDamagerProtocol* damager) override;

private:
    Ref<Action> floodScene() override;
    /// The river, all at once.
    void destroyDestructibleObject3();  // NOLINT(bugprone-virtual-near-miss): a step of the flood
    void destroyDestructibleObject4();  // NOLINT(bugprone-virtual-near-miss): a step of the flood
    void destroyDestructibleObject5();  // NOLINT(bugprone-virtual-near-miss): a step of the flood
};

}  // namespace ombrelast
