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

    // A button of a column: a fresh tower of that kind at the level of the sender's tag, counted from 0.
    void cannonTowerSelected(MenuItem& sender);
    void grapeTowerSelected(MenuItem& sender);
    void chemTowerSelected(MenuItem& sender);
    void voodooTowerSelected(MenuItem& sender);
    /// Brings the fresh tower to the level of the sender's tag and shows it.
    void towerSelected(const MenuItem& sender, bool playSound = true);

private:
    /// That level's "MaxTowerLevels"; null before the first battle.
    static Value towerLimits();
    void addTowerButtons();
    void addStats();
    void columnSelected(const std::string& className, const MenuItem& sender);
    void upgradeTowerTo(int levelIndex);
    /// Those of a specialisation only.
    void showSpecials(int levelIndex);

    Ref<Tower> tower_;
    Ref<Node> statPowerSprite_;
    Ref<Node> statCooldownSprite_;
    Ref<Node> statAccuracySprite_;
    Ref<LabelBMFont> statPowerLabel_;
    Ref<LabelBMFont> statCooldownLabel_;
    Ref<LabelBMFont> statAccuracyLabel_;
    Ref<LabelBMFont> detailKind_;  // between the level's name and its description
    Ref<LabelBMFont> specialHeadingLabel_;
    Ref<LabelBMFont> special1Label_;
    bool sfxSoundEnabled_ = false;
};

}  // namespace ombrelast
