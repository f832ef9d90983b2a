#pragma once

#include "Classes/Model/Battle/SubMenuListener.h"
#include "Classes/Model/NPC/PathArrow.h"

namespace ombrelast {

class BuildingNPCBase;

/// Shows, while a shop's menu is open, where its units would walk: a few small arrows circle the loop.
class NPCPathArrow : public PathArrow, public SubMenuListener {
public:
    /// False when the shop has no loop.
    bool initWithNPCBuilding(BuildingNPCBase& shop, SubMenuLayer& menu);

    /// Once round the loop through the definition's points, closing from the last point back to the first.
    static float getPathLengthWithDefinition(const PathArrowDefinition& definition);
    /// At the nominal speed, over that length.
    static float getDurationWithDefinition(const PathArrowDefinition& definition);

    int getArrowCount() const { return arrowCount_; }
    float getLapTime() const { return lapTime_; }

    void end() override;
    void submenuClosed(SubMenuLayer& /*menu*/) override { end(); }

private:
    void addPaths() override;
    float pathDelay() const override { return lapTime_ / static_cast<float>(arrowCount_ + 1); }
    float delayBeforeFirstArrow() const override { return 0; }
    void createArrow() override;
    Ref<PathArrowObject> newArrow(PathArrowDefinition& definition) override;

    Weak<BuildingNPCBase> building_;
    int arrowCount_ = 0;
    float lapTime_ = 0;
};

}  // namespace ombrelast
