#pragma once

#include "Classes/Model/Towers/Tower.h"
#include "Classes/Scenes/Piratepedia/PiratePediaPage.h"

namespace ombrelast {

/// The encyclopedia's page of towers: a column for each kind and a row for each level. It offers what could be built
/// in the furthest level that the player has played.
class PiratePediaPageTowers : public PiratePediaPage {
public:
    void initWithPiratePediaLayer(PiratePediaLayer& book) override;

    /// Null while nothing is chosen.
    Tower* getTower() const { return tower_; }
    /// The time between shots in words. `levelIndex` counts from 0.
    static std::string calculateCoolDown(const Value& tower, int levelIndex);

private:
    /// That level's "MaxTowerLevels"; null before the first battle.
    static Value towerLimits();
    void addTowerButtons();
    void addStats();
    /// The sender's tag is the level, counted from 0.
    void towerSelected(const std::string& className, const MenuItem& sender);
    void createTower(const std::string& className, int level);
    void showSpecials();

    Ref<Tower> tower_;
    Ref<LabelBMFont> statPowerLabel_;
    Ref<LabelBMFont> statCooldownLabel_;
    Ref<LabelBMFont> statAccuracyLabel_;
    Ref<LabelBMFont> specialHeadingLabel_;
    Ref<LabelBMFont> special1Label_;
    bool sfxSoundEnabled_ = false;
};

}  // namespace ombrelast
