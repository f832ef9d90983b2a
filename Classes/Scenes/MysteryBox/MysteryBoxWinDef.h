#pragma once

#include "Classes/Model/GameTypes.h"
#include "Classes/Prelude.h"

namespace ombrelast {

enum class MYSTERY_PRIZE_TYPE { Toes = 0, Anchors = 1, Relic = 2, Hero = 3 };

/// One prize of the mystery box.
struct MysteryBoxWinDef {
    /// For toes and anchors.
    static MysteryBoxWinDef initWithType(MYSTERY_PRIZE_TYPE type, int amount);
    static MysteryBoxWinDef initRelicPrizeWithType(RelicPowerType type, int amount);
    static MysteryBoxWinDef initHeroPriceWithHeroId(int id);

    /// Pays it into the profile.
    void awardWin() const;
    /// One picture for each anchor or relic; a single one for toes or a hero.
    std::vector<Ref<Sprite>> createIcons() const;

    MYSTERY_PRIZE_TYPE prizeType = MYSTERY_PRIZE_TYPE::Toes;
    int amount = 0;
    RelicPowerType relicType = RelicPowerType::Kraken;
    int heroID = 0;
};

}  // namespace ombrelast
