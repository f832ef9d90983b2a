#pragma once

#include "Classes/Model/Mothership/RelicPower.h"
#include "Classes/Model/Mothership/Relics/Twister.h"

namespace ombrelast {

/// Drops a twister at the tapped point, one at a time.
class TwisterPower : public RelicPower {
public:
    std::string description() const override { return "TwisterPower"; }
    bool fireWithPosition(Point position) override;
    void stop() override;

    /// Null while none is on the map.
    Twister* getTwister() const { return twister_ && twister_->getParent() ? twister_.get() : nullptr; }

    float duration() const { return attribute("duration").asFloat(); }
    // Lengths are at a device scale of 1, and the texts are ranges such as "20-30".
    int twisterRange() const { return attribute("range").asInt(); }
    const std::string& damageRange() const { return attribute("damage").asString(); }
    const std::string& throwBackRange() const { return attribute("throwback").asString(); }
    const std::string& throwBackHeight() const { return attribute("throwbackHeight").asString(); }

private:
    Ref<Twister> twister_;
};

}  // namespace ombrelast
