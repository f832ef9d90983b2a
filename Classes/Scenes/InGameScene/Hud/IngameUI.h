#pragma once

#include "Classes/Application/Utils.h"

namespace ombrelast {

/// The panel at the top left of the battle that counts lives, coins and waves. Its icons beat to draw the eye: the
/// heart when lives run low, the coin while the player sits on savings, the enemy when a wave begins.
class IngameUI : public Sprite {
public:
    static Ref<IngameUI> createIngameUI() { return makeWithInit<IngameUI>(); }
    bool init();

    void setLives(int lives);
    void setCoinBalance(int coins);
    void setWave(int wave, int total);
    void doCoinPulse();

private:
    struct Counter {
        Ref<Sprite> icon;
        Ref<LabelBMFont> label;
    };

    bool setUpInterface();
    /// `labelOffset` is from the icon, at a device scale of 1.
    bool addCounter(Counter& counter, const char* frame, Point position, Point labelOffset);

    ScreenSheets sheets_;
    Counter lives_;
    Counter coins_;
    Counter wave_;
    int shownLives_ = 0;
    int shownCoins_ = 0;
};

}  // namespace ombrelast
