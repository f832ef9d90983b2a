#include "Classes/Scenes/MysteryBox/MysteryPrizeTable.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

/// Each rank reaches up to its bound, in percent: chances of 15, 45, 30 and 10.
constexpr std::array<float, 4> kRankBounds{15, 60, 90, 100};
static_assert(kRankBounds.back() == 100, "Probabilities don't add up to 100 percent, something is wrong.");

constexpr int kMostAnchors = 66;

}  // namespace

void MysteryPrizeTable::setupPrizes(int anchorsEarned) {
    using enum RelicPowerType;
    const auto anchors = [](int amount) { return MysteryBoxWinDef::initWithType(MysteryPrizeType::Anchors, amount); };
    const auto toes = [](int amount) { return MysteryBoxWinDef::initWithType(MysteryPrizeType::Toes, amount); };
    const auto relic = MysteryBoxWinDef::initRelicPrizeWithType;
    ranks_ = {{
        {anchors(2), relic(Rocks, 1), toes(400)},
        {anchors(3), relic(Kraken, 1), relic(Twister, 1), relic(Rocks, 2), relic(Treasure, 2), relic(SeaFog, 2),
         toes(600)},
        {anchors(5), relic(Kraken, 2), relic(Twister, 2), relic(Treasure, 3), relic(SeaFog, 3), toes(1000)},
        {toes(2000)},
    }};
    for (auto& prizes : ranks_) {
        std::erase_if(prizes, [anchorsEarned](const MysteryBoxWinDef& prize) {
            return prize.prizeType == MysteryPrizeType::Anchors && anchorsEarned > kMostAnchors - prize.amount;
        });
    }
}

const std::vector<MysteryBoxWinDef>& MysteryPrizeTable::prizesAt(float percent) const {
    return ranks_[std::lower_bound(kRankBounds.begin(), kRankBounds.end() - 1, percent) - kRankBounds.begin()];
}

MysteryBoxWinDef MysteryPrizeTable::draw() const {
    const std::vector<MysteryBoxWinDef>& prizes = prizesAt(randomFloatInRange(0, 100));
    return prizes[random32() % prizes.size()];
}

}  // namespace ombrelast
