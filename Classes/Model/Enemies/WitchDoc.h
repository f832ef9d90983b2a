#pragma once

// The pictures that go with the witch doctor's crocodile. Each `init` is false when its sheet cannot be loaded.

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"
#include "Classes/Model/Enemies/EnemyTypes.h"

namespace ombrelast {

class WitchDoc;
class WitchDoctorEnemy;

class WitchDocDelegate {
public:
    virtual ~WitchDocDelegate() = default;

    virtual void witchDocWillPlayDrainEffect(WitchDoc& doc) = 0;
    /// Does not come when a fall or a death has cut the drain short.
    virtual void witchDocDidPlayDrainEffect(WitchDoc& doc) = 0;
};

/// The rider himself, a child of the boss.
class WitchDoc : public RSAnimatedSprite {
public:
    bool init();

    WitchDocDelegate* getWitchDocDelegate() const { return delegate_; }
    void setWitchDocDelegate(WitchDocDelegate* delegate) { delegate_ = delegate; }

    /// "air_" or "swim_".
    static std::string actionFormatStringWithDoc(const WitchDoctorEnemy& boss);
    /// In the middle of a drain he turns only when it is over.
    void updateOrientation(SpriteOrientation facing, const WitchDoctorEnemy& boss);
    void forceUpdateOrientationAnimationWithDoc(const WitchDoctorEnemy& boss);

    /// Casts once, and then `loops` times more.
    void playDrainEffect(const WitchDoctorEnemy& boss, int loops);
    /// Drops into the water; `done` follows.
    void playFall(const WitchDoctorEnemy& boss, Callback done);
    /// Removes him at its end.
    void playDyingEffect(const WitchDoctorEnemy& boss);

private:
    void playDrainEffect1(const WitchDoctorEnemy& boss, const std::string& name, int loops);
    void playDrainEffect2(const WitchDoctorEnemy& boss);
    void playDyingEffect1();

    Weak<WitchDocDelegate> delegate_;
    SpriteOrientation orientation_ = SpriteOrientation::None;
    bool draining_ = false;
};

/// The swamp gas that leaks from the crocodile, a child of the boss.
class CrocSmoke : public RSAnimatedSprite {
public:
    bool init();
    void updateOrientation(SpriteOrientation facing, const WitchDoctorEnemy& boss);
    void forceUpdateOrientationAnimationWithDoc(const WitchDoctorEnemy& boss);

private:
    SpriteOrientation orientation_ = SpriteOrientation::None;
};

/// The crocodile's burst.
class WitchExplosion : public RSAnimatedSprite {
public:
    bool init();
};

}  // namespace ombrelast
