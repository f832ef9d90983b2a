/*
 * Sets up the ranks' chances and prize lists, then draws in two steps: a random percentage picks a
 * rank, and a random index picks a prize from its list. The bounds and the lists are both indexed
 * by the rank's number, so a position found in one is valid in the other.
 */
#include "Classes/Scenes/MysteryBox/MysteryPrizeTable.h"

#include "Classes/Application/Utils.h"

namespace ombrelast {
namespace {

/// What the whole tech tree costs: no box gives anchors past it.
constexpr int kMostAnchors = 66;
/// A rank that keeps coming up empty means broken lists; past this many draws the box gives its commonest prize.
constexpr int kMostDraws = 1000;

}  // namespace

void MysteryPrizeTable::initProbability(MYSTERY_PRIZE_RANK rank, float percentage) {
    const auto index = static_cast<size_t>(rank);
    // Ranks must be set in ascending order, as each adds to the bound before it: 15, 45, 30, 10
    // and 0 become 15, 60, 90, 100 and 100.
    rankBounds_[index] = index == 0 ? percentage : rankBounds_[index - 1] + percentage;
}

void MysteryPrizeTable::createAnchorWinDefForRank(MYSTERY_PRIZE_RANK rank, int amount) {
    // With 62 anchors earned, 2 and 3 still fit under 66, but 5 would make 67 and is left out.
    if (anchorsEarned_ + amount <= kMostAnchors)
        add(rank, MysteryBoxWinDef::initWithType(MYSTERY_PRIZE_TYPE::Anchors, amount));
}

void MysteryPrizeTable::setupPrizes(int anchorsEarned) {
    using enum MYSTERY_PRIZE_RANK;
    using enum RelicPowerType;
    anchorsEarned_ = anchorsEarned;
    initProbability(Common, 15);
    initProbability(Usual, 45);
    initProbability(Fine, 30);
    initProbability(Grand, 10);
    initProbability(Never, 0);
    verify(rankBounds_.back() == 100, "Probabilities don't add up to 100 percent, something is wrong.");

    prizeLists_ = {};
    createAnchorWinDefForRank(Common, 2);
    createAnchorWinDefForRank(Usual, 3);
    createAnchorWinDefForRank(Fine, 5);
    const auto relic = [this](MYSTERY_PRIZE_RANK rank, RelicPowerType type, int amount) {
        add(rank, MysteryBoxWinDef::initRelicPrizeWithType(type, amount));
    };
    relic(Usual, Kraken, 1);
    relic(Fine, Kraken, 2);
    relic(Usual, Twister, 1);
    relic(Fine, Twister, 2);
    relic(Common, Rocks, 1);
    relic(Usual, Rocks, 2);
    relic(Usual, Treasure, 2);
    relic(Fine, Treasure, 3);
    relic(Usual, SeaFog, 2);
    relic(Fine, SeaFog, 3);
    for (const auto& [rank, toes] : {std::pair{Common, 400}, {Usual, 600}, {Fine, 1000}, {Grand, 2000}})
        add(rank, MysteryBoxWinDef::initWithType(MYSTERY_PRIZE_TYPE::Toes, toes));
}

const std::vector<MysteryBoxWinDef>& MysteryPrizeTable::prizesAt(float percent) const {
    // Bounds are inclusive: 15 is still Common, 15.5 is Usual. Never shares Grand's bound of 100
    // but comes after it, so Grand is found first.
    const auto rank = std::ranges::find_if(rankBounds_, [percent](float bound) { return bound >= percent; });
    return prizeLists_[rank == rankBounds_.end() ? prizeLists_.size() - 1 : rank - rankBounds_.begin()];
}

MysteryBoxWinDef MysteryPrizeTable::draw() const {
    for (int tries = 0; tries < kMostDraws; ++tries) {
        const std::vector<MysteryBoxWinDef>& prizes = prizesAt(randomFloatInRange(0, 100));
        if (!prizes.empty()) return prizes[random32() % prizes.size()];
    }
    // Toes are added last, so this is the Common rank's 400 toes.
    return prizeLists_.front().back();
}

}  // namespace ombrelast
