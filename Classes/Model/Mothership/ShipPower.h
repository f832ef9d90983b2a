#pragma once

#include "Classes/Prelude.h"

namespace ombrelast {

/// What pirate powers and relic powers have in common: the player aims them with a tap, and their numbers are in the
/// property list named after their class.
class ShipPower : public Node {
public:
    /// Reads the property list, and joins `parent` unless it is null.
    virtual bool initWithParent(Node* parent);
    /// The class name.
    virtual std::string description() const = 0;
    const Value& attributesForCurrentLevel() const { return attributes_["Levels"][kLevelIndex]; }

    /// From firing until `didFire`.
    bool isBusy() const { return busy_; }
    float getLastFireTime() const { return lastFireTime_; }
    void didFire();

    void onEnter() override;

protected:
    void beginFiring() { busy_ = true; }
    const Value& attribute(std::string_view key) const { return attributesForCurrentLevel()[key]; }

private:
    static constexpr size_t kLevelIndex = 0;

    Value attributes_;
    float lastFireTime_ = 0;
    bool busy_ = false;
};

}  // namespace ombrelast
