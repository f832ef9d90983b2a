#pragma once

#include "Classes/Application/GameApplication.h"
#include "Classes/Model/Enemies/Enemy.h"

namespace ombrelast {

/// The last map, with a specialised tower on every spot firing at ships that neither sink nor arrive.
class StagedBattle {
public:
    static constexpr int kMap = 12;

    /// Puts the level on stage, and plays until the battle is in full swing. Throws when the level does not open.
    StagedBattle(GameApplication& application, int unitCount);
    ~StagedBattle();

    /// One frame's updates, actions and draw order.
    void step();
    /// Since the battle was staged: the proof that the towers are at work.
    double damageDealt() const { return damageDealt_; }

private:
    void buildTowers();
    void launchUnits(int count);
    void keepUnitsGoing();

    std::vector<Ref<Enemy>> units_;
    std::vector<float> fullHP_;  // of each unit, which stays the same through the battle
    double damageDealt_ = 0;
};

}  // namespace ombrelast
