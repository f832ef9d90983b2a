#pragma once

#include "Classes/Scenes/MysteryBox/MysteryBoxWinDef.h"

namespace ombrelast {

/// What a mystery box may hold. A draw picks a rank by its percentage, and then any one of that rank's prizes.
class MysteryPrizeTable {
public:
    /// Leaves out the prizes that would give the player more anchors than the tech tree costs.
    explicit MysteryPrizeTable(int anchorsEarned) { setupPrizes(anchorsEarned); }

    /// `percent` is from 0 to 100. The list is never empty.
    const std::vector<MysteryBoxWinDef>& prizesAt(float percent) const;
    MysteryBoxWinDef draw() const;

private:
    void setupPrizes(int anchorsEarned);

    std::array<std::vector<MysteryBoxWinDef>, 4> ranks_;
};

}  // namespace ombrelast
