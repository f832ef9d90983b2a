#pragma once

// What the dialogs that open over a level report to it.

#include "Classes/Prelude.h"

namespace ombrelast {

class DefeatScreen;
class MiniVoodooShop;
class VictoryScreen;

class ToucanBoostLayerDelegate {
public:
    virtual ~ToucanBoostLayerDelegate() = default;

    /// `boosters` holds any of "toucan", "love_bird" and "parrot". The delegate charges the toes and removes the menu.
    virtual void toucanBoostLayerWillCloseWithUpgrades(const std::vector<std::string>& boosters, int toeCost) = 0;
    virtual void toucanBoostViewClosed(Node* menu) = 0;
};

class MiniVoodooShopDelegate {
public:
    virtual ~MiniVoodooShopDelegate() = default;

    virtual void miniVoodooShopItemsBought() = 0;
    virtual void miniVoodooShopClosed(MiniVoodooShop& shop) = 0;
};

class DefeatScreenDelegate {
public:
    virtual ~DefeatScreenDelegate() = default;

    virtual void defeatScreenRestartTapped(DefeatScreen& screen) = 0;
    virtual void defeatScreenQuitTapped(DefeatScreen& screen) = 0;
    /// Does nothing when the player cannot pay.
    virtual void defeatScreenReviveTapped(DefeatScreen& screen) = 0;
    virtual void defeatScreenHeroViewTapped(DefeatScreen& screen) = 0;
};

class VictoryScreenDelegate {
public:
    virtual ~VictoryScreenDelegate() = default;

    virtual void victoryScreenDidPressRestartButton(VictoryScreen& screen) = 0;
    virtual void victoryScreenDidPressContinueButton(VictoryScreen& screen) = 0;
};

}  // namespace ombrelast
