#pragma once

#include "Classes/Scenes/MysteryBox/MysteryBoxWinDef.h"

namespace ombrelast {

/// How rare a prize is. The last rank has no chance and no prizes.
enum class MYSTERY_PRIZE_RANK { Common = 0, Usual = 1, Fine = 2, Grand = 3, Never = 4 };
inline constexpr int kMysteryPrizeRankCount = 5;

/// What a mystery box may hold. A draw picks a rank by its percentage, and then any one of that rank's prizes.
class MysteryPrizeTable {
public:
    /// Leaves out the prizes that would give the player more anchors than the tech tree costs.
    explicit MysteryPrizeTable(int anchorsEarned) { setupPrizes(anchorsEarned); }

    /// The prizes of the first rank whose bound reaches `percent`, which is from 0 to 100.
    const std::vector<MysteryBoxWinDef>& prizesAt(float percent) const;
    /// Draws again while it lands on a rank without prizes.
    MysteryBoxWinDef draw() const;
    /// In percent, each rank's chance added to those of the ranks before it.
    float rankBound(MYSTERY_PRIZE_RANK rank) const { return rankBounds_[static_cast<size_t>(rank)]; }

private:
    void setupPrizes(int anchorsEarned);
    void initProbability(MYSTERY_PRIZE_RANK rank, float percentage);
    /// Only while the player's anchors stay within the cap.
    void createAnchorWinDefForRank(MYSTERY_PRIZE_RANK rank, int amount);
    void add(MYSTERY_PRIZE_RANK rank, const MysteryBoxWinDef& prize) {
        prizeLists_[static_cast<size_t>(rank)].push_back(prize);
    }

    int anchorsEarned_ = 0;
    std::array<float, kMysteryPrizeRankCount> rankBounds_{};
    std::array<std::vector<MysteryBoxWinDef>, kMysteryPrizeRankCount> prizeLists_;
};

}  // namespace ombrelast
