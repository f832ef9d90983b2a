#pragma once

#include "Classes/Extensions/Sprites/RSAnimatedSprite.h"

namespace ombrelast {

/// A floating chest of coins, to be tapped before it blinks and vanishes. The scene lists it among the battle's coin
/// drops and pays its value; it leaves that list by itself.
class TreasureChest : public RSAnimatedSprite {
public:
    /// False when its sheet cannot be loaded.
    bool initWithValue(int value, Point position);

    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }
    /// Opens, shows its value and goes.
    void pickup();

protected:
    virtual std::string plistName() const { return "TreasureChest"; }
    virtual void appearWithEndBlock(Callback done);
    /// Its time is up.
    virtual Ref<Action> vanish();
    void leaveCoinDrops();

private:
    void scheduleRemoval();

    int value_ = 0;
    int timeLiving_ = 0;  // seconds
};

/// The treasure relic's chest, which rises from the sea and sinks again.
class PowerTreasureChest : public TreasureChest {
protected:
    std::string plistName() const override { return "PowerTreasureChest"; }
    void appearWithEndBlock(Callback done) override;
    Ref<Action> vanish() override;
};

}  // namespace ombrelast
